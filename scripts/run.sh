#!/usr/bin/env bash
# Builds and runs the sample host in this terminal (native build), or with --wine the Windows
# build under Wine on this display ($DISPLAY), in the directory it was started from. The build
# shows its progress on one line; its whole output only when it fails.
set -euo pipefail
start_dir=$PWD
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# The latest line of a command's output, over and over on one line of the terminal.
show_progress() {
    local width line
    width=$(tput cols 2>/dev/null || echo 80)
    while IFS= read -r line; do
        [ -t 2 ] && printf '\r\033[K%.*s' "$((width - 1))" "$line" >&2
    done
    [ -t 2 ] && printf '\r\033[K' >&2
    return 0
}

# build PRESET TIME: configures and builds the sample host; TIME: how long a first build takes.
build() {
    local log status=0
    log=$(mktemp "${TMPDIR:-/tmp}/run-sh.XXXXXX")
    echo "run.sh: building the sample host ($1; a first build takes about $2)" >&2
    { cmake --preset "$1" && cmake --build --preset "$1" -j "$(nproc 2>/dev/null || echo 2)" \
        --target sample_host; } 2>&1 | tee "$log" | show_progress || status=$?
    [ "$status" -eq 0 ] || cat "$log" >&2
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
