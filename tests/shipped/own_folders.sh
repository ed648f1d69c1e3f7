#!/usr/bin/env bash
# Builds tests/shipped/own_folders_game, a game with folders and a CConfig of its own, against
# the component in one of the ways a game takes it in, then runs it under Wine (exit code 0).
#   own_folders.sh WAY SOURCE_DIR WINE_TESTS_DIR WORK_DIR TOOLCHAIN_FILE GENERATOR
#   subdirectory  add_subdirectory of the checkout
#   fetchcontent  FetchContent from the checkout's git repository at its current commit
#   package       find_package of game_build_package's installed prefix
#   archive       find_package of game_build_archive's unpacked ZIP, with its toolchain file
# WINE_TESTS_DIR holds build_game.sh's folders (game_build_<way>).
set -euo pipefail
way=$1 source_dir=$2 wine_tests=$3 work=$4 toolchain=$5 generator=$6

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case $way in
subdirectory) args=(-DKEYCONFIG_FROM=subdirectory "-DKEYCONFIG_SOURCE_DIR=$source_dir") ;;
fetchcontent)
    args=(-DKEYCONFIG_FROM=fetchcontent "-DKEYCONFIG_GIT_REPOSITORY=$source_dir"
        "-DKEYCONFIG_GIT_TAG=$(git -C "$source_dir" rev-parse HEAD)")
    ;;
package) args=(-DKEYCONFIG_FROM=package "-DCMAKE_PREFIX_PATH=$wine_tests/game_build_package/prefix") ;;
archive)
    unpacked=("$wine_tests"/game_build_archive/unpacked/*/)
    [ ${#unpacked[@]} -eq 1 ] && [ -d "${unpacked[0]}" ] || fail "no single unpacked archive"
    archive=${unpacked[0]%/}
    toolchain=$archive/toolchain/$(basename "$toolchain")
    args=(-DKEYCONFIG_FROM=package "-DCMAKE_PREFIX_PATH=$archive")
    ;;
*) fail "no way $way" ;;
esac

rm -rf "$work"
mkdir -p "$work"
cmake -S "$source_dir/tests/shipped/own_folders_game" -B "$work/build" -G "$generator" \
    "-DCMAKE_TOOLCHAIN_FILE=$toolchain" -DCMAKE_BUILD_TYPE=Release "${args[@]}" \
    >"$work/configure.log" 2>&1 || fail "configure: $(tail -n 30 "$work/configure.log")"
cmake --build "$work/build" -j 4 >"$work/build.log" 2>&1 || fail "build: $(tail -n 40 "$work/build.log")"
echo "built own_folders_game.exe ($way)"
# Beside the component's build tree (not in the game's own), so it runs in that tree's prefix.
cp "$work/build/own_folders_game.exe" "$work/own_folders_game.exe"
cd "$work"
"$source_dir/scripts/wine/run-test.sh" "$work/own_folders_game.exe"
