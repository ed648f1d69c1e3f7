#!/usr/bin/env bash
# The configsav program as a user runs it, in a fresh folder: write from a hand-written text,
# print, check, print --json, write again from print's text, and the failures with their exit
# codes. Natively, or under Wine for the Windows build, under a Japanese or an English locale:
# output into a file is UTF-8 under both, write takes the text in UTF-8 or Shift-JIS alike, and
# the loader's reasons are in the locale's language.
#   cli_cases.sh native|wine PROGRAM [LOCALE]   (LOCALE: ja_JP.UTF-8 unless given)
set -euo pipefail
mode=$1
program=$(realpath "$2")
locale=${3:-ja_JP.UTF-8}
# Byte-wise text tools: the texts written for write may be Shift-JIS.
export LC_ALL=C
work=$(mktemp -d "${TMPDIR:-/tmp}/configsav-cli.XXXXXX")

if [ "$mode" = wine ]; then
    . "$(dirname "$(realpath "$0")")/../../scripts/wine/wine-env.sh"
    wine_init "$(wine_build_dir_of "$program")"
    trap 'rm -rf "$work"; wine_cleanup' EXIT
    wine_start_display
    wine_prepare_prefix N
else
    trap 'rm -rf "$work"' EXIT
fi
case $locale in
ja*) format_text='予期しないファイル形式です。' ;;
*) format_text='The save file is not in the expected format.' ;;
esac
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    for f in out err; do
        [ ! -s "$f" ] || { echo "-- $f:" >&2; cat "$f" >&2; }
    done
    exit 1
}

# run ARGS...: the program's stdout in ./out, stderr in ./err, its exit code in $status.
run() {
    status=0
    if [ "$mode" = wine ]; then
        env LC_ALL="$locale" timeout -k 5 120 wine "$program" "$@" >out.raw 2>err.raw {WINE_LOCK_FD}>&- &
        wine_background $!
        wait $! || status=$?
        tr -d '\r' <out.raw >out
        tr -d '\r' <err.raw >err
        rm -f out.raw err.raw
    else
        env LC_ALL="$locale" "$program" "$@" >out 2>err || status=$?
    fi
}

expect_status() {
    [ "$status" -eq "$1" ] || fail "$2: exit code $status, expected $1"
    echo "ok: $2"
}

bytes() { # FILE OFFSET COUNT: the bytes in hex, upper case, blank-separated
    od -An -tx1 -v -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//' | tr a-f A-F
}

# The defaults, written by hand in ASCII only: values in parentheses for the arrows.
{
    printf 'setting 1\n  Up (-1 200)\n  Down (-1 208)\n  Left (-1 203)\n  Right (-1 205)\n'
    printf '  Button1 A\n  Button2 S\n  Button3 D\n  Button4 K\n'
    printf 'setting 2\n  Up Num 8\n  Down Num 2\n  Left Num 4\n  Right Num 6\n'
    printf '  Button1 J\n  Button2 K\n  Button3 L\n  Button4 ;\n'
    for pad in 1 2 3; do
        printf 'setting %d\n' $((pad + 2))
        printf '  Up (%d -1)\n  Down (%d -2)\n  Left (%d -3)\n  Right (%d -4)\n' $((pad - 1)) $((pad - 1)) $((pad - 1)) $((pad - 1))
        for b in 1 2 3 4; do printf '  Button%d PAD%d:Btn[%d]\n' $b $pad $b; done
    done
    for s in 6 7 8 9; do
        printf 'setting %d\n' $s
        for slot in Up Down Left Right Button1 Button2 Button3 Button4; do printf '  %s UNDEF\n' $slot; done
    done
    for p in 1 2 3 4 5; do printf 'player %d  setting %d\n' $p $p; done
} >defaults.txt

run write defaults.txt config.sav
expect_status 0 "write makes config.sav from a hand-written text"
[ "$(stat -c %s config.sav)" -eq 308 ] || fail "config.sav is $(stat -c %s config.sav) bytes"
[ "$(bytes config.sav 0 19)" = "52 38 5F 43 4F 4E 46 49 47 5F 53 41 56 45 00 FF FF C8 00" ] ||
    fail "magic and first slot: $(bytes config.sav 0 19)"
[ "$(bytes config.sav 303 5)" = "00 01 02 03 04" ] || fail "player map: $(bytes config.sav 303 5)"

run print config.sav
expect_status 0 "print"
[ "$(sed -n 2p out)" = '  Up       ↑' ] || fail "print's Up line: $(sed -n 2p out | od -c)"
[ "$(sed -n 27p out)" = "  Button4  PAD1:Btn[4]" ] || fail "print's line 27: $(sed -n 27p out)"
[ "$(wc -l <out)" -eq 86 ] || fail "print wrote $(wc -l <out) lines"
cp out printed.txt

run write printed.txt again.sav
expect_status 0 "write from print's text"
cmp config.sav again.sav || fail "print then write changed the bytes"

# print's text as an editor saves it: UTF-8 with or without a byte-order mark, or Shift-JIS
# (as the Windows build wrote it into a file on a Japanese system before).
cp printed.txt utf8.txt
iconv -f UTF-8 -t CP932 printed.txt >sjis.txt
{ printf '\xEF\xBB\xBF' && cat utf8.txt; } >bom.txt
for text in utf8.txt bom.txt sjis.txt; do
    run write "$text" from_text.sav
    expect_status 0 "write from $text"
    cmp config.sav from_text.sav || fail "write from $text made other bytes"
done
# An error names the text's own label in what the output shows.
sed '2s/.*/  Up  ↑↑/' utf8.txt >unknown.txt
run write unknown.txt from_text.sav
expect_status 1 "write from a UTF-8 text with an unknown name"
[ "$(cat err)" = 'unknown.txt:2: unknown key name "↑↑"' ] || fail "write's error: $(od -c err | head)"
rm -f utf8.txt bom.txt sjis.txt unknown.txt from_text.sav

run check config.sav
expect_status 0 "check of a written file"
# The defaults' one conflict: K is Button4 of setting 1 and Button2 of setting 2.
[ "$(cat out)" = "config.sav: warning: conflict: K is Button4 of player 1 (setting 1) and Button2 of player 2 (setting 2)
config.sav: loads, 1 warning" ] || fail "check said: $(cat out)"

run print --json config.sav
expect_status 0 "print --json"
python3 - out <<'PY' || fail "the JSON"
import json, sys
doc = json.load(open(sys.argv[1], encoding="ascii"))
up = doc["settings"][0]["slots"][0]
assert up == {"slot": "Up", "device": -1, "code": 200, "label": "\u2191"}, up
assert [p["setting"] for p in doc["players"]] == [1, 2, 3, 4, 5]
assert len(doc["settings"]) == 9 and all(len(s["slots"]) == 8 for s in doc["settings"])
k = {"kind": "players", "device": -1, "code": 37, "label": "K",
     "uses": [{"player": 1, "setting": 1, "slots": ["Button4"]},
              {"player": 2, "setting": 2, "slots": ["Button2"]}]}
assert doc["conflicts"] == [k], doc["conflicts"]
PY

head -c 300 config.sav >short.sav
run check short.sav
expect_status 1 "check of a cut file"
grep -qF "short.sav: rejected: $format_text (" out || fail "check's reason"

run print short.sav
expect_status 1 "print of a cut file"
[ ! -s out ] || fail "print of a cut file printed"

sed '3s/.*/  Down Nothing/' printed.txt >broken.txt
cp config.sav kept.sav
run write broken.txt kept.sav
expect_status 1 "write from a broken text"
grep -qF 'broken.txt:3: unknown key name "Nothing"' err || fail "write's error"
cmp config.sav kept.sav || fail "a failed write changed its OUT"

run check none.sav
expect_status 2 "check of a missing file"
run write printed.txt missing/config.sav
expect_status 2 "write into a missing folder"
run frobnicate
expect_status 2 "an unknown command"
grep -q '^usage: configsav' err || fail "no usage"
[ ! -s out ] || fail "an unknown command printed on stdout"
run --help
expect_status 0 "--help"
grep -q '^usage: configsav' out || fail "--help printed no usage on stdout"
[ ! -s err ] || fail "--help wrote on stderr"
run keys
expect_status 0 "keys"
grep -q '^   42  L-Shift$' out || fail "keys lists no L-Shift: $(head -3 out)"

leftover=$(ls -A | grep -v -x -e config.sav -e again.sav -e short.sav -e kept.sav \
    -e defaults.txt -e printed.txt -e broken.txt -e out -e err || true)
[ -z "$leftover" ] || fail "files left behind: $leftover"
echo "ok: nothing left behind"
