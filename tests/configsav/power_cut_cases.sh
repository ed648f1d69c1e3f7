#!/usr/bin/env bash
# configsav write with the power cut after each step of its replace, on a disk that writes
# lazily (lazy_disk.cpp, preloaded): the next start finds the old config.sav or the new one,
# whole, and check loads it; never a damaged file.
#   power_cut_cases.sh PROGRAM LAZY_DISK_LIBRARY
set -euo pipefail
program=$(realpath "$1")
export LC_ALL=C
work=$(mktemp -d "${TMPDIR:-/tmp}/configsav-power.XXXXXX")
trap 'rm -rf "$work"' EXIT
# LD_PRELOAD splits its list at spaces and colons: the library is preloaded from the work
# folder, whatever the build tree's path holds.
lazy_disk=$work/lazy_disk.so
cp "$2" "$lazy_disk"
case $lazy_disk in
*[[:space:]:]*)
    echo "FAIL: LD_PRELOAD cannot name $lazy_disk (a space or colon in TMPDIR)" >&2
    exit 1
    ;;
esac
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    [ ! -s err ] || { echo "-- err:" >&2; cat err >&2; }
    exit 1
}

# A text of every setting unassigned but setting 1's Up.
text() { # UP
    printf 'setting 1\n  Up %s\n' "$1"
    for slot in Down Left Right Button1 Button2 Button3 Button4; do printf '  %s UNDEF\n' $slot; done
    for s in 2 3 4 5 6 7 8 9; do
        printf 'setting %d\n' $s
        for slot in Up Down Left Right Button1 Button2 Button3 Button4; do printf '  %s UNDEF\n' $slot; done
    done
    for p in 1 2 3 4 5; do printf 'player %d  setting %d\n' $p $p; done
}
text A >old.txt
text Z >new.txt
"$program" write old.txt old.sav 2>err || fail "write old.sav"
"$program" write new.txt new.sav 2>err || fail "write new.sav"
! cmp -s old.sav new.sav || fail "the old and the new file are the same"

# write_cut STEP: configsav write new.txt over config.sav with the power cut after STEP; its
# exit code in $status.
write_cut() {
    status=0
    LD_PRELOAD=$lazy_disk LAZY_DISK_CUT_AFTER=$1 \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
        "$program" write new.txt config.sav >/dev/null 2>err || status=$?
}

# The steps: the new file's write, its fsync, the rename, the folder's fsync.
#   step  exit code  config.sav after it (with an old one / without)
while read -r step code with without; do
    for old in yes no; do
        rm -f config.sav .configsav-*
        if [ $old = yes ]; then cp old.sav config.sav; expected=$with; else expected=$without; fi
        write_cut "$step"
        story="cut after step $step, old file: $old"
        [ "$status" -eq "$code" ] || fail "$story: exit code $status, expected $code"
        case $expected in
        old) cmp -s config.sav old.sav || fail "$story: config.sav is not the old one" ;;
        new) cmp -s config.sav new.sav || fail "$story: config.sav is not the new one" ;;
        none) [ ! -e config.sav ] || fail "$story: a config.sav where there was none" ;;
        esac
        if [ "$expected" != none ]; then
            "$program" check config.sav >out 2>err || fail "$story: check refuses config.sav"
        fi
        # What the cut left does not hinder the next write.
        "$program" write new.txt config.sav 2>err || fail "$story: the next write"
        cmp -s config.sav new.sav || fail "$story: the next write's file"
        echo "ok: $story"
    done
done <<'STEPS'
1 75 old none
2 75 old none
3 75 old none
4 75 new new
5 0 new new
STEPS
