#!/usr/bin/env bash
# The memory and time of Vokaro at the first paint of its main window
# against a bare Qt window's and against the floor, a plain window with the
# same kinds of controls, all from an optimised build, on a real X server
# (Xvfb): scripts/firstpaint.sh [runs]   (default 9; medians are shown)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-9}
"$root/scripts/deps.sh"
build="$root/build/release"
cmake --preset release -S "$root" >/dev/null
cmake --build "$build" --target bench_firstpaint bench_firstpaint_bare bench_firstpaint_floor
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# In turns, so that a busy moment of the machine falls on all three alike.
HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    set -euo pipefail
    cd "$1"
    for ((i = 0; i < $3; ++i)); do
        echo "bare $(FIRSTPAINT_T0=$EPOCHREALTIME "$2/bench/bench_firstpaint_bare" | tr "\n" " ")"
        echo "floor $(FIRSTPAINT_T0=$EPOCHREALTIME "$2/bench/bench_firstpaint_floor" | tr "\n" " ")"
        echo "vokaro $(FIRSTPAINT_T0=$EPOCHREALTIME "$2/bench/bench_firstpaint" --data "$1/data" | tr "\n" " ")"
    done' - "$root" "$build" "$runs" |
    awk '{ rss[$1] = rss[$1] " " $4; pss[$1] = pss[$1] " " $7; ms[$1] = ms[$1] " " $11 }
         function median(list,   a, n, i, j, t) {
             n = split(list, a, " ")
             for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
             return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
         }
         END {
             for (k in rss) { r[k] = median(rss[k]); p[k] = median(pss[k]); t[k] = median(ms[k]) }
             printf "bare Qt window:  peak RSS %d KiB, PSS %d KiB, first paint %.1f ms\n", r["bare"], p["bare"], t["bare"]
             printf "floor window:    peak RSS %d KiB, PSS %d KiB, first paint %.1f ms\n", r["floor"], p["floor"], t["floor"]
             printf "Vokaro:          peak RSS %d KiB, PSS %d KiB, first paint %.1f ms\n", r["vokaro"], p["vokaro"], t["vokaro"]
             printf "Vokaro / bare:   peak RSS %.3fx, PSS %.3fx\n", r["vokaro"] / r["bare"], p["vokaro"] / p["bare"]
             printf "Vokaro / floor:  peak RSS %.3fx, PSS %.3fx, first paint %.3fx\n", r["vokaro"] / r["floor"], p["vokaro"] / p["floor"], t["vokaro"] / t["floor"]
         }'
