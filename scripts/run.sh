#!/usr/bin/env bash
# Builds Vokaro and starts it on the bundled verb files in data/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/run" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DCMAKE_UNITY_BUILD=ON
cmake --build "$root/build/run"
# The program reads its files from the current folder.
cd "$root/data"
exec "$root/build/run/app/vokaro"
