#!/usr/bin/env bash
# Checks the tree against its house rules: every C++ file as .clang-format
# lays it out, and every name as .clang-tidy's naming rule has it.
#   scripts/checkstyle.sh format          the layout only (a second or two)
#   scripts/checkstyle.sh naming BUILD    the names, from BUILD's compile_commands.json
# Exits non-zero on the first rule broken, naming the file and line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

check_format() {
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

check_naming() {
    local build=$1
    [ -f "$build/compile_commands.json" ] || { echo "checkstyle: no $build/compile_commands.json" >&2; exit 2; }
    # Every file the build compiles, Qt's generated code aside; each header
    # is checked where a source includes it. clang cannot read GCC's
    # precompiled headers, so their flags are left out.
    mkdir -p "$build/naming"
    python3 - "$build" <<'PY'
import json, shlex, sys
build = sys.argv[1]
kept = []
for entry in json.load(open(f"{build}/compile_commands.json")):
    if any(part in entry["file"] for part in ("mocs_compilation", "_autogen/", "/.rcc/")):
        continue
    words, out = shlex.split(entry["command"]), []
    skip = False
    for i, word in enumerate(words):
        if skip:
            skip = False
        elif word == "-include" and "cmake_pch" in words[i + 1]:
            skip = True
        elif word != "-Winvalid-pch":
            out.append(word)
    entry["command"] = shlex.join(out)
    kept.append(entry)
json.dump(kept, open(f"{build}/naming/compile_commands.json", "w"), indent=1)
PY
    run-clang-tidy -quiet -p "$build/naming" -j "$(nproc)" >"$build/naming/naming.log" 2>&1 || {
        sed "s/\x1b\[[0-9;]*m//g" "$build/naming/naming.log" | grep -E "(error|warning):" | sort -u >&2
        echo "checkstyle: names break the rule in .clang-tidy (all of it in $build/naming/naming.log)" >&2
        exit 1
    }
}

case "${1:-}" in
format) check_format ;;
naming) check_naming "${2:?the build folder}" ;;
*)
    echo "usage: $0 format | naming BUILD" >&2
    exit 2
    ;;
esac
