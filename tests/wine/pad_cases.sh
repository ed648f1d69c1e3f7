#!/usr/bin/env bash
# Game pads under Wine, played through the virtual pads (pads.sh): what DirectInput 7 sees of
# them, and the component's pad paths in the sample host and the example game.
#   pad_cases.sh CASE PROGRAM.exe      (E2E_PROBE, E2E_PAD_PROBE, E2E_PADS_LIBRARY)
#   harness   pad_probe.exe: pads plugged in and pulled out, their names, ids, order and state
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
# guidProduct; a pad's state follows its commands; a pad pulled out is no longer enumerated.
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
    pad detach 1
    pads_expect_count 2
    e2e_expect "pads" "$(pads_seen)" "0 Controller (XBOX 360 For Windows) 028E045E
1 Pad A 00011111"
}

name=$1
declare -F "case_$name" >/dev/null || e2e_fail "no case $name"
E2E_PADS=1
e2e_init "pads_$name" "$2"
"case_$name"
