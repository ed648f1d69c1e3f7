#!/usr/bin/env bash
# Runs a Windows program under Wine with COUNT plain virtual pads plugged in (pads.sh), for the
# Windows timing program's pad cases; the program's output follows the harness's lines.
#   tests/wine/with_pads.sh COUNT PROGRAM.exe [ARGS...]
# The pads are "Bench Pad 1".."Bench Pad COUNT" (ids 1234:0001.., 2 axes, 12 buttons, a hat).
# The build tree's window_probe.exe, pad_probe.exe and virtual_pads.so must be built.
set -euo pipefail
count=$1
program=$(realpath "$2")
shift 2
tree=$(cd "$(dirname "$program")" && while [ "$PWD" != / ] && [ ! -f CMakeCache.txt ]; do cd ..; done && pwd)
export E2E_PROBE=${E2E_PROBE:-$tree/tests/wine/window_probe.exe}
export E2E_PAD_PROBE=${E2E_PAD_PROBE:-$tree/tests/wine/pad_probe.exe}
export E2E_PADS_LIBRARY=${E2E_PADS_LIBRARY:-$tree/tests/wine/virtual_pads.so}
. "$(dirname "$(realpath "$0")")/e2e.sh"
E2E_PADS=1
e2e_init with_pads "$program"
for ((i = 1; i <= count; i++)); do
    pad attach "$i" "$(printf '1234:%04x' "$i")" joystick 2 12 1 "Bench Pad $i"
done
pads_ready
[ "$count" = 0 ] || pads_expect_count "$count"
status=0
wine_run "${WINE_TEST_TIMEOUT:-240}" "$E2E_DIR/output" "$program" "$@" || status=$?
tr -d '\r' <"$E2E_DIR/output"
exit "$status"
