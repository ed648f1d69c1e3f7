#!/usr/bin/env bash
# Every text of the Japanese and the English dialog whole in its control, measured by
# text_extent_probe.exe in the fonts the prefix gives the templates' faces, under the case's
# locale (Japanese, or WINE_LOCALE).
#   text_extent_cases.sh text_extent_probe.exe
set -euo pipefail
. "$(dirname "$(realpath "$0")")/e2e.sh"

e2e_init text_extent "$1"
e2e_start
e2e_wait_exit
log=$E2E_WORK/extent.log
[ -f "$log" ] || e2e_fail "the probe wrote no extent.log"
cp "$log" "$E2E_DIR/extent.log"
measured=$(grep -c '^fits\|^cut' "$log" || true)
# 16 texts of the template (buttons and statics), 9 items and 5 labels, in each language.
e2e_expect "texts measured" "$measured" 60
if grep -q '^cut' "$log"; then
    e2e_fail "texts cut off: $(grep '^cut' "$log" | tr '\n' ';')"
fi
e2e_step "ok: every text fits"
