#!/usr/bin/env bash
# Every recipe of the docs, built exactly as written and run where no MinGW runtime DLL is:
# the recipes (tests/wine/recipes.py) of the unpacked archive's README.txt and of the
# repository's README.md and docs/*.md, those of every architecture and of this one. Each
# project (files, then the commands that build them) is written into a fresh folder (one
# with a CMakeLists.txt recipe and no main.cpp one gets the smallest game,
# tests/shipped/minimal_game.cpp), with its placeholders standing for what they name:
#   <this folder>  the unpacked archive
#   <repository>   this repository (SOURCE_DIR), to clone or fetch
#   <commit>       its current commit
# Its commands run there, and every program they build must start and end with exit code 0
# in a fresh Wine prefix of this case's own. No recipe at all, none in the archive's README,
# or files without commands for this architecture, fail.
#   recipe_cases.sh SOURCE_DIR ARCHIVE_BUILD_DIR WORK_DIR ARCHITECTURE
set -euo pipefail
source_dir=$(realpath "$1") archive_build=$2 work=$3 architecture=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

unpacked=("$archive_build"/unpacked/*/)
[ ${#unpacked[@]} -eq 1 ] && [ -d "${unpacked[0]}" ] || fail "no single unpacked archive in $archive_build/unpacked"
archive=$(realpath "${unpacked[0]}")

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
documents=("$archive/README.txt")
for document in "$source_dir/README.md" "$source_dir"/docs/*.md; do
    [ -f "$document" ] && documents+=("$document")
done
python3 "$source_dir/tests/wine/recipes.py" "$work/recipes" "$architecture" "${documents[@]}" || fail "no recipes"
commit=$(git -C "$source_dir" rev-parse HEAD)
# The recipes' builds share the machine as the other builds of the tests do.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
grep -qx "$archive/README.txt" "$work"/recipes/*/document || fail "the archive's README.txt has no recipe"

programs=()
for folder in "$work"/recipes/*/; do
    folder=${folder%/}
    document=$(cat "$folder/document")
    [ -s "$folder/commands.sh" ] || fail "$document: recipes of files, but none of commands that build them on $architecture"
    while IFS= read -r lists; do
        game=$(dirname "$lists")
        [ -e "$game/main.cpp" ] || cp "$source_dir/tests/shipped/minimal_game.cpp" "$game/main.cpp"
    done < <(find "$folder" -name CMakeLists.txt)
    find "$folder" -type f ! -name document -exec \
        sed -i -e "s|<this folder>|$archive|g" -e "s|<repository>|$source_dir|g" -e "s|<commit>|$commit|g" {} +
    echo "-- $document: the commands"
    cat "$folder/commands.sh"
    (cd "$folder" && bash -euo pipefail commands.sh) >"$folder/commands.log" 2>&1 ||
        fail "$document: the commands failed: $(tail -n 30 "$folder/commands.log")"
    built=$(find "$folder" -name '*.exe' -newer "$folder/commands.sh" -not -path '*/CMakeFiles/*')
    [ -n "$built" ] || fail "$document: the commands built no program"
    while IFS= read -r program; do programs+=("$program"); done <<<"$built"
done

. "$source_dir/scripts/wine/wine-env.sh"
prefix=$work/wineprefix
wine_init "$archive_build" "$prefix"
trap 'status=$?; (exit "$status"); (wine_cleanup) || true; rm -rf "$prefix"; exit "$status"' EXIT
wine_start_display
wine_prepare_prefix N 2>/dev/null
for program in "${programs[@]}"; do
    status=0
    (cd "$(dirname "$program")" && wine_run 60 "$work/run.log" "$program") || status=$?
    [ "$status" -eq 0 ] || fail "$program ended with exit code $status in a fresh prefix: $(tr -d '\r' <"$work/run.log" | tail -n 5)"
    echo "ok: ${program#"$work"/} starts and ends with exit code 0 in a fresh prefix"
done
