#!/usr/bin/env bash
# Makes the release archives: builds the 32-bit and the 64-bit Windows preset and packs each
# with CPack into build/windows-<arch>/packages/keyconfig-<version>-windows-<arch>.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
scripts/install-deps.sh
. scripts/generator.sh
for arch in x86 x64; do
    remove_build_dir_of_other_generator build/windows-$arch
    cmake --preset windows-$arch >/dev/null
    cmake --build --preset windows-$arch -j "$jobs" >/dev/null
    (cd build/windows-$arch && cpack >/dev/null)
done
ls -1 build/windows-*/packages/*.zip
