#!/usr/bin/env bash
# Makes the release archives: builds the 32-bit and the 64-bit Windows preset and packs each
# with CPack into build/windows-<arch>/packages/keyconfig-<version>-windows-<arch>.zip. Each
# step shows its progress on one line and its whole output only when it fails (logs in
# build/package-logs/).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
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
