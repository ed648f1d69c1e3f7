#!/usr/bin/env bash
# Xbox-style pads read through XInput by the example game (which turns the reader on), beside a
# plain DirectInput pad, played through the virtual pads (pads.sh) under the Japanese locale:
#   xinput_cases.sh CASE WAY game.exe     (E2E_PROBE, E2E_PAD_PROBE, E2E_PADS_LIBRARY)
#   game   an Xbox 360 controller (PAD1) and a plain pad (PAD2). In the dialog LT binds Up as
#          PAD1:LT, the plain pad's third button Down as PAD2:Btn[3], X Left and RT Right as
#          PAD1:RT; OK saves them (the bytes of config.sav) and the game shows them. In the game
#          LT and RT held at once move player 1 up and right, the plain pad's button moves it
#          down, and the controller pulled out while LT is held leaves nothing held
#   probe  what XInput itself reads of the controller (xinput_probe.exe, E2E_XINPUT_PROBE)
set -euo pipefail
. "$(dirname "$(realpath "$0")")/e2e.sh"

game="キーコンフィグ サンプルゲーム" dialog="VQ キーコンフィグ" marker1="1P："
IDC_PLAYER1_SLOT_FIRST=2001
IDC_HINT=2010
IDC_MARKER_FIRST=2020
IDC_ASSIGN_UP=1009
IDC_ASSIGN_DOWN=1010
IDC_ASSIGN_LEFT=1011
IDC_ASSIGN_RIGHT=1012
IDB_OK=1018
# The controller's SDL axes of the triggers (SDL's Xbox 360 mapping: left trigger a2, right
# trigger a5); -32768 is a trigger let go, 0 half pressed.
LT=2 RT=5

# Player 1's marker position, "x,y", from a fresh listing.
marker1() {
    e2e_list
    e2e_field "$game" $IDC_MARKER_FIRST text | sed "s/^$marker1//; s/ .*//"
}

# marker_moves WHAT DX DY: waits until player 1's marker has moved from where it is now in the
# directions given (-1, 0 or 1 for x and y; 0: stays on that axis).
marker_moves() {
    local what=$1 dx=$2 dy=$3 x y x1 y1 deadline=$((SECONDS + E2E_WAIT))
    IFS=, read -r x y <<<"$(marker1)"
    while true; do
        sleep 0.2
        IFS=, read -r x1 y1 <<<"$(marker1)"
        if [ $(((x1 > x) - (x1 < x))) = "$dx" ] && [ $(((y1 > y) - (y1 < y))) = "$dy" ]; then
            break
        fi
        [ "$SECONDS" -lt "$deadline" ] ||
            e2e_fail "$what: player 1's marker went from $x,$y to $x1,$y1"
    done
    e2e_step "ok: $what: player 1's marker went from $x,$y to $x1,$y1"
}

# The marker stays where it is over half a second (some 30 frames).
marker_still() {
    local before after
    before=$(marker1)
    sleep 0.5
    after=$(marker1)
    e2e_expect "$1: player 1's marker" "$after" "$before"
}

case_game() {
    pad attach 1 045e:028e controller 6 11 1 Xbox 360 Controller
    pad axis 1 $LT -32768
    pad axis 1 $RT -32768
    pad attach 2 1111:0001 joystick 2 12 1 Pad A
    pads_expect_count 2

    e2e_start
    e2e_wait_window "$game" >/dev/null
    e2e_keys F1
    e2e_wait_window "$dialog" >/dev/null
    e2e_keys Tab Tab Tab
    pad axis 1 $LT 32767
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP text "PAD1:LT"
    pad axis 1 $LT -32768
    pad button 2 2 1
    e2e_expect_control "$dialog" $IDC_ASSIGN_DOWN text "PAD2:Btn[3]"
    pad button 2 2 0
    e2e_keys x
    e2e_expect_control "$dialog" $IDC_ASSIGN_LEFT text "X"
    pad axis 1 $RT 32767
    e2e_expect_control "$dialog" $IDC_ASSIGN_RIGHT text "PAD1:RT"
    pad axis 1 $RT -32768
    e2e_click "$dialog" $IDB_OK

    e2e_expect_control "$game" $IDC_PLAYER1_SLOT_FIRST text "上: PAD1:LT"
    e2e_expect_control "$game" $((IDC_PLAYER1_SLOT_FIRST + 1)) text "下: PAD2:Btn[3]"
    e2e_expect_control "$game" $((IDC_PLAYER1_SLOT_FIRST + 3)) text "右: PAD1:RT"
    # Setting 1's Up, Down, Left, Right: pad 0 code 10, pad 1 code 2, the keyboard's X, pad 0
    # code 11.
    e2e_expect "bytes 15..30 of config.sav" "$(e2e_bytes "$E2E_WORK/config.sav" 15 16)" \
        "00 00 0A 00 01 00 02 00 FF FF 2D 00 00 00 0B 00"
    e2e_click "$game" $IDC_HINT # the X focus back to the game

    marker_still "nothing held"
    pad axis 1 $LT 32767
    pad axis 1 $RT 32767
    marker_moves "LT and RT held" 1 -1
    pad axis 1 $LT -32768
    pad axis 1 $RT -32768
    marker_still "both let go"
    pad button 2 2 1
    marker_moves "the plain pad's third button held" 0 1
    pad button 2 2 0
    marker_still "the plain pad's button let go"

    pad axis 1 $LT 32767
    marker_moves "LT held" 0 -1
    pad detach 1
    pads_expect_count 1
    marker_still "the controller pulled out while LT was held"
    e2e_keys Escape
    e2e_wait_exit
}

# xinput_expect STATE: waits until xinput_probe's last line of user 0 is "user 0: STATE".
xinput_expect() {
    local actual deadline=$((SECONDS + E2E_WAIT))
    while true; do
        actual=$(tr -d '\r' <"$E2E_DIR/xinput.txt" | { grep '^user 0: ' || true; } | tail -1 | sed 's/^user 0: //')
        [ "$actual" != "$1" ] || break
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "XInput user 0: \"$actual\", expected \"$1\""
        sleep 0.1
    done
    e2e_step "ok: XInput user 0 reads \"$1\""
}

# The controller as XInput reads it (xinput_probe.exe): user 0, the other indexes empty; each
# trigger on its own axis, 255 pressed and 0 let go; A and B; pulled out, user 0 is empty.
case_probe() {
    local probe rest="lx=0 ly=-1"
    pad attach 1 045e:028e controller 6 11 1 Xbox 360 Controller
    pad axis 1 $LT -32768
    pad axis 1 $RT -32768
    pads_expect_count 1
    : >"$E2E_DIR/xinput.txt"
    wine_run 60 "$E2E_DIR/xinput.txt" "$E2E_XINPUT_PROBE" 50 &
    probe=$!
    wine_background "$probe"
    # A controller read before its first report reads all zero; the stick's Y then reads -1.
    xinput_expect "buttons=0000 lt=0 rt=0 lx=0 ly=0"
    pad axis 1 $LT 32767
    xinput_expect "buttons=0000 lt=255 rt=0 $rest"
    e2e_expect "user indexes 1 to 3" \
        "$(tr -d '\r' <"$E2E_DIR/xinput.txt" | { grep '^user [123]:' || true; } | sort)" \
        "$(printf 'user %s: none\n' 1 2 3)"
    pad axis 1 $RT 32767
    xinput_expect "buttons=0000 lt=255 rt=255 $rest"
    pad axis 1 $LT -32768
    xinput_expect "buttons=0000 lt=0 rt=255 $rest"
    pad axis 1 $RT -32768
    pad button 1 0 1
    xinput_expect "buttons=1000 lt=0 rt=0 $rest"
    pad button 1 0 0
    pad button 1 1 1
    xinput_expect "buttons=2000 lt=0 rt=0 $rest"
    pad detach 1
    xinput_expect "none"
    wait "$probe" || e2e_fail "xinput_probe.exe: $(cat "$E2E_DIR/xinput.txt")"
}

name=$1
declare -F "case_$name" >/dev/null || e2e_fail "no case $name"
E2E_PADS=1
e2e_init "xinput_$2_$name" "$3"
"case_$name"
