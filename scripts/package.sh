#!/usr/bin/env bash
# Makes the release archives: builds the 32-bit and the 64-bit Windows preset and packs each
# with CPack into build/windows-<arch>/packages/keyconfig-<version>-windows-<arch>.zip. Each
# step shows its progress on one line and its whole output only when it fails (logs in
# build/package-logs/).
#   scripts/package.sh [-j N]   N parallel build jobs (default: every core)
set -euo pipefail
usage() { # STATUS: 0 on stdout (asked for), else on stderr
    local text="usage: scripts/package.sh [-j N]   N: parallel build jobs, 1 or more (default: every core)"
    if [ "$1" -eq 0 ]; then echo "$text"; else echo "$text" >&2; fi
    exit "$1"
}
jobs=$(nproc 2>/dev/null || echo 2)
while [ $# -gt 0 ]; do
    case $1 in
    -j) [ $# -ge 2 ] || usage 2; jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --help | -h) usage 0 ;;
    *) echo "scripts/package.sh: unknown argument \"$1\"" >&2; usage 2 ;;
    esac
done
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "scripts/package.sh: -j takes a number of jobs, not \"$jobs\"" >&2; usage 2; }
cd "$(dirname "$0")/.."
scripts/install-deps.sh
. scripts/progress.sh
. scripts/generator.sh
logs=build/package-logs
mkdir -p "$logs"
for arch in x86 x64; do
    echo "== windows-$arch"
    remove_build_dir_of_other_generator "build/windows-$arch"
    quietly "$logs/configure-$arch.log" -- cmake --preset "windows-$arch"
    quietly "$logs/build-$arch.log" "building windows-$arch" -- \
        cmake --build --preset "windows-$arch" -j "$jobs"
    quietly "$logs/cpack-$arch.log" -- cpack --config "build/windows-$arch/CPackConfig.cmake" \
        -B "build/windows-$arch/packages"
done
ls -1 build/windows-*/packages/*.zip
