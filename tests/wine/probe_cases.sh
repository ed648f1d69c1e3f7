#!/usr/bin/env bash
# The harness on its own, with dialog_probe.exe (the real template, a procedure of its own):
# X keys move the focus as the dialog manager does and reach the DirectInput keyboard, a click
# presses a button, Esc cancels, and the exit code comes back.
#   probe_cases.sh dialog_probe.exe          (E2E_PROBE: window_probe.exe)
set -euo pipefail
. "$(dirname "$(realpath "$0")")/e2e.sh"
caption="VQ キーコンフィグ"

e2e_init probe "$1"

e2e_start
window=$(e2e_wait_window "$caption")
listing=$(e2e_list)
e2e_expect "focus on OK at start" "$(e2e_control "$listing" "$caption" 1018 focus)" 1
e2e_screenshot "$window" "$E2E_DIR/dialog.png"
e2e_keys Tab Tab Tab z
listing=$(e2e_list)
e2e_expect "Up box after Z" "$(e2e_control "$listing" "$caption" 1009 text)" 2C
e2e_expect "focus on Down after Z" "$(e2e_control "$listing" "$caption" 1010 focus)" 1
e2e_click "$listing" "$caption" 1018
e2e_wait_exit
e2e_expect "probe log" "$(tr '\n' ';' <"$E2E_WORK/probe.log")" "open;key 1009 2C;end 1018;result 1;"

e2e_start
e2e_wait_window "$caption" >/dev/null
e2e_keys Escape
e2e_wait_exit
e2e_expect "probe log" "$(tr '\n' ';' <"$E2E_WORK/probe.log")" "open;end 2;result 1;"
