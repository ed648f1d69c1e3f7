#!/usr/bin/env bash
# Builds and runs the sample host in this terminal (native build), or with --wine the Windows
# build under Wine on this display ($DISPLAY), in the directory it was started from. It also
# builds the configsav tool beside it. The build shows its progress on one line, its whole
# output only when it fails, and says so only when it compiles something.
set -euo pipefail
start_dir=$PWD
cd "$(dirname "$0")/.."
scripts/install-deps.sh
. scripts/progress.sh
. scripts/generator.sh

configure_and_build() {
    cmake --preset "$1" &&
        cmake --build --preset "$1" -j "$(nproc 2>/dev/null || echo 2)" --target sample_host configsav
}

# build PRESET TIME: configures and builds the sample host and configsav; TIME: how long a
# first build takes.
build() {
    local log status=0 message="run.sh: building the sample host and configsav ($1"
    remove_build_dir_of_other_generator "build/$1"
    [ -f "build/$1/CMakeCache.txt" ] || message+="; a first build takes about $2"
    log=$(mktemp "${TMPDIR:-/tmp}/run-sh.XXXXXX")
    quietly "$log" "$message)" -- configure_and_build "$1" || status=$?
    rm -f "$log"
    return "$status"
}

if [ "${1:-}" = --wine ]; then
    build windows-x64 "25 s"
    repo=$PWD
    cd "$start_dir"
    exec "$repo/scripts/wine/run-desktop.sh" "$repo/build/windows-x64/sample_host.exe"
fi
build native-release "10 s"
repo=$PWD
cd "$start_dir"
# The dialog's texts are Japanese: a plain ASCII locale (LANG unset) would show them as '?'.
if [ "$(locale charmap 2>/dev/null)" = ANSI_X3.4-1968 ]; then
    export LC_ALL=C.UTF-8
fi
exec "$repo/build/native-release/sample_host" "$@"
