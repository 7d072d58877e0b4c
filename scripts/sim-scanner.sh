#!/usr/bin/env bash
# Installs what is missing, builds the simulated QM740C (only it, in the test build) and starts
# it on a pseudo-terminal; its arguments go to the simulator (for example --latency 5).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALD_WERROR=ON >/dev/null
cmake --build "$top/build/test" --target sim_scanner
exec "$top/build/test/tests/support/sim_scanner" "$@"
