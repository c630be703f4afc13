#!/usr/bin/env bash
# Builds the benchmarks optimised, without sanitizers, and runs them:
# scripts/bench.sh [bench_readverbs|bench_helpwindow ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(bench_readverbs bench_helpwindow)
"$root/scripts/deps.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"
for target in "${targets[@]}"; do
    "$build/bench/$target"
done
