#!/usr/bin/env bash
# Runs Vokaro under the Orca screen reader in a private session and checks
# what Orca says; SPEECH=FILE keeps the speech log. A learner's own Orca is
# left alone (see tests/screenreader.py).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake --preset dev >/dev/null
cmake --build --preset dev --target vokaro
exec python3 "$root/tests/screenreader.py" --vokaro "$root/build/dev/app/vokaro" --data "$root/data" \
    ${SPEECH:+--log "$SPEECH"}
