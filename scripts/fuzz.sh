#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan, and
# runs each for SECONDS (60 by default), or only the targets named after it.
# Each starts from the seed corpus in fuzz/corpus; what it finds new is kept
# in build/fuzz/corpus, a crashing input in build/fuzz/crashes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_readverbs fuzz_strtoint fuzz_helptext)

"$root/scripts/deps.sh" fuzz
build="$root/build/fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVOKARO_FUZZ=ON -DBUILD_TESTING=OFF -DVOKARO_PCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

mkdir -p "$build/crashes"
for target in "${targets[@]}"; do
    seeds="$root/fuzz/corpus/${target#fuzz_}"
    mkdir -p "$build/corpus/$target"
    echo "== $target, $seconds s"
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=16384 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" "$build/corpus/$target" "$seeds"
done
