#!/usr/bin/env bash
# The Windows sample host as a user runs it, in a fresh folder, through the real dialog manager
# and the real DirectInput keyboard, checked from outside: config.sav, the windows' texts (read
# with window_probe.exe), and the exit code of every run.
#   host_cases.sh CASE sample_host.exe        CASE: save_and_reload, damaged_file, cancel,
#                                             save_refused or configsav
#                                             (E2E_CONFIGSAV: configsav.exe)
# Under Japanese (LC_ALL=ja_JP.UTF-8, code page 932) or the locale WINE_LOCALE names: the host
# leaves the component's language at its default, so the texts are the same under both.
set -euo pipefail
. "$(dirname "$(realpath "$0")")/e2e.sh"

caption="VQ キーコンフィグ"
# A message box without a caption shows the system's own, in the locale's language.
case ${WINE_LOCALE:-ja_JP.UTF-8} in
ja_*) warning_caption="エラー" ;;
*) warning_caption="Error" ;;
esac
IDC_ASSIGN_UP=1009
IDC_ASSIGN_DOWN=1010
IDB_OK=1018
IDB_CANCEL=1019

expect_slot() {
    e2e_expect_control "$caption" $((IDC_ASSIGN_UP + $1)) text "$2"
}

expect_defaults_shown() {
    local k labels=("↑" "↓" "←" "→" "A" "S" "D" "K")
    for k in "${!labels[@]}"; do
        expect_slot "$k" "${labels[$k]}"
    done
}

expect_no_file() {
    [ ! -e "$E2E_WORK/config.sav" ] || e2e_fail "config.sav exists ($(stat -c %s "$E2E_WORK/config.sav") bytes)"
    e2e_step "ok: no config.sav"
}

# Focus the Up box with three Tabs (OK, Cancel, the tab control, Up), press Z, click OK (Enter
# in the Down box, which has the focus then, would race the capture's poll, which stores it):
# config.sav holds keyboard/0x2C in the first slot. The next run shows "Z" in the Up box:
# window_probe reads the box's own text, so the label is checked as the user sees it.
case_save_and_reload() {
    local window file=$E2E_WORK/config.sav
    e2e_start
    window=$(e2e_wait_window "$caption")
    e2e_expect_control "$caption" $IDB_OK focus 1
    expect_defaults_shown
    e2e_screenshot "$window" "$PWD/keyconfig-dialog.png"
    e2e_keys Tab Tab Tab z
    expect_slot 0 Z
    e2e_expect_control "$caption" $IDC_ASSIGN_DOWN focus 1
    e2e_click "$caption" $IDB_OK
    e2e_wait_exit
    [ -f "$file" ] || e2e_fail "OK wrote no config.sav"
    e2e_expect "config.sav size" "$(stat -c %s "$file")" 308
    e2e_expect "magic" "$(e2e_bytes "$file" 0 15)" "52 38 5F 43 4F 4E 46 49 47 5F 53 41 56 45 00"
    e2e_expect "bytes 15..18" "$(e2e_bytes "$file" 15 4)" "FF FF 2C 00"
    e2e_expect "player map" "$(e2e_bytes "$file" 303 5)" "00 01 02 03 04"
    [ ! -e "$E2E_WORK/config.pad" ] || e2e_fail "the sample host wrote config.pad"
    cp "$file" "$E2E_DIR/config.sav.saved"

    e2e_start
    e2e_wait_window "$caption" >/dev/null
    expect_slot 0 Z
    e2e_click "$caption" $IDB_CANCEL
    e2e_wait_exit
    cmp -s "$file" "$E2E_DIR/config.sav.saved" || e2e_fail "Cancel changed config.sav"
    e2e_step "ok: Cancel left config.sav as it was"
}

# A config.sav that is not one: the warning box, then the file is gone and the defaults show.
case_damaged_file() {
    local box
    printf 'not a key configuration\r\n' >"$E2E_WORK/config.sav"
    e2e_start
    box=$(e2e_wait_window "$warning_caption")
    e2e_expect_shown "$warning_caption" "予期しないファイル形式です。"
    e2e_screenshot "$box" "$E2E_DIR/warning.png"
    e2e_keys Return
    e2e_wait_window "$caption" >/dev/null
    expect_no_file
    expect_defaults_shown
    e2e_keys Escape
    e2e_wait_exit
    expect_no_file
}

# Cancel, clicked, writes no file.
case_cancel() {
    e2e_start
    e2e_wait_window "$caption" >/dev/null
    e2e_click "$caption" $IDB_CANCEL
    e2e_wait_exit
    expect_no_file
}

# A config.sav that cannot be opened (a folder of that name: Wine run as root writes read-only
# files and folders alike): the dialog opens with the defaults without a word, OK says that the
# file was not saved, and the host still ends with 0; the folder is left as it was.
case_save_refused() {
    local box
    mkdir "$E2E_WORK/config.sav"
    e2e_start
    e2e_wait_window "$caption" >/dev/null
    expect_defaults_shown
    e2e_keys Tab Tab Tab z
    expect_slot 0 Z
    e2e_click "$caption" $IDB_OK
    e2e_expect_shown "$warning_caption" "ファイルの保存に失敗しました。"
    # The box, opened from OK's handler with no owner, does not always get the X focus from
    # Wine here: its OK button (IDOK) is clicked.
    e2e_screenshot "$(e2e_find_window "$warning_caption")" "$E2E_DIR/save-failed.png"
    e2e_click "$warning_caption" 1
    e2e_wait_exit
    [ -d "$E2E_WORK/config.sav" ] && [ -z "$(ls -A "$E2E_WORK/config.sav")" ] ||
        e2e_fail "the folder config.sav was changed"
    e2e_step "ok: the save failure was shown and config.sav left as it was"
}

# A file that OK wrote in the real dialog prints, checks, and comes back byte for byte
# through write from the printed text.
case_configsav() {
    local file=$E2E_WORK/config.sav
    e2e_start
    e2e_wait_window "$caption" >/dev/null
    e2e_keys Tab Tab Tab z x
    expect_slot 1 X
    e2e_click "$caption" $IDB_OK
    e2e_wait_exit
    [ -f "$file" ] || e2e_fail "OK wrote no config.sav"
    e2e_configsav print print config.sav
    e2e_expect "printed Up and Down" "$(sed -n 2,3p "$E2E_DIR/print.txt" | tr -s ' ')" "$(printf ' Up Z\n Down X')"
    cp "$E2E_DIR/print.txt" "$E2E_WORK/printed.txt"
    e2e_configsav check check config.sav
    e2e_expect "check" "$(cat "$E2E_DIR/check.txt")" "config.sav: warning: conflict: K is Button4 of player 1 (setting 1) and Button2 of player 2 (setting 2)
config.sav: loads, 1 warning"
    e2e_configsav write write printed.txt again.sav
    cmp "$file" "$E2E_WORK/again.sav" || e2e_fail "print then write changed the bytes"
    e2e_step "ok: print, check and write gave back the dialog's bytes"
}

name=$1
program=$2
declare -F "case_$name" >/dev/null || e2e_fail "no case $name"
e2e_init "host_$name" "$program"
"case_$name"
