#!/usr/bin/env bash
# Builds the benchmarks optimised, without sanitizers, and runs them: every
# program in bench/, or only the ones named: scripts/bench.sh [bench_NAME ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in "$root"/bench/bench_*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi
# The start-up figures of bench_record read the bundled verb files.
export VOKARO_DATA_DIR=${VOKARO_DATA_DIR:-$root/data}
"$root/scripts/deps.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"
for target in "${targets[@]}"; do
    "$build/bench/$target"
done
