#!/usr/bin/env bash
# Installs what is missing, builds the program and the installer launcher, and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALD_TESTS=OFF
cmake --build "$top/build/release" --target QM740C_KALD kald_install
exec "$top/build/release/app/QM740C_KALD" "$@"
