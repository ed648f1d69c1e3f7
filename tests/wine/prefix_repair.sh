#!/usr/bin/env bash
# A prefix broken on purpose as a set-up cut short leaves it (stamped as set up, but an empty
# syswow64 and no kernel32.dll, so that every program ends with "could not load kernel32.dll")
# is found broken at its next use, made again with a message that says so, and runs our
# programs again. The case's own prefix is removed at the end, whatever happens.
#   prefix_repair.sh window_probe.exe
set -euo pipefail
probe=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/../../scripts/wine/wine-env.sh"

prefix=$PWD/prefix_repair/wineprefix # its lock file goes beside it, in the same folder
mkdir -p "$(dirname "$prefix")"
wine_init "$(wine_build_dir_of "$probe")" "$prefix"
# After the harness's own cleanup (which ends the prefix's server), the prefix goes too.
trap 'status=$?; (exit "$status"); (wine_cleanup) || true; rm -rf "$(dirname "$prefix")"; exit "$status"' EXIT
wine_start_display

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "-- a new prefix"
wine_prepare_prefix N 2>"$WINE_TMP/first.log"
grep -q "creating the prefix" "$WINE_TMP/first.log" || fail "no prefix was made: $(cat "$WINE_TMP/first.log")"
wine_prefix_works || fail "the new prefix starts no program"

echo "-- broken on purpose"
timeout 20 wineserver -k >/dev/null 2>&1 || true
timeout 20 wineserver -w >/dev/null 2>&1 || true
rm -rf "$prefix/drive_c/windows/syswow64" "$prefix/drive_c/windows/system32/kernel32.dll"
mkdir "$prefix/drive_c/windows/syswow64"
[ -s "$prefix/.keyconfig-setup" ] || fail "the prefix was not stamped as set up"
! wine_prefix_works || fail "the broken prefix still starts programs"

echo "-- repaired at its next use"
wine_prepare_prefix N 2>"$WINE_TMP/second.log"
cat "$WINE_TMP/second.log"
grep -q "is broken" "$WINE_TMP/second.log" || fail "the repair was not said"
status=0
wine_run 60 "$WINE_TMP/probe.log" "$probe" || status=$?
[ "$status" -eq 0 ] || fail "window_probe.exe ended with $status in the repaired prefix: $(cat "$WINE_TMP/probe.log")"
echo "-- done"
