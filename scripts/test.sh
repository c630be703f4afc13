#!/usr/bin/env bash
# Builds Vokaro with AddressSanitizer and UBSan, warnings as errors, and runs
# every test; any failure or sanitizer report makes it exit non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cd "$root"
# The ci preset: the dev build (CMakePresets.json) in unity batches.
cmake --preset ci
cmake --build --preset ci
ctest --preset ci -j"$(nproc)"
# The Debian package, from a release build without sanitizers, through lintian.
"$root/scripts/package.sh"
