#!/usr/bin/env bash
# A device change in a game, under Wine: WM_DEVICECHANGE posted to its window from outside,
# after which the keyboard must still read (Up held, then released) and no warning shows.
#   device_change_cases.sh CASE device_change_game.exe    (E2E_PROBE: window_probe.exe)
#   null_window   AppState.hMainWnd null: the devices are made again in the background
#   main_window   AppState.hMainWnd the game window: again in the foreground
set -euo pipefail
. "$(dirname "$(realpath "$0")")/e2e.sh"

game="Device change game"
warning_caption="エラー" # a message box without a caption
IDC_UP=100
IDC_CHANGES=101

name=$1
case $name in
null_window) export DEVICE_CHANGE_MAIN_WINDOW=0 ;;
main_window) export DEVICE_CHANGE_MAIN_WINDOW=1 ;;
*) e2e_fail "no case $name" ;;
esac
e2e_init "device_change_$name" "$2"

e2e_start
e2e_wait_window "$game" >/dev/null
e2e_expect_control "$game" $IDC_UP text "Up: released"
for change in 1 2; do
    e2e_step "WM_DEVICECHANGE to \"$game\""
    wine_run 30 "$E2E_DIR/post$change.log" "$E2E_PROBE" --device-change "$game" ||
        e2e_fail "window_probe --device-change failed: $(cat "$E2E_DIR/post$change.log")"
    E2E_LISTING=""
    e2e_expect_control "$game" $IDC_CHANGES text "changes: $change rebuilt: yes"
    e2e_list
    ! e2e_top_field "$warning_caption" hwnd >/dev/null || e2e_fail "a message box is up"
    e2e_step "hold Up"
    xdotool keydown Up
    e2e_expect_control "$game" $IDC_UP text "Up: held"
    xdotool keyup Up
    e2e_expect_control "$game" $IDC_UP text "Up: released"
done
e2e_keys Escape
e2e_wait_exit
