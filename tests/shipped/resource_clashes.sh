#!/usr/bin/env bash
# Games built from the unpacked release archive whose own resource scripts clash with the
# component's resources: each build fails, names the clash by type, number and language, and
# leaves no program; a game with an icon of its own in English builds. A game's program may
# take the component in through a static library of the game's that links it (publicly, or
# privately behind an alias), and a DLL of the game's may link it: the check reaches those too.
#   resource_clashes.sh SOURCE_DIR ARCHIVE_BUILD_DIR TOOLCHAIN_NAME GENERATOR WORK_DIR
# ARCHIVE_BUILD_DIR is build_game.sh's folder of the archive way (its unpacked/ archive).
set -euo pipefail
source_dir=$1 archive_build=$2 toolchain_name=$3 generator=$4 work=$5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

unpacked=("$archive_build"/unpacked/*/)
[ ${#unpacked[@]} -eq 1 ] && [ -d "${unpacked[0]}" ] || fail "no single unpacked archive in $archive_build/unpacked"
archive=${unpacked[0]%/}

# name | resource script of the game (after #include <windows.h>) | KEYCONFIG_OWN_RESOURCE_SCRIPT |
# what the failed build says (empty: it builds) | how the program links the component (empty:
# itself; public: a static library of the game's links it PUBLIC; private: through an alias of
# a static library that links it PRIVATE; dll: the program is a DLL, NAME.dll, that links it)
cases=(
    'own_icon|LANGUAGE 9, 1\nGAME_ICON ICON "game.ico"|OFF|'
    'icon_101_english|LANGUAGE 9, 1\n101 ICON "game.ico"|OFF|icon group 101 in language 0x0409 is the game.s'
    'dialog_102_german|LANGUAGE 7, 1\n102 DIALOG 0, 0, 80, 40\nBEGIN\nEND|OFF|dialog 102 in language 0x0407 is the game.s'
    'dialog_103_japanese|LANGUAGE 0x11, 1\n103 DIALOG 0, 0, 80, 40\nBEGIN\nEND|OFF|the linker found dialog 103 in language 0x0411 twice'
    'icon_image_32101|LANGUAGE 9, 1\n32101 3 "game.ico"|OFF|icon image 32101 in language 0x0409 is the game.s'
    'own_script_without_component|LANGUAGE 9, 1\nGAME_ICON ICON "game.ico"|ON|the component.s dialog 103 \(language 0x0411\) is not in the program'
    'library_own_icon|LANGUAGE 9, 1\nGAME_ICON ICON "game.ico"|OFF||public'
    'library_dialog_103_japanese|LANGUAGE 0x11, 1\n103 DIALOG 0, 0, 80, 40\nBEGIN\nEND|OFF|the linker found dialog 103 in language 0x0411 twice|public'
    'private_library_icon_101_english|LANGUAGE 9, 1\n101 ICON "game.ico"|OFF|icon group 101 in language 0x0409 is the game.s|private'
    'dll_dialog_102_german|LANGUAGE 7, 1\n102 DIALOG 0, 0, 80, 40\nBEGIN\nEND|OFF|dialog 102 in language 0x0407 is the game.s|dll'
)

rm -rf "$work"
mkdir -p "$work/game"
cp "$source_dir/examples/game/game.ico" "$work/game/"
cp "$source_dir/tests/shipped/minimal_game.cpp" "$work/game/main.cpp"
# The same smallest game for a program that links the game's library: WinMain there.
sed 's/^int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)/int GameMain()/' \
    "$source_dir/tests/shipped/minimal_game.cpp" >"$work/game/game_library.cpp"
printf '#include <windows.h>\nint GameMain();\nint WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {\n    return GameMain();\n}\n' \
    >"$work/game/library_main.cpp"
{
    printf 'cmake_minimum_required(VERSION 3.23)\nproject(clashes LANGUAGES CXX RC)\n'
    printf 'find_package(keyconfig 1.0 CONFIG REQUIRED)\n'
    for entry in "${cases[@]}"; do
        IFS='|' read -r name script own expected link <<<"$entry"
        printf '#include <windows.h>\n%b\n' "$script" >"$work/game/$name.rc"
        case $link in
        '')
            printf 'add_executable(%s WIN32 main.cpp %s.rc)\n' "$name" "$name"
            printf 'target_link_libraries(%s PRIVATE keyconfig::keyconfig)\n' "$name"
            ;;
        public)
            printf 'add_library(%s_library STATIC game_library.cpp)\n' "$name"
            printf 'target_link_libraries(%s_library PUBLIC keyconfig::keyconfig)\n' "$name"
            printf 'add_executable(%s WIN32 library_main.cpp %s.rc)\n' "$name" "$name"
            printf 'target_link_libraries(%s PRIVATE %s_library)\n' "$name" "$name"
            ;;
        private)
            printf 'add_library(%s_library STATIC game_library.cpp)\n' "$name"
            printf 'add_library(game::%s ALIAS %s_library)\n' "$name" "$name"
            printf 'target_link_libraries(%s_library PRIVATE keyconfig::keyconfig)\n' "$name"
            printf 'add_executable(%s WIN32 library_main.cpp %s.rc)\n' "$name" "$name"
            printf 'target_link_libraries(%s PRIVATE game::%s)\n' "$name" "$name"
            ;;
        dll)
            printf 'add_library(%s SHARED game_library.cpp %s.rc)\n' "$name" "$name"
            printf 'set_target_properties(%s PROPERTIES PREFIX "")\n' "$name"
            printf 'target_link_libraries(%s PRIVATE keyconfig::keyconfig)\n' "$name"
            ;;
        esac
        printf 'target_link_options(%s PRIVATE -static)\n' "$name"
        printf 'set_target_properties(%s PROPERTIES KEYCONFIG_OWN_RESOURCE_SCRIPT %s)\n' "$name" "$own"
    done
} >"$work/game/CMakeLists.txt"

cmake -S "$work/game" -B "$work/build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_TOOLCHAIN_FILE=$archive/toolchain/$toolchain_name" "-DCMAKE_PREFIX_PATH=$archive" \
    >"$work/configure.log" 2>&1 || fail "configure: $(tail -n 30 "$work/configure.log")"
for entry in "${cases[@]}"; do
    IFS='|' read -r name script own expected link <<<"$entry"
    program=$name.exe
    [ "$link" != dll ] || program=$name.dll
    log=$work/$name.log
    status=0
    cmake --build "$work/build" --target "$name" >"$log" 2>&1 || status=$?
    if [ -z "$expected" ]; then
        [ "$status" -eq 0 ] || fail "$name: the build failed: $(tail -n 30 "$log")"
        [ -f "$work/build/$program" ] || fail "$name: no $program"
        echo "ok: $name builds"
        continue
    fi
    [ "$status" -ne 0 ] || fail "$name: the build succeeded: $(tail -n 30 "$log")"
    grep -qE "keyconfig: $program: $expected" "$log" || fail "$name: no \"$expected\" in: $(tail -n 30 "$log")"
    [ ! -e "$work/build/$program" ] || fail "$name: the failed build left $program"
    echo "ok: $name fails: $(grep -oE "$expected[^:]*" "$log" | head -n 1)"
done
