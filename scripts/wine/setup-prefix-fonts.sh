#!/usr/bin/env bash
# The fonts a Wine prefix needs to show the component's dialog as on Windows: replacements for
# "ＭＳ Ｐゴシック", "MS PGothic" and "MS UI Gothic" (prefix-fonts.reg beside this script:
# IPAPGothic, Debian's fonts-ipafont-gothic), without which the player labels lose their
# digits and the caption shows boxes, and Wine's Marlett in the prefix's font folder (Debian's
# fonts-wine), without which the caption buttons are letters. Run once per prefix:
#   WINEPREFIX=/path/to/prefix setup-prefix-fonts.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX/drive_c/windows" ] ||
    { echo "setup-prefix-fonts.sh: WINEPREFIX names no Wine prefix (wineboot -i makes one)" >&2; exit 2; }
command -v fc-list >/dev/null && ! fc-list | grep -q IPAPGothic &&
    echo "setup-prefix-fonts.sh: IPAPGothic is not installed (Debian: fonts-ipafont-gothic)" >&2
reg=$(mktemp "${TMPDIR:-/tmp}/keyconfig-fonts.XXXXXX")
trap 'rm -f "$reg"' EXIT
# regedit reads UTF-16 with a byte-order mark; the file is UTF-8.
{ printf '\xff\xfe' && iconv -f UTF-8 -t UTF-16LE "$here/prefix-fonts.reg"; } >"$reg"
wine regedit /S "$reg"
for marlett in /usr/share/wine/fonts/marlett.ttf /usr/lib/wine/fonts/marlett.ttf \
    /opt/wine*/share/wine/fonts/marlett.ttf; do
    if [ -f "$marlett" ]; then
        cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/"
        exit 0
    fi
done
echo "setup-prefix-fonts.sh: no marlett.ttf of Wine's found (Debian: fonts-wine)" >&2
