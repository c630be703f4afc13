#!/usr/bin/env bash
# Checks the layout of every C++ file and the subjects of new commits, builds
# Vokaro with AddressSanitizer and UBSan, warnings as errors, runs every
# test, runs them again in a build without sanitizers, checks every name,
# and builds and checks the Debian package; any failure or sanitizer report
# makes it exit non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cd "$root"
scripts/checkstyle.sh format
scripts/checkstyle.sh commits
# The ci preset: the dev build (CMakePresets.json) in unity batches.
cmake --preset ci
cmake --build --preset ci
ctest --preset ci -j"$(nproc)"
# The tests once more without sanitizers, whose timing hides some races, and
# through CMake's default generator, which a plain `cmake -B` gets.
cmake --preset plain
cmake --build --preset plain -j"$(nproc)"
ctest --preset plain -j"$(nproc)"
# After the tests, so that they do not share the machine with it.
scripts/checkstyle.sh naming build/test
# The Debian package, from a release build without sanitizers, through lintian.
"$root/scripts/package.sh"
