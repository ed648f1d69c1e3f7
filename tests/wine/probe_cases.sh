#!/usr/bin/env bash
# The harness on its own, with dialog_probe.exe (the real template, a procedure of its own):
# X keys move the focus as the dialog manager does and reach the DirectInput keyboard, a click
# presses a button, Esc cancels, and the exit code comes back.
#   probe_cases.sh dialog_probe.exe          (E2E_PROBE: window_probe.exe)
set -euo pipefail
. "$(dirname "$(realpath "$0")")/e2e.sh"
caption="VQ キーコンフィグ"

probe_log() {
    tr '\n' ';' <"$E2E_WORK/probe.log"
}

e2e_init probe "$1"

e2e_start
window=$(e2e_wait_window "$caption")
e2e_expect_control "$caption" 1018 focus 1 # OK, the first tab stop
e2e_screenshot "$window" "$E2E_DIR/dialog.png"
e2e_keys Tab Tab Tab z
e2e_expect_control "$caption" 1009 text 2C # the Up box, three tab stops on
e2e_expect_control "$caption" 1010 focus 1
e2e_click "$caption" 1018
e2e_wait_exit
e2e_expect "probe log" "$(probe_log)" "open;key 1009 2C;end 1018;result 1;"

e2e_start
e2e_wait_window "$caption" >/dev/null
e2e_keys Escape
e2e_wait_exit
e2e_expect "probe log" "$(probe_log)" "open;end 2;result 1;"
