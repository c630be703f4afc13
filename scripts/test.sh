#!/usr/bin/env bash
# Builds Vokaro with AddressSanitizer and UBSan, warnings as errors, and runs
# every test; any failure or sanitizer report makes it exit non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DVOKARO_SANITIZE=ON -DVOKARO_WERROR=ON -DBUILD_TESTING=ON -DCMAKE_UNITY_BUILD=ON
cmake --build "$root/build/test"
cd "$root/build/test"
ctest --output-on-failure -j"$(nproc)"
# The Debian package, from a release build without sanitizers, through lintian.
"$root/scripts/package.sh"
