#!/usr/bin/env bash
# Builds the example game (examples/game) against the component as a game's own build does,
# in one of the ways in, and leaves OUT_DIR/game.exe:
#   build_game.sh WAY SOURCE_DIR BUILD_DIR OUT_DIR TOOLCHAIN_FILE GENERATOR OTHER_TOOLCHAIN_FILE
#   subdirectory  add_subdirectory of the checkout
#   fetchcontent  FetchContent from the checkout's git repository at its current commit; the
#                 game's resource script includes keyconfig.rc
#   package       cmake --install of BUILD_DIR into a fresh prefix, then find_package; a game
#                 of the other architecture (OTHER_TOOLCHAIN_FILE) must not find it
#   archive       the release ZIP of BUILD_DIR (cpack), its contents and version checked,
#                 unpacked in a fresh folder, then find_package with the ZIP's toolchain file
set -euo pipefail
way=$1 source_dir=$2 build_dir=$3 out=$4 toolchain=$5 generator=$6 other_toolchain=$7
jobs=$(nproc 2>/dev/null || echo 2)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$out"
mkdir -p "$out"
args=(-DKEYCONFIG_FROM=package)
case $way in
subdirectory)
    args=(-DKEYCONFIG_FROM=subdirectory "-DKEYCONFIG_SOURCE_DIR=$source_dir")
    ;;
fetchcontent)
    args=(-DKEYCONFIG_FROM=fetchcontent "-DKEYCONFIG_GIT_REPOSITORY=$source_dir"
        "-DKEYCONFIG_GIT_TAG=$(git -C "$source_dir" rev-parse HEAD)" -DKEYCONFIG_IN_GAME_SCRIPT=ON)
    ;;
package)
    cmake --install "$build_dir" --prefix "$out/prefix" >"$out/install.log"
    args+=("-DCMAKE_PREFIX_PATH=$out/prefix")
    if cmake -S "$source_dir/examples/game" -B "$out/other" -G "$generator" \
        "-DCMAKE_TOOLCHAIN_FILE=$other_toolchain" "${args[@]}" >"$out/other.log" 2>&1; then
        fail "a game of the other architecture took the package"
    fi
    # CMake names the package's architecture when it turns it down.
    grep -qE "\((32|64)bit\)" "$out/other.log" || fail "other architecture: $(tail -n 20 "$out/other.log")"
    ;;
archive)
    cpack --config "$build_dir/CPackConfig.cmake" -B "$out/packages" >"$out/cpack.log" ||
        fail "cpack: $(cat "$out/cpack.log")"
    zips=("$out"/packages/*.zip)
    [ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || fail "cpack made no single ZIP: ${zips[*]}"
    name=$(basename "${zips[0]}" .zip)
    cmake -E tar tf "${zips[0]}" | sort >"$out/contents.txt"
    for entry in lib/libkeyconfig.a lib/keyconfig_res.o bin/sample_host.exe bin/configsav.exe \
        README.txt LICENSE include/keyconfig/keyconfig/run_key_config_dialog.h \
        include/keyconfig/keyconfig/load_key_config.h include/keyconfig/keyconfig/player_input.h \
        include/keyconfig/keyconfig/key_conflicts.h include/keyconfig/keyconfig/version.h \
        include/keyconfig/keyconfig/pad_identity.h include/keyconfig/platform/platform.h \
        res/keyconfig.rc res/resource.h res/app.ico res/keyconfig.res \
        lib/cmake/keyconfig/keyconfigConfig.cmake lib/cmake/keyconfig/keyconfigConfigVersion.cmake \
        lib/cmake/keyconfig/keyconfigTargets.cmake \
        "toolchain/$(basename "$toolchain")" toolchain/mingw-w64-common.cmake \
        res/app_icon_image.bin lib/cmake/keyconfig/LinkAndCheckResources.cmake \
        lib/cmake/keyconfig/CheckProgramResources.cmake lib/cmake/keyconfig/ProgramResources.cmake \
        wine/setup-prefix-fonts.sh wine/prefix-fonts.reg; do
        grep -qx "$name/$entry" "$out/contents.txt" || fail "${zips[0]} has no $entry"
    done
    mkdir "$out/unpacked"
    (cd "$out/unpacked" && cmake -E tar xf "${zips[0]}")
    unpacked=$out/unpacked/$name
    # The version macros a game tests are the package's version.
    package_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' \
        "$unpacked/lib/cmake/keyconfig/keyconfigConfigVersion.cmake")
    header_version=$(awk '$1 == "#define" && $2 ~ /^KEYCONFIG_VERSION_(MAJOR|MINOR|PATCH)$/ { v = v (v == "" ? "" : ".") $3 }
        END { print v }' "$unpacked/include/keyconfig/keyconfig/version.h")
    grep -qx "#define KEYCONFIG_VERSION_STRING \"$package_version\"" \
        "$unpacked/include/keyconfig/keyconfig/version.h" ||
        fail "version.h: no KEYCONFIG_VERSION_STRING \"$package_version\""
    [ -n "$package_version" ] && [ "$header_version" = "$package_version" ] ||
        fail "version.h says $header_version, the package $package_version"
    grep -q "zlib License" "$unpacked/LICENSE" || fail "LICENSE is not the zlib licence"
    # Built with the archive's own toolchain file, as from the unpacked folder alone.
    toolchain=$unpacked/toolchain/$(basename "$toolchain")
    args+=("-DCMAKE_PREFIX_PATH=$unpacked")
    ;;
*)
    fail "no way $way"
    ;;
esac

cmake -S "$source_dir/examples/game" -B "$out/build" -G "$generator" \
    "-DCMAKE_TOOLCHAIN_FILE=$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    "${args[@]}" >"$out/configure.log" || fail "configure: $(tail -n 30 "$out/configure.log")"
cmake --build "$out/build" -j "$jobs" >"$out/build.log" 2>&1 || fail "build: $(tail -n 30 "$out/build.log")"
# ld only warns when two resource objects hold the same resource.
if grep -q "rsrc merge failure" "$out/build.log"; then
    fail "resources linked twice: $(grep "rsrc merge failure" "$out/build.log" | head -n 5)"
fi

# The component's own options stay on its targets.
game_command=$(grep '"command".*game\.cpp' "$out/build/compile_commands.json") ||
    fail "no compile command for game.cpp"
for option in -Werror -fexec-charset -finput-charset; do
    case $game_command in *"$option"*) fail "game.cpp is compiled with $option: $game_command" ;; esac
done
# Taken in as a subproject, the component builds the library only.
component_build=""
case $way in
subdirectory) component_build=$out/build/keyconfig ;;
fetchcontent) component_build=$out/build/_deps/keyconfig-build ;;
esac
if [ -n "$component_build" ]; then
    for built in tests benchmarks sample_host.exe; do
        [ ! -e "$component_build/$built" ] || fail "the subproject built $built"
    done
fi
# Beside the component's build tree (not in the game's own), so it runs in that tree's prefix.
cp "$out/build/game.exe" "$out/game.exe"
echo "built $out/game.exe ($way)"
