#!/usr/bin/env bash
# Installs the Debian packages that the builds and tests need, when any is missing. apt's
# output goes to build/install-deps.log, shown whole only when the installation fails.
set -euo pipefail

packages=(
    cmake g++ make ninja-build git python3 libgtest-dev googletest libbenchmark-dev
    clang libclang-rt-dev
    g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64-i686
    wine wine64 wine32:i386 fonts-wine xvfb xdotool x11-utils x11-xkb-utils imagemagick
    fonts-ipafont-gothic tmux libsdl2-2.0-0 libsdl2-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]} (this can take a few minutes)"
mkdir -p build
log=build/install-deps.log
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
install_missing() {
    # 32-bit Windows programs run under Debian's 32-bit Wine, a package of the i386 architecture.
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
if ! install_missing >"$log" 2>&1; then
    cat "$log" >&2
    echo "install-deps.sh: the installation failed (its output is above and in $log)" >&2
    exit 1
fi
