#!/usr/bin/env bash
# The interface's translations, i18n/vokaro_<language>.ts.
#   scripts/translations.sh update [BUILD]   refreshes every .ts file from the
#       sources (lupdate, no line numbers), keeping what is translated;
#       BUILD is a configured build folder, build/dev by default
#   scripts/translations.sh check LUPDATE LRELEASE SOURCES TS...
#       fails when a TS file has a string unfinished, or lacks one that
#       lupdate finds in the sources listed in SOURCES, or when a source
#       file of the program with texts is not listed there (its target does
#       not call vokaro_translated); writes nothing in the tree (the test of
#       the shipped languages)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

update() {
    local build=${1:-$root/build/dev}
    [ -f "$build/CMakeCache.txt" ] || cmake --preset dev -S "$root"
    cmake --build "$build" --target update_translations
}

# The program's files (tests and tools aside) that hold texts, by git's list.
texts_unlisted() {
    local sources=$1 file
    git -C "$root" ls-files '*.cpp' '*.h' 2>/dev/null | grep -vE '^(tests|fuzz|bench|tools)/' |
        (cd "$root" && xargs -r grep -lE '\btr\(|translate\(|QT_TR_NOOP|QT_TRANSLATE_NOOP|Q_DECLARE_TR_FUNCTIONS') |
        while read -r file; do
            grep -qxF "$root/$file" "$sources" || echo "$file"
        done
}

check() {
    local lupdate=$1 lrelease=$2 sources=$3
    shift 3
    local failed=0 unlisted
    unlisted=$(texts_unlisted "$sources")
    if [ -n "$unlisted" ]; then
        echo "texts lupdate does not read (vokaro_translated in their CMakeLists.txt): $unlisted"
        failed=1
    fi
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for ts in "$@"; do
        local name said
        name=$(basename "$ts")
        said=$("$lrelease" "$ts" -qm "$scratch/${name%.ts}.qm" 2>&1)
        if grep -Eq '[1-9][0-9]* unfinished|Ignored [1-9][0-9]* untranslated' <<<"$said"; then
            echo "$name: not finished: $(grep -E 'Generated|Ignored' <<<"$said" | tr '\n' ' ')"
            failed=1
        fi
        cp "$ts" "$scratch/$name"
        said=$("$lupdate" -locations none -I "$root" "@$sources" -ts "$scratch/$name" 2>&1)
        if grep -Eq '\([1-9][0-9]* new' <<<"$said"; then
            echo "$name: lacks strings of the sources (scripts/translations.sh update): $(grep -E 'Found' <<<"$said")"
            failed=1
        fi
    done
    return $failed
}

case "${1:-}" in
update) shift; update "$@" ;;
check) shift; check "$@" ;;
*) sed -n '2,10p' "$0" >&2; exit 2 ;;
esac
