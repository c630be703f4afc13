#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan, and
# runs each for SECONDS (60 by default): every fuzz_*.cpp in fuzz/, or only
# the targets named after it. Each starts from the seed corpus in
# fuzz/corpus; what it finds new is kept in build/fuzz/corpus, a crashing
# input in build/fuzz/crashes. A failing target does not stop the others;
# the results of all are listed at the end, and any failure makes the exit
# status 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in "$root"/fuzz/fuzz_*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

"$root/scripts/deps.sh" fuzz
build="$root/build/fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVOKARO_FUZZ=ON -DBUILD_TESTING=OFF -DVOKARO_PCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

mkdir -p "$build/crashes" "$build/logs"
results=()
failed=0
for target in "${targets[@]}"; do
    seeds="$root/fuzz/corpus/${target#fuzz_}"
    log="$build/logs/$target.log"
    mkdir -p "$build/corpus/$target"
    echo "== $target, $seconds s"
    status=0
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=16384 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" "$build/corpus/$target" "$seeds" 2>&1 | tee "$log" ||
        status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    [ -n "$runs" ] || runs=$(grep -o '^#[0-9]*' "$log" | tail -n 1 | tr -d '#' || true)
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 || true)
    corpus=$(find "$build/corpus/$target" -type f | wc -l)
    if [ "$status" -eq 0 ]; then
        results+=("$target: ok, ${runs:-?} runs, ${coverage:-cov: ?}, $corpus inputs kept")
    else
        failed=1
        crash=$(sed -n 's/.*Test unit written to //p' "$log" | tail -n 1)
        results+=("$target: FAILED (exit $status) after ${runs:-?} runs${crash:+, input in $crash}; log in $log")
    fi
done

echo "== Results"
printf '%s\n' "${results[@]}"
exit "$failed"
