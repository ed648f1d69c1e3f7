# Helpers for the end-to-end cases (source it from bash): start a Windows program in a fresh
# folder under Wine, wait for its windows, press keys and click as a user does, read window
# texts, and check the result from outside. Every wait is bounded; the harness's cleanup ends
# the display and every process of the prefix on any exit.
#
# Needs E2E_PROBE, the window_probe.exe that lists windows and control texts. A case that plays
# game pads sets E2E_PADS=1 first (pads.sh).

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine/wine-env.sh"
. "$(dirname "${BASH_SOURCE[0]}")/pads.sh"

E2E_PROGRAM=""
E2E_RUN=0
E2E_DIR=""  # this case's output: logs, probe listings, screenshots
E2E_WORK="" # the program's current directory, fresh for the case
E2E_PID=""
E2E_LISTING="" # the latest window listing (e2e_list); cleared by every key press and click
E2E_KEY_DELAY=${E2E_KEY_DELAY:-100} # ms between key events; a key is held about half of it
E2E_WAIT=${E2E_WAIT:-15}            # seconds a program may take to show what a case expects

e2e_fail() {
    echo "FAIL: $*" >&2
    [ -z "$E2E_DIR" ] || echo "(logs in $E2E_DIR)" >&2
    exit 1
}

e2e_step() {
    echo "-- $*"
}

# e2e_init CASE PROGRAM.exe: display, prefix and a fresh folder for the case.
e2e_init() {
    E2E_PROGRAM=$(realpath "$2")
    [ -n "${E2E_PROBE:-}" ] && [ -f "$E2E_PROBE" ] || e2e_fail "E2E_PROBE names no window_probe.exe"
    command -v xdotool >/dev/null || e2e_fail "xdotool is not installed (scripts/install-deps.sh)"
    E2E_DIR=$PWD/$1
    rm -rf "$E2E_DIR"
    mkdir -p "$E2E_DIR/work"
    E2E_WORK=$E2E_DIR/work
    wine_init "$(wine_build_dir_of "$E2E_PROGRAM")"
    [ "${E2E_PADS:-0}" = 0 ] || pads_setup
    wine_start_display
    wine_prepare_prefix N
    [ "${E2E_PADS:-0}" = 0 ] || pads_start_host
}

# e2e_start [SECONDS [ARG...]]: runs the program with the arguments in the case's folder, in
# the background.
e2e_start() {
    local seconds=${1:-90}
    shift || true
    E2E_RUN=$((E2E_RUN + 1))
    E2E_LISTING=""
    local log=$E2E_DIR/run$E2E_RUN.log rc=$E2E_DIR/run$E2E_RUN.rc
    rm -f "$rc"
    e2e_step "run $E2E_RUN: $(basename "$E2E_PROGRAM") in $E2E_WORK"
    (
        cd "$E2E_WORK"
        status=0
        # E2E_ARGS: the program's command line before e2e_start's own words (split on blanks).
        # shellcheck disable=SC2086
        wine_run "$seconds" "$log" "$E2E_PROGRAM" ${E2E_ARGS:-} "$@" || status=$?
        echo "$status" >"$rc"
    ) &
    E2E_PID=$!
    wine_background "$E2E_PID"
}

e2e_running() {
    [ ! -f "$E2E_DIR/run$E2E_RUN.rc" ]
}

# e2e_wait_exit [SECONDS]: waits for the program and checks that its exit code is 0.
e2e_wait_exit() {
    local seconds=${1:-30} i
    for ((i = 0; i < seconds * 10; i++)); do
        e2e_running || break
        sleep 0.1
    done
    e2e_running && e2e_fail "run $E2E_RUN did not end within $seconds s"
    wait "$E2E_PID" 2>/dev/null || true
    local status
    status=$(cat "$E2E_DIR/run$E2E_RUN.rc")
    [ "$status" = 0 ] || e2e_fail "run $E2E_RUN ended with exit code $status"
    e2e_step "run $E2E_RUN ended with exit code 0"
}

# e2e_find_window NAME: the visible X window named exactly NAME. xdotool's own --name match
# reads WM_NAME, which Wine fills with "?" for what Latin-1 lacks; getwindowname reads the
# UTF-8 _NET_WM_NAME.
e2e_find_window() {
    local window
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        if [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; then
            echo "$window"
            return 0
        fi
    done
}

# e2e_x_focus_here: whether the X focus is on a visible window of this run's display, which
# only the program's windows are on; X then delivers key presses to the program.
e2e_x_focus_here() {
    local focus window
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [ "$window" != "$focus" ] || return 0
    done
    return 1
}

# e2e_wait_window NAME [SECONDS]: prints the X window whose name is NAME once it takes key
# presses: it is visible, X delivers keys to the program, and a fresh listing shows it as the
# system's foreground window with its thread's keyboard focus in it. Which of the program's
# X windows has the X focus does not matter: keys X delivers to any of them reach the window
# with the keyboard focus, and Wine (Managed=N) now and then leaves the X focus on the owner
# of a dialog that has just opened, until the next key. When the window takes keys but the X
# focus is on no window of the program (Wine left it on the root after a message box that
# closed before the dialog showed), the wait gives the window the X focus, as a window
# manager would. The listing becomes E2E_LISTING.
e2e_wait_window() {
    local name=$1 seconds=${2:-60} window="" seen="not visible" focus_given=""
    local deadline=$((SECONDS + seconds))
    while true; do
        window=$(e2e_find_window "$name")
        if [ -n "$window" ]; then
            e2e_list
            case $(e2e_top_field "$name" foreground)$(e2e_top_field "$name" keys) in
            11)
                if e2e_x_focus_here; then
                    echo "$window"
                    return 0
                fi
                # No window manager runs to do it: the X focus to the window the program
                # made its foreground window, once.
                seen="it takes keys; the X focus on $(xdotool getwindowfocus 2>/dev/null || echo nothing), no window of the program"
                if [ -z "$focus_given" ]; then
                    focus_given=1
                    e2e_step "the X focus was on no window of the program: to \"$name\"" >&2
                    timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || true
                    continue
                fi
                ;;
            10) seen="visible, the foreground window, the keyboard focus of its thread elsewhere" ;;
            *) seen="visible, not the foreground window" ;;
            esac
        fi
        e2e_running || e2e_fail "run $E2E_RUN ended before \"$name\" took keys ($seen)"
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no window \"$name\" took keys within $seconds s ($seen)"
        sleep 0.2
    done
}

# e2e_icon_groups: the program's icon groups as window_probe lists them, first the one
# Windows shows, on one line.
e2e_icon_groups() {
    local out=$E2E_DIR/icon-groups.txt
    (cd "$(dirname "$E2E_PROGRAM")" &&
        wine_run 30 "$out" "$E2E_PROBE" --icon-groups "$(basename "$E2E_PROGRAM")") ||
        e2e_fail "window_probe --icon-groups failed: $(cat "$out")"
    tr -d '\r' <"$out" | tr '\n' ' ' | sed 's/ $//'
}

# e2e_menus: the program's menus as window_probe lists them (--menus), as UTF-8.
e2e_menus() {
    local out=$E2E_DIR/menus.raw
    (cd "$(dirname "$E2E_PROGRAM")" &&
        wine_run 30 "$out" "$E2E_PROBE" --menus "$(basename "$E2E_PROGRAM")") ||
        e2e_fail "window_probe --menus failed: $(cat "$out")"
    iconv -f CP932 -t UTF-8 "$out" | tr -d '\r'
}

# ico_pixels FILE.ico: the one image of FILE.ico (32 x 32, 8 bits per pixel) as window_probe
# prints a drawn icon, its AND mask drawn white.
ico_pixels() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
width, height, _, _, _, bits, size, at = struct.unpack("<BBBBHHII", data[6:22])
assert (width, height, bits) == (32, 32, 8), (width, height, bits)
header = 40
palette = [data[at + header + 4 * i: at + header + 4 * i + 3] for i in range(256)]
xor_at = at + header + 256 * 4
and_at = xor_at + 32 * 32
for y in range(32):
    row = 31 - y  # bottom-up
    words = []
    for x in range(32):
        masked = data[and_at + row * 4 + x // 8] >> (7 - x % 8) & 1
        b, g, r = palette[data[xor_at + row * 32 + x]]
        words.append("FFFFFF" if masked else "%02X%02X%02X" % (r, g, b))
    print(" ".join(words))
PY
}

# e2e_expect_icon GROUP FILE.ico: the program's icon GROUP, as LoadIcon finds it under the
# locale in effect and as window_probe draws it on white, has the pixels of FILE.ico.
e2e_expect_icon() {
    local group=$1 ico=$2 out=$E2E_DIR/icon-pixels.txt
    (cd "$(dirname "$E2E_PROGRAM")" &&
        wine_run 30 "$out" "$E2E_PROBE" --icon-pixels "$(basename "$E2E_PROGRAM")" "$group") ||
        e2e_fail "window_probe --icon-pixels $group failed: $(cat "$out")"
    [ "$(tr -d '\r' <"$out")" = "$(ico_pixels "$ico")" ] ||
        e2e_fail "icon $group does not draw $(basename "$ico") under LC_ALL=${WINE_LOCALE:-ja_JP.UTF-8} (drawn: $out)"
    e2e_step "ok: icon $group draws $(basename "$ico") under LC_ALL=${WINE_LOCALE:-ja_JP.UTF-8}"
}

# e2e_expect_window_icon CAPTION FILE.ico: the 32 x 32 icon that the X window with that caption
# carries for the desktop (_NET_WM_ICON, which Wine sets from the window's WM_SETICON icons),
# its transparent pixels drawn white, has the pixels of FILE.ico. (Wine answers WM_GETICON
# with null to another process, so window_probe cannot ask the window itself.)
e2e_expect_window_icon() {
    local window shown
    window=$(e2e_find_window "$1")
    [ -n "$window" ] || e2e_fail "no X window \"$1\""
    shown=$(xprop -id "$window" -notype 32c _NET_WM_ICON | python3 -c '
import sys
text = sys.stdin.read()
numbers = [int(n) for n in text.split("=", 1)[1].replace(",", " ").split()] if "=" in text else []
while numbers:
    width, height = numbers[0], numbers[1]
    pixels, numbers = numbers[2:2 + width * height], numbers[2 + width * height:]
    if (width, height) == (32, 32):
        for y in range(32):
            print(" ".join("FFFFFF" if p >> 24 == 0 else "%06X" % (p & 0xFFFFFF)
                           for p in pixels[32 * y:32 * y + 32]))
        break
')
    [ -n "$shown" ] || e2e_fail "the X window \"$1\" carries no 32 x 32 icon"
    [ "$shown" = "$(ico_pixels "$2")" ] ||
        e2e_fail "the icon of \"$1\" is not $(basename "$2"): $shown"
    e2e_step "ok: the icon of \"$1\" is $(basename "$2")"
}

# e2e_keys KEY...: X key presses (xdotool key names), each held long enough for a 10 ms poll.
e2e_keys() {
    e2e_step "keys: $*"
    xdotool key --delay "$E2E_KEY_DELAY" "$@"
    E2E_LISTING=""
}

# e2e_list: the windows and controls on the desktop now, as UTF-8, into a new file whose name
# becomes E2E_LISTING.
e2e_list() {
    local n=0 raw
    while [ -f "$E2E_DIR/windows$n.txt" ]; do n=$((n + 1)); done
    raw=$E2E_DIR/windows$n.raw
    wine_run 30 "$raw" "$E2E_PROBE" || e2e_fail "window_probe failed: $(cat "$raw")"
    iconv -f CP932 -t UTF-8 "$raw" >"$E2E_DIR/windows$n.txt" || e2e_fail "window texts are not code page 932"
    E2E_LISTING=$E2E_DIR/windows$n.txt
}

# e2e_field CAPTION ID FIELD: one field of control ID in the top-level window with that caption,
# from the current listing. Fields: rect (x,y,w,h), focus (0|1), text, class.
e2e_field() {
    [ -n "$E2E_LISTING" ] || return 1
    awk -F'\t' -v caption="$1" -v id="$2" -v field="$3" '
        $1 == "top" { inside = ($5 == caption); top = $2 }
        $1 == "child" && inside && $3 == top && $4 == id {
            if (field == "class") print $5
            else if (field == "rect") print $6
            else if (field == "focus") print $7
            else if (field == "text") print $8
            found = 1; exit
        }
        END { if (!found) exit 1 }' "$E2E_LISTING"
}

# e2e_top_field CAPTION FIELD: a field of the top-level window with that caption, from the
# current listing: its handle (hwnd), its owner's handle (owner), whether it is the foreground
# window (foreground) and whether it takes keys (keys: foreground, the focus in it), 0 or 1.
e2e_top_field() {
    [ -n "$E2E_LISTING" ] || return 1
    awk -F'\t' -v caption="$1" -v field="$2" '
        $1 == "top" && $5 == caption {
            if (field == "owner") print $6
            else if (field == "foreground") print $7
            else if (field == "keys") print $8
            else print $2
            found = 1; exit
        }
        END { if (!found) exit 1 }' "$E2E_LISTING"
}

# e2e_shows CAPTION TEXT: whether a control of that window shows TEXT in the current listing.
e2e_shows() {
    [ -n "$E2E_LISTING" ] || return 1
    awk -F'\t' -v caption="$1" -v text="$2" '
        $1 == "top" { inside = ($5 == caption); top = $2 }
        $1 == "child" && inside && $8 == text { found = 1; exit }
        END { exit !found }' "$E2E_LISTING"
}

# e2e_expect_control CAPTION ID FIELD EXPECTED: waits (E2E_WAIT seconds) until the field has
# the expected value, listing the windows again while it has not.
e2e_expect_control() {
    local caption=$1 id=$2 field=$3 expected=$4 actual deadline=$((SECONDS + E2E_WAIT))
    while true; do
        actual=$(e2e_field "$caption" "$id" "$field" || echo "(no control $id)")
        [ "$actual" != "$expected" ] || break
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "$field of control $id: \"$actual\", expected \"$expected\""
        e2e_list
    done
    e2e_step "ok: $field of control $id is \"$expected\""
}

# e2e_expect_shown CAPTION TEXT: waits until a control of that window shows TEXT.
e2e_expect_shown() {
    local deadline=$((SECONDS + E2E_WAIT))
    until e2e_shows "$1" "$2"; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "\"$1\" does not show \"$2\""
        e2e_list
    done
    e2e_step "ok: \"$1\" shows \"$2\""
}

# e2e_click CAPTION ID: a left click in the middle of the control.
e2e_click() {
    local rect x y w h
    e2e_list
    rect=$(e2e_field "$1" "$2" rect) || e2e_fail "no control $2 in \"$1\""
    IFS=, read -r x y w h <<<"$rect"
    e2e_step "click control $2 of \"$1\" at $((x + w / 2)),$((y + h / 2))"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
    E2E_LISTING=""
}

# e2e_expect WHAT ACTUAL EXPECTED
e2e_expect() {
    [ "$2" = "$3" ] || e2e_fail "$1: \"$2\", expected \"$3\""
    e2e_step "ok: $1 is \"$3\""
}

# e2e_screenshot WINDOW FILE: the window's area of the screen, frame and caption included.
e2e_screenshot() {
    local window=$1 file=$2 X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$file" ||
        e2e_fail "import failed"
    e2e_step "screenshot ${WIDTH}x${HEIGHT} at $X,$Y: $file"
}

# e2e_bytes FILE OFFSET COUNT: the bytes as upper-case hex pairs separated by spaces.
e2e_bytes() {
    od -An -tx1 -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//' | tr a-f A-F
}

# configsav.exe (E2E_CONFIGSAV) in the case's folder: "e2e_configsav NAME ARGS...", its
# output (stdout and stderr, without carriage returns) in $E2E_DIR/NAME.txt; fails the case
# on a non-zero exit.
e2e_configsav() {
    local name=$1 status=0
    shift
    [ -n "${E2E_CONFIGSAV:-}" ] && [ -f "$E2E_CONFIGSAV" ] || e2e_fail "E2E_CONFIGSAV names no configsav.exe"
    (cd "$E2E_WORK" && wine_run 60 "$E2E_DIR/$name.raw" "$E2E_CONFIGSAV" "$@") || status=$?
    tr -d '\r' <"$E2E_DIR/$name.raw" >"$E2E_DIR/$name.txt"
    [ "$status" -eq 0 ] || e2e_fail "configsav $* exited with $status: $(cat "$E2E_DIR/$name.txt")"
}
