#!/usr/bin/env bash
# Starts the program from a folder of its own (its settings file goes there), lets it close its
# main window after the start screen, and checks the exit code and the rewritten settings file.
set -euo pipefail
program=$1
folder=$(mktemp -d "${TMPDIR:-/tmp}/kald-smoke-XXXXXX")
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/QM740C_KALD"
printf '[COM]\nport=/dev/ttyUSB0\n[Misc]\nlog=Frequent\n' > "$folder/QM740C_KALD.INI"
status=0
KALD_SMOKE_CLOSE_MS=2500 timeout 90 "$folder/QM740C_KALD" || status=$?
if [[ $status -ne 0 ]]; then
  echo "program ended with exit code $status" >&2
  exit 1
fi
grep -q '^port=/dev/ttyUSB0' "$folder/QM740C_KALD.INI"
grep -q '^F100=(' "$folder/QM740C_KALD.INI"
grep -q '^log=Frequent' "$folder/QM740C_KALD.INI"
test -f "$folder/KALD.log"
echo "started and closed cleanly"
