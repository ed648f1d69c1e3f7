#!/usr/bin/env bash
# The example game as a player uses it, in a fresh folder: F1 in the game window opens the
# key-configuration dialog owned by that window; a key bound there and confirmed with OK shows
# in the game window as player 1's binding, and config.sav holds it.
#   game_cases.sh WAY game.exe               (E2E_PROBE: window_probe.exe)
set -euo pipefail
. "$(dirname "$(realpath "$0")")/e2e.sh"

game="Keyconfig example game"
dialog="VQ キーコンフィグ"
IDC_PLAYER1_SETTING=2000
IDC_PLAYER1_SLOT_FIRST=2001
IDC_HINT=2010
IDC_ASSIGN_UP=1009

e2e_init "game_$1" "$2"
e2e_start
e2e_wait_window "$game" >/dev/null
e2e_expect_control "$game" $IDC_PLAYER1_SETTING text "Player 1: not configured yet"

e2e_keys F1
dialog_window=$(e2e_wait_window "$dialog")
e2e_list
owner=$(e2e_top_field "$dialog" owner) || e2e_fail "no \"$dialog\" in the listing"
game_hwnd=$(e2e_top_field "$game" hwnd) || e2e_fail "no \"$game\" in the listing"
e2e_expect "owner of the dialog" "$owner" "$game_hwnd"
e2e_keys Tab Tab Tab z
e2e_expect_control "$dialog" $IDC_ASSIGN_UP text Z
e2e_screenshot "$dialog_window" "$E2E_DIR/dialog.png"
e2e_keys Return

# The game shows what the entry handed back once the dialog has ended. Where the X focus goes
# then is up to Wine (now and then it stays nowhere), so a click gives it back to the game.
e2e_expect_control "$game" $IDC_PLAYER1_SETTING text "Player 1: setting 1"
! e2e_top_field "$dialog" hwnd >/dev/null || e2e_fail "\"$dialog\" is still open"
slots=("Up: Z" "Down: ↓" "Left: ←" "Right: →" "Button1: A" "Button2: S" "Button3: D" "Button4: K")
for k in "${!slots[@]}"; do
    e2e_expect_control "$game" $((IDC_PLAYER1_SLOT_FIRST + k)) text "${slots[$k]}"
done
e2e_click "$game" $IDC_HINT
window=$(e2e_wait_window "$game")
e2e_screenshot "$window" "$E2E_DIR/game.png"
e2e_keys Escape
e2e_wait_exit
[ -f "$E2E_WORK/config.sav" ] || e2e_fail "OK wrote no config.sav"
e2e_expect "bytes 15..18 of config.sav" "$(e2e_bytes "$E2E_WORK/config.sav" 15 4)" "FF FF 2C 00"
