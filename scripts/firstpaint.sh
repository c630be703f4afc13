#!/usr/bin/env bash
# The memory of Vokaro at the first paint of its main window against a bare
# Qt window's, both from an optimised build, on a real X server (Xvfb):
# scripts/firstpaint.sh [runs]   (default 9; the median of each is shown)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-9}
"$root/scripts/deps.sh"
build="$root/build/release"
cmake --preset release -S "$root" >/dev/null
cmake --build "$build" --target bench_firstpaint bench_firstpaint_bare
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    set -euo pipefail
    cd "$1"
    for ((i = 0; i < $3; ++i)); do
        echo "bare $("$2/bench/bench_firstpaint_bare" | tr "\n" " ")"
        echo "vokaro $("$2/bench/bench_firstpaint" --data "$1/data" | tr "\n" " ")"
    done' - "$root" "$build" "$runs" |
    awk '{ rss[$1] = rss[$1] " " $4; pss[$1] = pss[$1] " " $7 }
         function median(list,   a, n, i, j, t) {
             n = split(list, a, " ")
             for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
             return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
         }
         END {
             br = median(rss["bare"]); bp = median(pss["bare"]); vr = median(rss["vokaro"]); vp = median(pss["vokaro"])
             printf "bare Qt window: peak RSS %d KiB, PSS %d KiB\n", br, bp
             printf "Vokaro:         peak RSS %d KiB, PSS %d KiB\n", vr, vp
             printf "Vokaro / bare:  peak RSS %.3fx, PSS %.3fx\n", vr / br, vp / bp
         }'
