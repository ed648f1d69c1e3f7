# Shared by the Wine scripts (source it from bash): one prefix per build tree, one Xvfb display
# per run, bounded commands, and a cleanup that runs on every exit path.
#
#   wine_init BUILD_DIR [PREFIX]   prefix (default BUILD_DIR/wineprefix), lock, exit trap
#   wine_start_display             a fresh Xvfb on a free display; exports DISPLAY. With
#                                  KEYCONFIG_KEYBOARD_LAYOUT (us, de, fr, ...) set, the display
#                                  gets that X keyboard map before any program starts
#   wine_prepare_prefix [MANAGED]  creates the prefix once (MANAGED: Y, N or empty for Wine's own),
#                                  again when no program starts in it
#   wine_prefix_works              true when a program starts in the prefix
#   wine_run SECONDS LOG PROGRAM [ARGS...]   runs a Windows program, its output into LOG
#   wine_background PID            a job of the caller's that the cleanup ends
#
# Measured facts behind the choices are in the repository's notes on running under Wine.

WINE_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WINE_XVFB_PID=""
WINE_TMP=""
WINE_LOCK_FD=""
WINE_BACKGROUND_PIDS=()

wine_fail() {
    echo "wine: $*" >&2
    exit 1
}

# The build tree that holds a program: the nearest folder above it with a CMakeCache.txt.
wine_build_dir_of() {
    local dir
    dir=$(cd "$(dirname "$1")" && pwd)
    while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do
        dir=$(dirname "$dir")
    done
    [ -f "$dir/CMakeCache.txt" ] || wine_fail "no build tree above $1"
    echo "$dir"
}

wine_init() {
    local build_dir=$1
    export WINEPREFIX=${2:-$build_dir/wineprefix}
    export WINEDEBUG=-all
    # No menu entries or file associations in the user's home for the programs we run.
    export WINEDLLOVERRIDES="winemenubuilder.exe=d"
    command -v wine >/dev/null || wine_fail "wine is not installed (scripts/install-deps.sh)"
    WINE_TMP=$(mktemp -d "${TMPDIR:-/tmp}/keyconfig-wine.XXXXXX")
    trap wine_cleanup EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    # One run at a time per prefix: two programs in one prefix share its server and the focus.
    exec {WINE_LOCK_FD}>"$WINEPREFIX.lock"
    flock -w "${WINE_LOCK_WAIT:-600}" "$WINE_LOCK_FD" || wine_fail "$WINEPREFIX is busy"
}

wine_cleanup() {
    local status=$?
    local pid
    trap - EXIT HUP INT TERM
    for pid in "${WINE_BACKGROUND_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        timeout 20 wineserver -k >/dev/null 2>&1 || true
        timeout 20 wineserver -w >/dev/null 2>&1 || true
    fi
    for pid in "${WINE_BACKGROUND_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$WINE_XVFB_PID" ]; then
        kill "$WINE_XVFB_PID" 2>/dev/null || true
        wait "$WINE_XVFB_PID" 2>/dev/null || true
    fi
    [ -z "$WINE_TMP" ] || rm -rf "$WINE_TMP"
    exit "$status"
}

wine_background() {
    WINE_BACKGROUND_PIDS+=("$1")
}

wine_start_display() {
    command -v Xvfb >/dev/null || wine_fail "Xvfb is not installed (scripts/install-deps.sh)"
    local number_file=$WINE_TMP/display
    : >"$number_file"
    # -displayfd: Xvfb takes the first free display itself and writes its number when ready.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$number_file" >"$WINE_TMP/xvfb.log" 2>&1 {WINE_LOCK_FD}>&- &
    WINE_XVFB_PID=$!
    local i
    for ((i = 0; i < 100; i++)); do
        grep -q '^[0-9]' "$number_file" && break
        kill -0 "$WINE_XVFB_PID" 2>/dev/null || wine_fail "Xvfb did not start: $(cat "$WINE_TMP/xvfb.log")"
        sleep 0.1
    done
    grep -q '^[0-9]' "$number_file" || wine_fail "Xvfb gave no display number in 10 s"
    export DISPLAY=:$(head -n1 "$number_file")
    [ -z "${KEYCONFIG_KEYBOARD_LAYOUT:-}" ] || wine_load_keyboard_layout "$KEYCONFIG_KEYBOARD_LAYOUT"
}

# Gives the display an X keyboard map. setxkbmap alone changes nothing on Xvfb: the map is
# compiled here and uploaded; a Wine process started after that types and names keys by it.
wine_load_keyboard_layout() {
    local layout=$1 keymap=$WINE_TMP/keymap-$1.xkm
    command -v xkbcomp >/dev/null || wine_fail "xkbcomp is not installed (scripts/install-deps.sh)"
    setxkbmap -layout "$layout" -print 2>"$WINE_TMP/xkb.log" |
        xkbcomp -w0 -xkm - "$keymap" 2>>"$WINE_TMP/xkb.log" ||
        wine_fail "no X keyboard map \"$layout\": $(cat "$WINE_TMP/xkb.log")"
    xkbcomp -w0 "$keymap" "$DISPLAY" 2>>"$WINE_TMP/xkb.log" ||
        wine_fail "the X keyboard map \"$layout\" did not load: $(cat "$WINE_TMP/xkb.log")"
}

# True when a program starts in the prefix. A set-up cut short can leave a prefix in which
# every program ends at once with "could not load kernel32.dll" (an empty syswow64, say).
# The output goes to a file: a pipe would stay open as long as the prefix's server runs.
wine_prefix_works() {
    local log=$WINE_TMP/prefix-check.log
    timeout -k 5 60 wine cmd /c echo keyconfig-prefix-works >"$log" 2>&1 </dev/null {WINE_LOCK_FD}>&- &&
        grep -q keyconfig-prefix-works "$log"
}

# Creates the prefix on first use; a prefix whose set-up did not finish, was made by an older
# set-up or starts no program is made again. A prefix is stamped as set up only once a
# program has started in it.
WINE_PREFIX_SETUP=4 # 4: Marlett from fonts-wine in the prefix

wine_prepare_prefix() {
    local managed=${1:-}
    local stamp=$WINEPREFIX/.keyconfig-setup
    local want="setup $WINE_PREFIX_SETUP managed=${managed:-default}"
    if [ "$(cat "$stamp" 2>/dev/null)" = "$want" ]; then
        wine_prefix_works && return 0
        echo "wine: the prefix $WINEPREFIX is broken (no program starts in it:" \
            "$(tail -n 1 "$WINE_TMP/prefix-check.log")); creating it again" >&2
        timeout 20 wineserver -k >/dev/null 2>&1 {WINE_LOCK_FD}>&- || true
    fi
    wine_create_prefix "$managed"
    wine_prefix_works ||
        wine_fail "no program starts in the new prefix $WINEPREFIX: $(tail -n 5 "$WINE_TMP/prefix-check.log")"
    timeout 60 wineserver -w || true
    echo "$want" >"$stamp"
}

# Makes the prefix anew: Wine's own set-up, the window management, the fonts.
wine_create_prefix() {
    local managed=$1
    echo "wine: creating the prefix $WINEPREFIX (about 15 s)" >&2
    rm -rf "$WINEPREFIX"
    local log=$WINE_TMP/wineboot.log
    # No Mono and no Gecko: nothing here needs .NET or HTML, and their installers want a network.
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mscoree,mshtml=" timeout -k 5 300 wineboot -i >"$log" 2>&1 {WINE_LOCK_FD}>&- ||
        wine_fail "wineboot failed: $(tail -n 20 "$log")"
    if [ -n "$managed" ]; then
        # Managed=N: Wine draws its own frames and moves the X focus itself, with no window
        # manager; otherwise keys go to whatever window is under the pointer.
        timeout -k 5 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ \
            /d "$managed" /f >>"$log" 2>&1 {WINE_LOCK_FD}>&- || wine_fail "wine reg add failed"
    fi
    # The Japanese fonts and the caption buttons' Marlett, as the archive gives developers.
    timeout -k 5 120 "$WINE_SCRIPTS/setup-prefix-fonts.sh" >>"$log" 2>&1 {WINE_LOCK_FD}>&- ||
        wine_fail "the fonts' set-up failed: $(tail -n 5 "$log")"
}

# Returns the program's exit code (124 when it ran out of time; SECONDS 0: no limit). The output
# goes to a file: processes that wine starts keep a pipe open after the program has ended. The
# program runs as a job so that a signal to this script ends the wait and runs the cleanup.
wine_run() {
    local seconds=$1 log=$2
    shift 2
    # LC_ALL=ja_JP.UTF-8 gives the ANSI code page 932 (glibc need not have the locale);
    # WINE_LOCALE runs a program under another one.
    env LC_ALL="${WINE_LOCALE:-ja_JP.UTF-8}" timeout -k 5 "$seconds" wine "$@" >"$log" 2>&1 {WINE_LOCK_FD}>&- &
    local pid=$!
    wine_background "$pid"
    wait "$pid"
}
