#!/usr/bin/env bash
# Checks the tree against its house rules: every C++ file as .clang-format
# lays it out, every name as .clang-tidy's naming rule has it, and the
# subjects of the commits as CONTRIBUTING.md has them.
#   scripts/checkstyle.sh format          the layout only (a second or two)
#   scripts/checkstyle.sh naming BUILD    the names, from BUILD's compile_commands.json
#   scripts/checkstyle.sh commits         the commits since the rule came
# Exits non-zero on the first rule broken, naming the file and line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

check_format() {
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

# The last commit before CONTRIBUTING.md's rule; those after it follow it.
commits_base=edafabef0d07b4801d66323157f2e5d64ffb8bdc
check_commits() {
    if ! git cat-file -e "$commits_base^{commit}" 2>/dev/null; then
        echo "checkstyle: commit $commits_base is not in this clone (a shallow one?): commit subjects not checked" >&2
        return 0
    fi
    local failed=0 hash subject second
    for hash in $(git rev-list "$commits_base..HEAD"); do
        subject=$(git log -1 --format=%s "$hash")
        second=$(git log -1 --format=%B "$hash" | sed -n 2p)
        if [ ${#subject} -gt 72 ]; then
            echo "checkstyle: commit ${hash:0:7}'s subject has ${#subject} characters, 72 at most: $subject" >&2
            failed=1
        elif [ -z "$subject" ] || [ -n "$second" ]; then
            echo "checkstyle: commit ${hash:0:7} wants a one-line subject, then a blank line before its body" >&2
            failed=1
        fi
    done
    return $failed
}

check_naming() {
    local build=$1
    [ -f "$build/compile_commands.json" ] || { echo "checkstyle: no $build/compile_commands.json" >&2; exit 2; }
    mkdir -p "$build/naming"
    # The names of the first version are one list, written for private and
    # for public members.
    [ "$(grep -o 'PrivateMemberIgnoredRegexp, value: .*' .clang-tidy | cut -d: -f2-)" = \
      "$(grep -o 'PublicMemberIgnoredRegexp, value: .*' .clang-tidy | cut -d: -f2-)" ] || {
        echo "checkstyle: .clang-tidy's private and public lists of the first version's names differ" >&2
        exit 1
    }
    naming_database "$build"
    naming_plant "$build"
    run-clang-tidy -quiet -p "$build/naming" -j "$(nproc)" >"$build/naming/naming.log" 2>&1 || {
        sed "s/\x1b\[[0-9;]*m//g" "$build/naming/naming.log" | grep -E "(error|warning):" | sort -u >&2
        echo "checkstyle: names break the rule in .clang-tidy (all of it in $build/naming/naming.log)" >&2
        exit 1
    }
}

# BUILD/naming/compile_commands.json: one entry per source file of ours. A
# unity build lists its unity_*.cxx batches, where clang-tidy would take
# every file but the batch for a header; each file they include gets the
# batch's command instead. Qt's generated code is left out, and so are the
# flags of GCC's precompiled headers, which clang cannot read. Fails when a
# C++ file of the tree is compiled by no target, so is never checked.
naming_database() {
    git ls-files -z '*.cpp' >"$1/naming/tracked"
    python3 - "$1" "$root" <<'PY'
import json, os, re, shlex, sys
build, root = sys.argv[1:]
kept = {}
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
    files = [entry["file"]]
    if re.search(r"/Unity/unity_[^/]*\.cxx$", entry["file"]):
        files = re.findall(r'^#include "([^"]+)"', open(entry["file"]).read(), re.M)
    for file in files:
        command = [file if word == entry["file"] else word for word in out]
        kept.setdefault(file, dict(entry, file=file, command=shlex.join(command)))
json.dump(list(kept.values()), open(f"{build}/naming/compile_commands.json", "w"), indent=1)
tracked = open(f"{build}/naming/tracked").read().split("\0")
unseen = [f for f in tracked if f and os.path.join(root, f) not in kept]
if unseen:
    sys.exit("checkstyle: no target of this build compiles, so no check sees: " + " ".join(unseen))
PY
}

# The check itself must see a bad name in a new source file and in a header
# it includes: a file planted beside the sources, with i18n's command.
naming_plant() {
    plant=$(mktemp -d "$root/.naming-plant.XXXXXX")
    trap 'rm -rf "$plant"' EXIT
    printf '#pragma once\nint planted_header_name();\n' >"$plant/planted.h"
    printf '#include "planted.h"\nint planted_source_name() { return planted_header_name(); }\n' >"$plant/planted.cpp"
    python3 - "$1/naming/compile_commands.json" "$root/i18n/language.cpp" "$plant/planted.cpp" <<'PY'
import json, os, sys
database, model, plant = sys.argv[1:]
entry = next(e for e in json.load(open(database)) if e["file"] == model)
entry = dict(entry, file=plant, command=entry["command"].replace(model, plant))
json.dump([entry], open(os.path.join(os.path.dirname(plant), "compile_commands.json"), "w"))
PY
    local said
    said=$(clang-tidy -quiet -p "$plant" "$plant/planted.cpp" 2>&1 || true)
    rm -rf "$plant"
    if ! grep -q planted_source_name <<<"$said" || ! grep -q planted_header_name <<<"$said"; then
        echo "checkstyle: the naming check misses a bad name planted in a new file or its header:" >&2
        echo "$said" >&2
        exit 1
    fi
}

case "${1:-}" in
format) check_format ;;
naming) check_naming "${2:?the build folder}" ;;
commits) check_commits ;;
*)
    echo "usage: $0 format | naming BUILD | commits" >&2
    exit 2
    ;;
esac
