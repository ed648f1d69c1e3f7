#!/usr/bin/env bash
# Game pads under Wine, played through the virtual pads (pads.sh): what DirectInput 7 sees of
# them, and the component's pad paths in the sample host and the example game.
#   pad_cases.sh CASE PROGRAM.exe      (E2E_PROBE, E2E_PAD_PROBE, E2E_PADS_LIBRARY)
#   harness   pad_probe.exe: pads plugged in and pulled out, their names, ids, order and state
#   host      sample_host.exe with two pads: a button and the stick's directions captured into
#             the slots, each pad's button under its own pad, written by OK
set -euo pipefail
. "$(dirname "$(realpath "$0")")/e2e.sh"

# The pad fields of pad_probe's listing: "index name product-id" per pad, on one line each.
pads_seen() {
    awk -F'\t' '{ print $2, $3, $5 }' "$E2E_DIR/pads.txt"
}

# pads_expect_state INDEX STATE COMMAND...: with every pad acquired by pad_probe, runs the pad
# commands (one per argument) and waits until pad INDEX reads STATE ("x=.. y=.. pov=..
# buttons=..").
pads_expect_state() {
    local index=$1 expected=$2 out=$E2E_DIR/state.raw deadline=$((SECONDS + E2E_WAIT)) probe command
    shift 2
    : >"$out"
    wine_run "$E2E_WAIT" "$out" "$E2E_PAD_PROBE" --wait-state "$index" "$expected" "$E2E_WAIT" &
    probe=$!
    wine_background "$probe"
    until grep -q '^acquired' "$out"; do
        kill -0 "$probe" 2>/dev/null || e2e_fail "pad_probe --wait-state ended early: $(cat "$out")"
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "pad_probe acquired no pads within $E2E_WAIT s"
        sleep 0.1
    done
    for command in "$@"; do
        # shellcheck disable=SC2086
        pad $command
    done
    wait "$probe" || e2e_fail "pad $index: $(tr -d '\r' <"$out" | grep '^pad ' || cat "$out"), expected \"$expected\""
    e2e_step "ok: pad $index reads \"$expected\""
}

# Two plain pads and an Xbox 360 controller: enumerated in the order of their ids, not of
# their plugging in, under their SDL names (the controller under DirectInput's own), ids in
# guidProduct; a pad's state follows its commands; a pad pulled out while acquired cannot be
# acquired again (DIERR_UNPLUGGED) and then reads DIERR_NOTACQUIRED; it is no longer
# enumerated.
case_harness() {
    pad attach 1 2222:0002 joystick 2 12 1 Pad B
    pad attach 2 1111:0001 joystick 2 12 1 Pad A
    pad attach 3 045e:028e controller 6 11 1 Xbox 360 Controller
    pads_expect_count 3
    e2e_expect "pads" "$(pads_seen)" "0 Controller (XBOX 360 For Windows) 028E045E
1 Pad A 00011111
2 Pad B 00022222"
    pads_expect_state 1 "x=-100 y=100 pov=9000 buttons=3" \
        "button 2 3 1" "axis 2 0 -32768" "axis 2 1 32767" "hat 2 0 right"
    pads_expect_state 1 "x=0 y=100 pov=-1 buttons=" "button 2 3 0" "axis 2 0 0" "hat 2 0 centered"
    # Pad B (slot 1) is the third; pulled out while acquired.
    pads_expect_state 2 "read failed 0x8007000C, acquire 0x80040209" "detach 1"
    pads_expect_count 2
    e2e_expect "pads" "$(pads_seen)" "0 Controller (XBOX 360 For Windows) 028E045E
1 Pad A 00011111"
}

caption="VQ キーコンフィグ"
IDC_ASSIGN_UP=1009
IDB_OK=1018

# pad_capture SLOT LABEL PRESS RELEASE: the slot has the focus; PRESS (a pad command) stores
# LABEL in it and the focus moves on; RELEASE puts the pad back at rest.
pad_capture() {
    local slot=$1 label=$2
    pad $3
    e2e_expect_control "$caption" $((IDC_ASSIGN_UP + slot)) text "$label"
    e2e_expect_control "$caption" $((IDC_ASSIGN_UP + slot + 1)) focus 1
    pad $4
}

# Pad A (1111:0001) enumerates before Pad B (2222:0002): they are PAD1 and PAD2. From the Up
# box: PAD1's third button, its stick down, left and right, PAD2's first button, PAD1's
# second; OK writes them as device and code.
case_host() {
    local file=$E2E_WORK/config.sav
    pad attach 1 1111:0001 joystick 2 12 1 Pad A
    pad attach 2 2222:0002 joystick 2 12 1 Pad B
    pads_expect_count 2
    e2e_start
    e2e_wait_window "$caption" >/dev/null
    e2e_expect_control "$caption" $IDB_OK focus 1
    e2e_keys Tab Tab Tab
    e2e_expect_control "$caption" $IDC_ASSIGN_UP focus 1
    pad_capture 0 "PAD1:Btn[3]" "button 1 2 1" "button 1 2 0"
    pad_capture 1 "PAD1:↓" "axis 1 1 32767" "axis 1 1 0"
    pad_capture 2 "PAD1:←" "axis 1 0 -32768" "axis 1 0 0"
    pad_capture 3 "PAD1:→" "axis 1 0 32767" "axis 1 0 0"
    pad_capture 4 "PAD2:Btn[1]" "button 2 0 1" "button 2 0 0"
    pad_capture 5 "PAD1:Btn[2]" "button 1 1 1" "button 1 1 0"
    e2e_click "$caption" $IDB_OK
    e2e_wait_exit
    [ -f "$file" ] || e2e_fail "OK wrote no config.sav"
    e2e_expect "config.sav size" "$(stat -c %s "$file")" 308
    # device, then code, each 16-bit: button 2, down (-2), left (-3), right (-4), PAD2's 0, 1
    e2e_expect "setting 1's six slots" "$(e2e_bytes "$file" 15 24)" \
        "00 00 02 00 00 00 FE FF 00 00 FD FF 00 00 FC FF 01 00 00 00 00 00 01 00"
}

name=$1
declare -F "case_$name" >/dev/null || e2e_fail "no case $name"
E2E_PADS=1
e2e_init "pads_$name" "$2"
"case_$name"
