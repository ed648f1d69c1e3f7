# Virtual game pads for the end-to-end cases (sourced by e2e.sh). A case that sets E2E_PADS=1
# before e2e_init gets the virtual pads library (virtual_pads.c) preloaded into the prefix's
# processes; in Wine's device host it attaches SDL virtual joysticks, which Wine's HID bus turns
# into pads that DirectInput and XInput read. The case drives them with one-line commands:
#
#   pad attach SLOT VVVV:PPPP joystick|controller AXES BUTTONS HATS NAME...
#                                            (attach and detach return once DirectInput
#                                            enumerates the pads plugged in)
#   pad button SLOT N 0|1
#   pad axis SLOT N VALUE                    (-32768..32767; axis 0 is X, 1 is Y)
#   pad hat SLOT N centered|up|right|down|left
#   pad detach SLOT
#   pads_expect_count N                      waits until DirectInput enumerates N pads
#
# SLOT (1..16) is the case's own name for a pad. Each command waits for the library's answer and
# fails the case on an error. When the library was not built, SDL 2 is missing or the device
# host does not come up with SDL, the case fails and says why.
#
# Needs E2E_PADS_LIBRARY (or E2E_PADS_MISSING, why there is none) and E2E_PAD_PROBE.

PADS_FIFO=""
PADS_LOG=""
PADS_FD=""
PADS_READY=0
PADS_ANSWERS=0 # answers read so far
PADS_PLUGGED=0 # pads attached and not detached

# Before the prefix's first program: the device host must start with the library in it.
pads_setup() {
    [ -z "${E2E_PADS_MISSING:-}" ] || e2e_fail "no virtual pads: $E2E_PADS_MISSING"
    [ -n "${E2E_PADS_LIBRARY:-}" ] && [ -f "$E2E_PADS_LIBRARY" ] ||
        e2e_fail "no virtual pads: the library ${E2E_PADS_LIBRARY:-(E2E_PADS_LIBRARY unset)} was not built"
    [ -n "${E2E_PAD_PROBE:-}" ] && [ -f "$E2E_PAD_PROBE" ] || e2e_fail "E2E_PAD_PROBE names no pad_probe.exe"
    ldconfig -p | grep -q 'libSDL2-2\.0\.so\.0 ' ||
        e2e_fail "no virtual pads: SDL 2 is not installed (libsdl2-2.0-0, scripts/install-deps.sh); without it Wine has no pads"
    PADS_FIFO=$E2E_DIR/pads.fifo
    PADS_LOG=$E2E_DIR/pads.log
    rm -f "$PADS_FIFO"
    mkfifo "$PADS_FIFO"
    : >"$PADS_LOG"
    # Read and write: opening never blocks, and the FIFO stays open between commands.
    exec {PADS_FD}<>"$PADS_FIFO"
    export KEYCONFIG_PADS_FIFO=$PADS_FIFO KEYCONFIG_PADS_LOG=$PADS_LOG
}

# Once the prefix is ready: a server that stays up until the cleanup ends it, and the device
# host started in it. Without it the server, and with it the device host and its pads, would
# end a few seconds after each program.
pads_start_host() {
    timeout 20 wineserver -k >/dev/null 2>&1 || true
    timeout 20 wineserver -w >/dev/null 2>&1 || true
    : >"$PADS_LOG" # what an earlier device host said
    wineserver -p </dev/null >/dev/null 2>&1 {WINE_LOCK_FD}>&- {PADS_FD}>&- ||
        e2e_fail "wineserver -p failed"
    # Only the program that starts the prefix's services has the library preloaded: the
    # device host inherits it from them, and no other program's output gets the loader's
    # "wrong ELF class" lines (wine starts every program through its 32-bit loader).
    # LD_PRELOAD splits its list at spaces and colons: the library goes there from a folder of
    # the run's own, whatever the build tree's path holds.
    local library=$WINE_TMP/virtual_pads.so
    cp "$E2E_PADS_LIBRARY" "$library" || e2e_fail "cannot copy $E2E_PADS_LIBRARY"
    case $library in
    *[[:space:]:]*) e2e_fail "LD_PRELOAD cannot name $library (a space or colon in TMPDIR)" ;;
    esac
    (
        export LD_PRELOAD="$library${LD_PRELOAD:+:$LD_PRELOAD}"
        wine_prefix_works
    ) || e2e_fail "no program starts in $WINEPREFIX"
}

# Waits until the library in the device host has SDL's joysticks and reads commands.
pads_ready() {
    [ "$PADS_READY" = 0 ] || return 0
    [ -n "$PADS_FIFO" ] || e2e_fail "pad commands need E2E_PADS=1 before e2e_init"
    local deadline=$((SECONDS + 2 * E2E_WAIT))
    until grep -q '^ready ' "$PADS_LOG"; do
        if grep -q '^error' "$PADS_LOG"; then
            e2e_fail "no virtual pads: $(grep -m1 '^error' "$PADS_LOG")"
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            grep -q '^host ' "$PADS_LOG" &&
                e2e_fail "no virtual pads: Wine's device host did not start SDL's joysticks within $((2 * E2E_WAIT)) s (Wine's HID bus without SDL?)"
            e2e_fail "no virtual pads: no Wine device host (winedevice) started with the library within $((2 * E2E_WAIT)) s"
        fi
        sleep 0.1
    done
    PADS_READY=1
    e2e_step "virtual pads ready ($(grep -m1 '^ready ' "$PADS_LOG"))"
}

# pad COMMAND...: one command, its answer awaited; an error fails the case.
pad() {
    pads_ready
    local deadline=$((SECONDS + E2E_WAIT)) answer
    echo "$*" >&"$PADS_FD"
    PADS_ANSWERS=$((PADS_ANSWERS + 1))
    while true; do
        answer=$(grep -E '^(ok|error)' "$PADS_LOG" | sed -n "${PADS_ANSWERS}p")
        [ -z "$answer" ] || break
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "virtual pads: no answer to \"$*\" within $E2E_WAIT s"
        sleep 0.05
    done
    case $answer in
    ok*) e2e_step "pad $*" ;;
    *) e2e_fail "virtual pads: \"$*\": $answer" ;;
    esac
    # One pad at a time: of two plugged in or pulled out back to back, Wine now and then loses
    # one or gives it the other's name, so each waits until DirectInput shows it.
    case $1 in
    attach) PADS_PLUGGED=$((PADS_PLUGGED + 1)) && pads_expect_count "$PADS_PLUGGED" ;;
    detach) PADS_PLUGGED=$((PADS_PLUGGED - 1)) && pads_expect_count "$PADS_PLUGGED" ;;
    esac
}

# pads_list: the pads DirectInput enumerates now (pad_probe.exe --list), into $E2E_DIR/pads.txt.
pads_list() {
    wine_run 30 "$E2E_DIR/pads.raw" "$E2E_PAD_PROBE" --list ||
        e2e_fail "pad_probe --list failed: $(cat "$E2E_DIR/pads.raw")"
    iconv -f CP932 -t UTF-8 "$E2E_DIR/pads.raw" | grep '^pad	' >"$E2E_DIR/pads.txt" || true
}

# pads_expect_count N: waits until DirectInput enumerates N pads (a HID pad appears about a
# second after the attach and goes a little after the detach).
pads_expect_count() {
    local deadline=$((SECONDS + E2E_WAIT)) count
    while true; do
        pads_list
        count=$(wc -l <"$E2E_DIR/pads.txt")
        [ "$count" != "$1" ] || break
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "DirectInput enumerates $count pads, expected $1: $(cat "$E2E_DIR/pads.txt")"
        sleep 0.3
    done
    e2e_step "ok: DirectInput enumerates $1 pads"
}
