#!/usr/bin/env bash
# The example game as a player uses it, in a fresh folder, checked from outside (files, the
# game window's texts, the exit code). The game and the dialog speak the locale's language:
# Japanese under the Japanese locale, English under another (WINE_LOCALE). In every case the
# exe's first icon group, the one Windows shows, is the game's own, and it and the
# component's draw their own pictures under the case's locale (Japanese, or WINE_LOCALE):
#   game_cases.sh CASE WAY game.exe          (E2E_PROBE: window_probe.exe)
#   configure     the game starts with the defaults and warns of their conflict; F1 opens the
#                 dialog owned by the game window; Z bound to Up there and saved with OK shows
#                 at once as player 1's binding, and config.sav holds it
#   play          configure, then a second run that applies the saved binding without the
#                 dialog: Z held moves player 1's marker up, A held is its Button 1, a key
#                 bound to nobody moves nothing
#   language      the game's texts (caption, status lines, hint, the rebinding screen) and
#                 the dialog in the locale's language, then in the other one, forced with
#                 --english or --japanese; the game's menus in both languages
#   damaged_file  a damaged config.sav at start: the defaults, no message box; F1 then shows
#                 the loader's warning and deletes the file, as the dialog always has
#   latin_locale  under a locale whose ANSI code page is not 932 (WINE_LOCALE), player 1's
#                 labels read as the game set them ("Up: ↑")
#   pads          configure (the game turns config.pad on; no pad is plugged in, so the save's
#                 config.pad names none, and check notes the defaults' pads), then a start with Up bound to a pad config.pad is
#                 made to remember, absent now: the start-up load and the dialog show it past
#                 the pads present, OK saves it there, configsav prints it
#                                            (E2E_CONFIGSAV: configsav.exe)
#   pad_play      with a pad (virtual pads, pads.sh): its button bound to Up in the dialog
#                 moves player 1 while held and stops on release; its hat moves player 3
#                 (PAD1's directions by default); a pad plugged in while the game runs is read
#                 at once (player 4's Button 1, PAD2's); PAD1 pulled out while its button is
#                 held leaves player 1 still, the keyboard moving it, and PAD2's button still
#                 player 4's
#   pad_dialog    pads that come and go while the dialog is open: one pulled out while its
#                 button is held captures nothing and the keyboard still binds; one plugged in
#                 meanwhile is read once the dialog has ended, its bindings its own again
#   pad_identity  two pads with the same ids (Pad X, Pad Y): a button of each bound in the
#                 dialog; in the next run, with the pads plugged in the other way round, each
#                 binding is its pad's again (config.pad, by product and name: Wine makes a
#                 new instance GUID at every plug-in), and Pad Y's button moves player 1
#   pad_focus     a foreground rebuild (a device change with the game's window as the devices'
#                 window) and a focus lost and won back: the pad reads again
#   rebind        the game's own screen: F2, Tab and Shift+Tab back to Up, Enter, Z, F2
#                 rebinds player 1's Up to Z and saves config.sav (and config.pad) whole; a
#                 restart applies it without F1, and the dialog opens with it
#   layout        under the X keyboard map KEYCONFIG_KEYBOARD_LAYOUT (de or fr) and an English
#                 locale: z, y, a, q typed as that player types them bind Up to Right and
#                 show Z, Y, A, Q in the dialog and then in the game (whose Button 1, the key
#                 beside Tab's row, reads A or Q) and its rebinding screen; config.sav holds the
#                 keys' scan codes
#   own_caption   --own-caption: F1's dialog shows the game's caption (the locale's language,
#                 then the other one, forced) and the game's icon; without the option the
#                 template's caption and the component's icon
#   config_folder --config-folder "my saves": the rebinding screen saves there and a restart
#                 with the folder loads it; the current directory gets no file, and a start
#                 without the option keeps using it
#   no_folder     --config-folder of a folder that does not exist: the dialog's OK says that
#                 nothing was saved, the game keeps the defaults and no folder is made
#   held_file     config.sav held open by another program (window_probe --hold) at start: the
#                 game says it could not be opened and plays with the defaults, the dialog
#                 opens with them without a word, and the file is kept as it was
#   unicode_folder  under a locale whose ANSI code page cannot write the folder's name
#                 (WINE_LOCALE=C.UTF-8: code page 1252, a host that holds such names),
#                 --config-folder ゲームB: OK saves there and a restart with it loads it
set -euo pipefail
. "$(dirname "$(realpath "$0")")/e2e.sh"

warning_caption="エラー" # a message box without a caption (Japanese locale)
IDC_PLAYER1_SETTING=2000
IDC_PLAYER1_SLOT_FIRST=2001
IDC_HINT=2010
IDC_LOAD_STATUS=2011
IDC_CONFLICTS=2012
IDC_MARKER_FIRST=2020
IDC_REBIND_TITLE=2030
IDC_REBIND_SLOT_FIRST=2031
IDC_REBIND_STATUS=2039
IDC_REBIND_CONFLICT=2040
IDC_ASSIGN_UP=1009
IDB_OK=1018
IDB_CANCEL=1019
IDB_INIT=1020
HOLD_SECONDS=0.5

expect_game() {
    e2e_expect_control "$game" "$1" text "$2"
}

expect_player1_slots() {
    local k slots=("$@")
    for k in "${!slots[@]}"; do
        expect_game $((IDC_PLAYER1_SLOT_FIRST + k)) "${slots[$k]}"
    done
}

# The texts of the game and the dialog in LANGUAGE (english or japanese), the component's
# sentences among them.
game_texts() {
    local slots
    case $1 in
    english)
        game="Keyconfig example game" dialog="VQ Key Config"
        own_caption="Keyconfig example game: keys"
        no_file="No config.sav: the default bindings apply." loaded="config.sav loaded."
        rejected="Unexpected file format. The default bindings apply."
        from_dialog="Bindings from the key configuration"
        from_rebind="Bindings from the rebinding screen"
        hint="F1: key configuration   F2: rebind   Esc: quit"
        setting1="Player 1: setting 1" marker1="Player 1: "
        default_conflict="Warning: K is Button 4 of player 1 and Button 2 of player 2"
        rebind_title="Rebind: player 1 (setting 1)" rebind_ready="Enter: bind the selected slot"
        slots=(Up Down Left Right "Button 1" "Button 2" "Button 3" "Button 4")
        ;;
    japanese)
        game="キーコンフィグ サンプルゲーム" dialog="VQ キーコンフィグ"
        own_caption="キーコンフィグ サンプルゲーム：キー設定"
        no_file="config.savがないので、初期設定を使います。" loaded="config.savを読み込みました。"
        rejected="予期しないファイル形式です。初期設定を使います。"
        from_dialog="キー設定の割り当てを使います"
        from_rebind="割り当て直し画面の割り当てを使います"
        hint="F1：キー設定　F2：割り当て直し　Esc：終了"
        setting1="プレイヤー1：設定1" marker1="1P："
        default_conflict="警告：Kはプレイヤー1のボタン４とプレイヤー2のボタン２です"
        rebind_title="割り当て直し：プレイヤー1（設定1）" rebind_ready="Enter：選んだ項目を割り当てる"
        slots=(上 下 左 右 ボタン１ ボタン２ ボタン３ ボタン４)
        ;;
    esac
    up=${slots[0]} button1=${slots[4]}
    DEFAULT_SLOTS=("$up: ↑" "${slots[1]}: ↓" "${slots[2]}: ←" "${slots[3]}: →" "$button1: A"
        "${slots[5]}: S" "${slots[6]}: D" "${slots[7]}: K")
    SAVED_SLOTS=("$up: Z" "${DEFAULT_SLOTS[@]:1}")
}

# japanese under the Japanese locale (the default), english under any other.
locale_language() {
    case ${WINE_LOCALE:-ja_JP.UTF-8} in
    ja_*) echo japanese ;;
    *) echo english ;;
    esac
}
game_texts "$(locale_language)"

# The five markers' texts ("Player 1: 60,110"), one per line, from a fresh listing.
markers() {
    local p
    e2e_list
    for p in 0 1 2 3 4; do
        e2e_field "$game" $((IDC_MARKER_FIRST + p)) text || echo "(no marker $p)"
    done
}

# hold KEY: the key down for HOLD_SECONDS, then up; the game then has a few frames to draw.
hold() {
    e2e_step "hold $1 for $HOLD_SECONDS s"
    xdotool keydown "$1"
    sleep "$HOLD_SECONDS"
    xdotool keyup "$1"
    sleep 0.2
    E2E_LISTING=""
}

# The fingerprint config.pad keeps of config.sav: FNV-1a of its table and map.
fingerprint() {
    python3 -c 'import sys
h = 2166136261
for b in open(sys.argv[1], "rb").read()[15:308]:
    h = (h ^ b) * 16777619 & 0xFFFFFFFF
print("%08X" % h)' "$E2E_WORK/config.sav"
}

expect_no_warning_box() {
    e2e_list
    ! e2e_top_field "$warning_caption" hwnd >/dev/null || e2e_fail "a message box is up"
    e2e_step "ok: no message box"
}

case_configure() {
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$no_file"
    expect_game $IDC_PLAYER1_SETTING "$setting1"
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    expect_game $IDC_CONFLICTS "$default_conflict"

    e2e_keys F1
    dialog_window=$(e2e_wait_window "$dialog")
    e2e_list
    owner=$(e2e_top_field "$dialog" owner) || e2e_fail "no \"$dialog\" in the listing"
    game_hwnd=$(e2e_top_field "$game" hwnd) || e2e_fail "no \"$game\" in the listing"
    e2e_expect "owner of the dialog" "$owner" "$game_hwnd"
    e2e_expect "the game window takes keys while the dialog is up" "$(e2e_top_field "$game" keys)" 0
    e2e_keys Tab Tab Tab z
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP text Z
    e2e_screenshot "$dialog_window" "$E2E_DIR/dialog.png"
    # Enter in the Down box, which has the focus now, would race the capture's poll.
    e2e_click "$dialog" $IDB_OK

    # The game shows what the entry handed back once the dialog has ended. Where the X focus
    # goes then is up to Wine (now and then it stays nowhere), so a click gives it back.
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    ! e2e_top_field "$dialog" hwnd >/dev/null || e2e_fail "\"$dialog\" is still open"
    expect_player1_slots "${SAVED_SLOTS[@]}"
    e2e_click "$game" $IDC_HINT
    window=$(e2e_wait_window "$game")
    e2e_screenshot "$window" "$E2E_DIR/game.png"
    e2e_keys Escape
    e2e_wait_exit
    [ -f "$E2E_WORK/config.sav" ] || e2e_fail "OK wrote no config.sav"
    e2e_expect "bytes 15..18 of config.sav" "$(e2e_bytes "$E2E_WORK/config.sav" 15 4)" "FF FF 2C 00"
    [ -f "$E2E_WORK/config.pad" ] || e2e_fail "OK wrote no config.pad"
    e2e_expect "config.pad" "$(grep -v '^#' "$E2E_WORK/config.pad")" \
        "$(printf 'KEYCONFIG_PADS 1\nconfig.sav %s' "$(fingerprint)")"
}

case_play() {
    local before after x y x1 y1 others
    case_configure
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$loaded"
    expect_player1_slots "${SAVED_SLOTS[@]}"

    before=$(markers)
    hold z
    after=$(markers)
    IFS=, read -r x y <<<"$(head -1 <<<"$before" | sed "s/^$marker1//")"
    IFS=, read -r x1 y1 <<<"$(head -1 <<<"$after" | sed "s/^$marker1//")"
    [ "$x1" = "$x" ] && [ "$y1" -lt "$y" ] ||
        e2e_fail "player 1's marker went from $x,$y to $x1,$y1 while Z was held"
    e2e_step "ok: player 1's marker moved up from $x,$y to $x1,$y1"
    others=$(tail -n +2 <<<"$before")
    e2e_expect "the other markers" "$(tail -n +2 <<<"$after")" "$others"

    before=$after
    hold q
    e2e_expect "the markers after Q, bound to nobody" "$(markers)" "$before"

    xdotool keydown a
    expect_game $IDC_MARKER_FIRST "$marker1$x1,$y1 $button1"
    e2e_screenshot "$(e2e_find_window "$game")" "$E2E_DIR/played.png"
    xdotool keyup a
    expect_game $IDC_MARKER_FIRST "$marker1$x1,$y1"
    e2e_keys Escape
    e2e_wait_exit
}

case_damaged_file() {
    local box
    printf 'not a key configuration\r\n' >"$E2E_WORK/config.sav"
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$rejected"
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    expect_no_warning_box
    [ -f "$E2E_WORK/config.sav" ] || e2e_fail "the start-up load deleted config.sav"

    e2e_keys F1
    box=$(e2e_wait_window "$warning_caption")
    e2e_expect_shown "$warning_caption" "予期しないファイル形式です。"
    e2e_screenshot "$box" "$E2E_DIR/warning.png"
    e2e_keys Return
    e2e_wait_window "$dialog" >/dev/null
    [ ! -e "$E2E_WORK/config.sav" ] || e2e_fail "the dialog left the damaged config.sav"
    e2e_step "ok: the dialog deleted config.sav"
    e2e_keys Escape
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
    e2e_keys Escape
    e2e_wait_exit
}

case_latin_locale() {
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    e2e_keys Escape
    e2e_wait_exit
}

# The game in the language given: its caption, status lines, hint and player 1's labels; F2's
# rebinding screen; F1's dialog with its caption, Cancel and Reset, and the game's line after it.
expect_language() {
    local cancel reset
    game_texts "$1"
    case $1 in
    english) cancel=Cancel reset=Reset ;;
    japanese) cancel="ｷｬﾝｾﾙ" reset="初期化" ;;
    esac
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$no_file"
    expect_game $IDC_CONFLICTS "$default_conflict"
    expect_game $IDC_PLAYER1_SETTING "$setting1"
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    expect_game $IDC_HINT "$hint"
    e2e_keys F2
    expect_game $IDC_REBIND_TITLE "$rebind_title"
    expect_game $IDC_REBIND_STATUS "$rebind_ready"
    e2e_keys F3
    e2e_keys F1
    e2e_wait_window "$dialog" >/dev/null
    e2e_expect_control "$dialog" $IDB_CANCEL text "$cancel"
    e2e_expect_control "$dialog" $IDB_INIT text "$reset"
    e2e_keys Escape
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    e2e_click "$game" $IDC_HINT # the X focus back to the game, as after configure
    e2e_wait_window "$game" >/dev/null
    e2e_keys Escape
    e2e_wait_exit
}

case_language() {
    local own other=japanese
    own=$(locale_language)
    [ "$own" = english ] || other=english
    E2E_ARGS="" expect_language "$own"
    E2E_ARGS="--$other" expect_language "$other"
    # The game loads the menu of its language; Wine reads no other process's menu, so the
    # exe's own are checked.
    e2e_expect "menus of $(basename "$E2E_PROGRAM")" "$(e2e_menus)" "$(printf '%s\n' \
        "#200 0409" "  &Game" $'    &Key configuration...\tF1' "    -" $'    E&xit\tEsc' \
        "#201 0411" "  ゲーム(&G)" $'    キー設定(&K)...\tF1' "    -" $'    終了(&X)\tEsc')"
}

# Setting 1's Up on button 6 of PAD6, a pad config.pad remembers. Absent now, it comes to
# the lowest index that no other binding uses past the pads present (none): the defaults bind
# PAD1 to PAD3, so PAD4. config.pad's fingerprint is made again for the edited config.sav.
case_pads() {
    local pad note="is bound, and config.pad names no pad (none was present when it was written); the game keeps it by its index"
    case_configure
    # No pad was present: the defaults' PAD1 to PAD3 are notes of check, not warnings.
    e2e_configsav check check config.sav
    e2e_expect "check with a config.pad of no pads" "$(cat "$E2E_DIR/check.txt")" "$(
        echo "config.sav: warning: conflict: K is Button4 of player 1 (setting 1) and Button2 of player 2 (setting 2)"
        for pad in 1 2 3; do echo "config.sav: note: PAD$pad $note"; done
        echo "config.sav: loads, 1 warning")"
    printf '\x05\x00\x05\x00' | dd of="$E2E_WORK/config.sav" bs=1 seek=15 conv=notrunc status=none
    sed -i "2s/.*/config.sav $(fingerprint)/" "$E2E_WORK/config.pad"
    printf '%s\n' "pad 6" "  instance {A1000000-7E57-4D1B-A0B1-000000000001}" \
        "  product {0000000A-7E57-4D1B-A0B1-000000000000}" "  product name Pad Pro" \
        "  instance name Pad Pro" >>"$E2E_WORK/config.pad"
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$loaded"
    expect_game $IDC_PLAYER1_SLOT_FIRST "$up: PAD4:Btn[6]"
    e2e_keys F1
    e2e_wait_window "$dialog" >/dev/null
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP text "PAD4:Btn[6]"
    e2e_keys Return
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    expect_game $IDC_PLAYER1_SLOT_FIRST "$up: PAD4:Btn[6]"
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
    e2e_keys Escape
    e2e_wait_exit
    e2e_configsav print print config.sav
    e2e_expect "printed pads" "$(grep '^#' "$E2E_DIR/print.txt")" "$(printf '%s\n' \
        "# config.pad: the pads that PAD1, PAD2, ... stand for" "#   PAD4  Pad Pro / Pad Pro" \
        "#     instance {A1000000-7E57-4D1B-A0B1-000000000001}  product {0000000A-7E57-4D1B-A0B1-000000000000}")"
}

# marker_xy N: player N's marker position "x,y", from a fresh listing.
marker_xy() {
    e2e_list
    (e2e_field "$game" $((IDC_MARKER_FIRST + $1 - 1)) text || echo "(no marker $1)") |
        grep -oE '[0-9]+,[0-9]+' || echo "(no position)"
}

# expect_marker_moves N up|down: waits until player N's marker has moved that way.
expect_marker_moves() {
    local from to x y x1 y1 deadline=$((SECONDS + E2E_WAIT))
    from=$(marker_xy "$1")
    IFS=, read -r x y <<<"$from"
    while true; do
        to=$(marker_xy "$1")
        IFS=, read -r x1 y1 <<<"$to"
        if [ "$x1" = "$x" ]; then
            [ "$2" = up ] && [ "$y1" -lt "$y" ] && break
            [ "$2" = down ] && [ "$y1" -gt "$y" ] && break
        fi
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "player $1's marker did not move $2 from $from (at $to)"
    done
    e2e_step "ok: player $1's marker moved $2 from $from to $to"
}

# expect_marker_still N: player N's marker stays where it is over two listings.
expect_marker_still() {
    local first second
    first=$(marker_xy "$1")
    sleep 0.3
    second=$(marker_xy "$1")
    [ "$first" = "$second" ] || e2e_fail "player $1's marker still moves ($first, then $second)"
    e2e_step "ok: player $1's marker stays at $second"
}

# expect_marker_button N yes|no: whether player N's marker shows its Button 1 held.
expect_marker_button() {
    local text deadline=$((SECONDS + E2E_WAIT))
    while true; do
        e2e_list
        text=$(e2e_field "$game" $((IDC_MARKER_FIRST + $1 - 1)) text || echo "(no marker $1)")
        case $2:$text in
        yes:*" $button1" | no:*[0-9]) break ;;
        esac
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "player $1's marker \"$text\", Button 1 held expected: $2"
    done
    e2e_step "ok: player $1's marker \"$text\""
}

# The game started with Pad A (PAD1) and COUNT - 1 pads plugged in before; in the dialog Pad
# A's third button is bound to player 1's Up and saved with OK.
start_with_pad_up() {
    pad attach 1 1111:0001 joystick 2 12 1 Pad A
    pads_expect_count "$1"
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    e2e_keys F1
    e2e_wait_window "$dialog" >/dev/null
    e2e_keys Tab Tab Tab
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP focus 1
    pad button 1 2 1
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP text "PAD1:Btn[3]"
    pad button 1 2 0
    e2e_click "$dialog" $IDB_OK
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    expect_game $IDC_PLAYER1_SLOT_FIRST "$up: PAD1:Btn[3]"
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
}

case_pad_play() {
    start_with_pad_up 1
    pad button 1 2 1
    expect_marker_moves 1 up
    pad button 1 2 0
    expect_marker_still 1
    pad hat 1 0 up
    expect_marker_moves 3 up
    pad hat 1 0 centered
    expect_marker_still 3

    pad attach 2 2222:0002 joystick 2 12 1 Pad B
    pads_expect_count 2
    pad button 2 0 1
    expect_marker_button 4 yes
    pad button 2 0 0
    expect_marker_button 4 no

    pad button 1 2 1
    expect_marker_moves 1 up
    pad detach 1
    pads_expect_count 1
    expect_marker_still 1
    e2e_step "hold Down"
    xdotool keydown Down
    expect_marker_moves 1 down
    xdotool keyup Down
    expect_marker_still 1
    # Pad B is the first pad now; its bindings went with it.
    pad button 2 0 1
    expect_marker_button 4 yes
    expect_marker_button 3 no
    pad button 2 0 0
    expect_marker_button 4 no
    e2e_keys Escape
    e2e_wait_exit
}

case_pad_dialog() {
    pad attach 1 1111:0001 joystick 2 12 1 Pad A
    pad attach 2 2222:0002 joystick 2 12 1 Pad B
    pads_expect_count 2
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    e2e_keys F1
    e2e_wait_window "$dialog" >/dev/null
    e2e_keys Tab Tab Tab
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP focus 1
    pad button 2 0 1
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP text "PAD2:Btn[1]"
    # Pad B's button is held as the pad goes; Pad C comes once it has gone (one plugged in at
    # the moment another goes now and then never reaches Wine's DirectInput).
    pad detach 2
    pads_expect_count 1
    pad attach 3 3333:0003 joystick 2 12 1 Pad C
    pads_expect_count 2
    e2e_keys z
    e2e_expect_control "$dialog" $((IDC_ASSIGN_UP + 1)) text Z
    e2e_expect_control "$dialog" $((IDC_ASSIGN_UP + 2)) focus 1
    # The dialog goes on with the pads it opened with: Pad C's button binds nothing.
    pad button 3 4 1
    e2e_keys x
    e2e_expect_control "$dialog" $((IDC_ASSIGN_UP + 2)) text X
    pad button 3 4 0
    e2e_click "$dialog" $IDB_OK
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    # The change held while the dialog was open applies now: Pad B's bindings are kept on the
    # lowest index no other binding uses (PAD4: Pad A, Pad C and the defaults' PAD3).
    expect_game $IDC_PLAYER1_SLOT_FIRST "$up: PAD4:Btn[1]"
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
    # Now Pad A and Pad C are read: Pad A's hat and first button are still player 3's; Pad C
    # is nobody's (PAD2's bindings stay with Pad B, absent).
    pad hat 1 0 up
    expect_marker_moves 3 up
    pad hat 1 0 centered
    pad button 3 0 1
    pad button 1 0 1
    expect_marker_button 3 yes
    expect_marker_button 4 no
    pad button 1 0 0
    pad button 3 0 0
    e2e_keys Escape
    e2e_wait_exit
}

# pads_names: the names of the pads DirectInput enumerates, in its order, on one line.
pads_names() {
    pads_list
    awk -F'\t' '{ printf "%s%s", (NR > 1 ? ", " : ""), $3 }' "$E2E_DIR/pads.txt"
}

# pad_number NAME: PADn of the pad named NAME in the latest pads_names listing.
pad_number() {
    awk -F'\t' -v name="$1" '$3 == name { print $2 + 1; found = 1 } END { exit !found }' \
        "$E2E_DIR/pads.txt" || e2e_fail "no pad \"$1\" enumerated"
}

case_pad_identity() {
    local first second x y x2 y2
    pad attach 1 1234:5678 joystick 2 12 1 Pad X
    pad attach 2 1234:5678 joystick 2 12 1 Pad Y
    pads_expect_count 2
    first=$(pads_names)
    x=$(pad_number "Pad X") y=$(pad_number "Pad Y")
    e2e_step "enumerated: $first"
    e2e_start
    e2e_wait_window "$game" >/dev/null
    e2e_keys F1
    e2e_wait_window "$dialog" >/dev/null
    e2e_keys Tab Tab Tab
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP focus 1
    pad button 2 5 1
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP text "PAD$y:Btn[6]"
    pad button 2 5 0
    pad button 1 1 1
    e2e_expect_control "$dialog" $((IDC_ASSIGN_UP + 1)) text "PAD$x:Btn[2]"
    pad button 1 1 0
    e2e_click "$dialog" $IDB_OK
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
    e2e_keys Escape
    e2e_wait_exit
    grep -q "instance name Pad Y" "$E2E_WORK/config.pad" || e2e_fail "config.pad names no Pad Y"

    # Plugged in again (new instance GUIDs), the other way round, with a third pad of the same
    # ids that Wine enumerates between or before them (its order follows the names, not the
    # plugging in).
    pad detach 1 # one at a time: of two pulled out back to back, Wine now and then keeps one
    pads_expect_count 1
    pad detach 2
    pads_expect_count 0
    pad attach 2 1234:5678 joystick 2 12 1 Pad Y
    pad attach 1 1234:5678 joystick 2 12 1 Pad X
    pad attach 3 1234:5678 joystick 2 12 1 Pad V
    pads_expect_count 3
    second=$(pads_names)
    x2=$(pad_number "Pad X") y2=$(pad_number "Pad Y")
    [ "$x2:$y2" != "$x:$y" ] || e2e_fail "Pad X and Pad Y keep their places ($second)"
    e2e_step "enumerated: $second"
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$loaded"
    expect_game $IDC_PLAYER1_SLOT_FIRST "$up: PAD$y2:Btn[6]"
    expect_game $((IDC_PLAYER1_SLOT_FIRST + 1)) "${DEFAULT_SLOTS[1]%%:*}: PAD$x2:Btn[2]"
    pad button 2 5 1
    expect_marker_moves 1 up
    pad button 2 5 0
    e2e_keys Escape
    e2e_wait_exit
}

case_pad_focus() {
    local other
    pad attach 1 1111:0001 joystick 2 12 1 Pad A
    pads_expect_count 1
    e2e_start
    e2e_wait_window "$game" >/dev/null
    # A device change: the game's devices are made again in the foreground mode.
    pad attach 2 2222:0002 joystick 2 12 1 Pad B
    pads_expect_count 2
    pad button 1 0 1
    expect_marker_button 3 yes
    pad button 1 0 0
    expect_marker_button 3 no
    e2e_step "another window takes the focus"
    wine_run 60 "$E2E_DIR/focus.log" "$E2E_PAD_PROBE" --focus-window &
    other=$!
    wine_background "$other"
    e2e_wait_window "pad probe window" >/dev/null
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
    wait "$other" || e2e_fail "pad_probe --focus-window failed: $(cat "$E2E_DIR/focus.log")"
    pad button 1 0 1
    expect_marker_button 3 yes
    pad button 1 0 0
    expect_marker_button 3 no
    pad button 2 0 1
    expect_marker_button 4 yes
    pad button 2 0 0
    e2e_keys Escape
    e2e_wait_exit
}

# F2, Enter, Z, F2 on the rebinding screen, in a game started with ARGS; the game then shows
# Z as player 1's Up and has saved it into FOLDER.
rebind_up_to_z() {
    local folder=$1
    shift
    e2e_start 90 "$@"
    e2e_wait_window "$game" >/dev/null
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    e2e_keys F2
    expect_game $IDC_REBIND_TITLE "$rebind_title"
    expect_game $IDC_REBIND_SLOT_FIRST "> 上: ↑"
    e2e_keys Tab
    expect_game $((IDC_REBIND_SLOT_FIRST + 1)) "> 下: ↓"
    e2e_keys shift+Tab
    expect_game $IDC_REBIND_SLOT_FIRST "> 上: ↑"
    e2e_keys Return
    expect_game $IDC_REBIND_STATUS "上の新しい入力を押してください（Escで解除）"
    e2e_keys z
    expect_game $IDC_REBIND_STATUS "上: Z"
    expect_game $IDC_REBIND_SLOT_FIRST "> 上: Z"
    expect_game $IDC_REBIND_CONFLICT "警告：Kはプレイヤー1のボタン４とプレイヤー2のボタン２です"
    e2e_screenshot "$(e2e_find_window "$game")" "$E2E_DIR/rebind.png"
    e2e_keys F2
    expect_game $IDC_LOAD_STATUS "$from_rebind"
    expect_player1_slots "${SAVED_SLOTS[@]}"
    e2e_keys Escape
    e2e_wait_exit
    [ -f "$folder/config.sav" ] || e2e_fail "the rebinding screen wrote no $folder/config.sav"
    e2e_expect "size of config.sav" "$(stat -c %s "$folder/config.sav")" 308
    e2e_expect "bytes 15..18 of config.sav" "$(e2e_bytes "$folder/config.sav" 15 4)" "FF FF 2C 00"
    [ ! -e "$folder/config.sav.new" ] || e2e_fail "the save left config.sav.new"
    [ -f "$folder/config.pad" ] || e2e_fail "the rebinding screen wrote no config.pad"
}

case_rebind() {
    rebind_up_to_z "$E2E_WORK"
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$loaded"
    expect_player1_slots "${SAVED_SLOTS[@]}"
    e2e_keys F1
    e2e_wait_window "$dialog" >/dev/null
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP text Z
    e2e_keys Escape
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    expect_player1_slots "${SAVED_SLOTS[@]}"
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
    e2e_keys Escape
    e2e_wait_exit
}

case_config_folder() {
    local folder="$E2E_WORK/my saves"
    mkdir "$folder"
    rebind_up_to_z "$folder" --config-folder "my saves"
    [ ! -e "$E2E_WORK/config.sav" ] && [ ! -e "$E2E_WORK/config.pad" ] ||
        e2e_fail "the game wrote into the current directory"
    e2e_step "ok: no file in the current directory"
    e2e_start 90 --config-folder "my saves"
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$loaded"
    expect_player1_slots "${SAVED_SLOTS[@]}"
    e2e_keys Escape
    e2e_wait_exit
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$no_file"
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    e2e_keys Escape
    e2e_wait_exit
}

case_layout() {
    local codes key1 k
    case ${KEYCONFIG_KEYBOARD_LAYOUT:-} in
    de) codes="FF FF 15 00 FF FF 2C 00 FF FF 1E 00 FF FF 10 00" key1=A ;;
    fr) codes="FF FF 11 00 FF FF 15 00 FF FF 10 00 FF FF 1E 00" key1=Q ;;
    *) e2e_fail "KEYCONFIG_KEYBOARD_LAYOUT is de or fr, not \"${KEYCONFIG_KEYBOARD_LAYOUT:-}\"" ;;
    esac
    local labels=(Z Y A Q)
    e2e_start
    e2e_wait_window "$game" >/dev/null
    e2e_keys F1
    e2e_wait_window "$dialog" >/dev/null
    e2e_keys Tab Tab Tab z y a q
    for k in 0 1 2 3; do
        e2e_expect_control "$dialog" $((IDC_ASSIGN_UP + k)) text "${labels[$k]}"
    done
    e2e_click "$dialog" $IDB_OK
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    [ "$(locale_language)" = english ] || e2e_fail "the layout case runs under an English locale"
    expect_player1_slots "Up: Z" "Down: Y" "Left: A" "Right: Q" "Button 1: $key1" \
        "${DEFAULT_SLOTS[@]:5}"
    e2e_click "$game" $IDC_HINT # the X focus back to the game, as after configure
    e2e_keys F2 # the rebinding screen names them alike
    expect_game $IDC_REBIND_SLOT_FIRST "> Up: Z"
    expect_game $((IDC_REBIND_SLOT_FIRST + 3)) "  Right: Q"
    expect_game $((IDC_REBIND_SLOT_FIRST + 4)) "  Button 1: $key1"
    e2e_keys F3
    e2e_keys Escape
    e2e_wait_exit
    e2e_expect "bytes 15..30 of config.sav" "$(e2e_bytes "$E2E_WORK/config.sav" 15 16)" "$codes"
}

# F1, Z in Up, OK: the dialog of a game started with ARGS.
bind_up_to_z_with_ok() {
    e2e_start 90 "$@"
    e2e_wait_window "$game" >/dev/null
    e2e_keys F1
    e2e_wait_window "$dialog" >/dev/null
    e2e_keys Tab Tab Tab z
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP text Z
    e2e_click "$dialog" $IDB_OK
}

case_no_folder() {
    local save_failed="ファイルの保存に失敗しました。"
    [ "$(locale_language)" = japanese ] || save_failed="The file could not be saved."
    bind_up_to_z_with_ok --config-folder "no such folder"
    e2e_expect_shown "$warning_caption" "$save_failed"
    # The box, opened from OK's handler without an owner, does not always get the X focus
    # from Wine: its OK button (IDOK) is clicked.
    e2e_screenshot "$(e2e_find_window "$warning_caption")" "$E2E_DIR/save-failed.png"
    e2e_click "$warning_caption" 1
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
    e2e_keys Escape
    e2e_wait_exit
    [ ! -e "$E2E_WORK/no such folder" ] && [ ! -e "$E2E_WORK/config.sav" ] ||
        e2e_fail "the failed save made a folder or a file"
    e2e_step "ok: the save failure was shown, the defaults kept, nothing made"
}

case_held_file() {
    local held="config.savを開けませんでした（ほかのプログラムが使用中かもしれません）。初期設定を使います。"
    [ "$(locale_language)" = japanese ] ||
        held="config.sav could not be opened (another program may hold it). The default bindings apply."
    bind_up_to_z_with_ok
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
    e2e_keys Escape
    e2e_wait_exit
    cp "$E2E_WORK/config.sav" "$E2E_DIR/config.sav.saved"

    (cd "$E2E_WORK" && wine_run 150 "$E2E_DIR/hold.log" "$E2E_PROBE" --hold config.sav) &
    wine_background $!
    local waited=0
    until grep -q held "$E2E_DIR/hold.log" 2>/dev/null; do
        [ "$waited" -lt "$((${E2E_WAIT:-15} * 10))" ] || e2e_fail "the probe does not hold config.sav: $(cat "$E2E_DIR/hold.log" 2>/dev/null)"
        sleep 0.1
        waited=$((waited + 1))
    done
    e2e_step "ok: config.sav held by window_probe"
    e2e_start
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$held"
    expect_player1_slots "${DEFAULT_SLOTS[@]}"
    e2e_keys F1
    e2e_wait_window "$dialog" >/dev/null
    e2e_expect_control "$dialog" $IDC_ASSIGN_UP text "↑"
    expect_no_warning_box
    e2e_keys Escape
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
    e2e_keys Escape
    e2e_wait_exit
    touch "$E2E_WORK/config.sav.release"
    cmp -s "$E2E_WORK/config.sav" "$E2E_DIR/config.sav.saved" || e2e_fail "config.sav was changed"
    e2e_step "ok: the held config.sav was kept as it was"
}

case_unicode_folder() {
    local folder="$E2E_WORK/ゲームB"
    mkdir "$folder"
    bind_up_to_z_with_ok --config-folder ゲームB
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    expect_player1_slots "${SAVED_SLOTS[@]}"
    expect_no_warning_box
    e2e_click "$game" $IDC_HINT
    e2e_wait_window "$game" >/dev/null
    e2e_keys Escape
    e2e_wait_exit
    [ -f "$folder/config.sav" ] || e2e_fail "OK wrote no ゲームB/config.sav"
    e2e_expect "bytes 15..18 of ゲームB/config.sav" "$(e2e_bytes "$folder/config.sav" 15 4)" "FF FF 2C 00"
    [ -f "$folder/config.pad" ] || e2e_fail "OK wrote no ゲームB/config.pad"
    [ -z "$(find "$E2E_WORK" -maxdepth 1 -name 'config.*')" ] ||
        e2e_fail "the game wrote into the current directory"
    e2e_start 90 --config-folder ゲームB
    e2e_wait_window "$game" >/dev/null
    expect_game $IDC_LOAD_STATUS "$loaded"
    expect_player1_slots "${SAVED_SLOTS[@]}"
    e2e_keys Escape
    e2e_wait_exit
}

# The dialog's caption and icon in the game run with ARGS: CAPTION and the .ico file ICON.
expect_dialog_look() {
    local args=$1 caption=$2 icon=$3
    E2E_ARGS=$args e2e_start
    e2e_wait_window "$game" >/dev/null
    e2e_keys F1
    e2e_wait_window "$caption" >/dev/null
    e2e_list # the caption as the window holds it, besides the X window's name
    e2e_top_field "$caption" hwnd >/dev/null || e2e_fail "window_probe lists no \"$caption\""
    e2e_expect_window_icon "$caption" "$icon"
    e2e_keys Escape
    expect_game $IDC_LOAD_STATUS "$from_dialog"
    e2e_click "$game" $IDC_HINT # the X focus back to the game
    e2e_keys Escape
    e2e_wait_exit
}

case_own_caption() {
    local own other=japanese icon=$source_dir/examples/game/game.ico
    own=$(locale_language)
    [ "$own" = english ] || other=english
    game_texts "$own"
    expect_dialog_look "" "$dialog" "$source_dir/res/app.ico"
    expect_dialog_look --own-caption "$own_caption" "$icon"
    game_texts "$other"
    expect_dialog_look "--own-caption --$other" "$own_caption" "$icon"
}

name=$1
declare -F "case_$name" >/dev/null || e2e_fail "no case $name"
case $name in
pad_*) E2E_PADS=1 ;;
esac
e2e_init "game_$2_$name${KEYCONFIG_KEYBOARD_LAYOUT:+_$KEYCONFIG_KEYBOARD_LAYOUT}" "$3"
# Windows takes the first icon group: the game's named one sorts before the component's 101.
e2e_expect "icon groups of $(basename "$3")" "$(e2e_icon_groups)" "GAME_ICON #101"
# Each group draws its own image whatever the locale: the game's icon and the component's.
source_dir=$(dirname "$(realpath "$0")")/../..
e2e_expect_icon GAME_ICON "$source_dir/examples/game/game.ico"
e2e_expect_icon "#101" "$source_dir/res/app.ico"
"case_$name"
