#!/usr/bin/env bash
# Starts the program with configuration and data folders of its own, lets it close its main
# window after the start screen, and checks the exit code, the rewritten settings file in the
# configuration folder and that nothing was written beside the program file.
set -euo pipefail
program=$1
folder=$(mktemp -d "${TMPDIR:-/tmp}/kald-smoke-XXXXXX")
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/bin"
cp "$program" "$folder/bin/QM740C_KALD"
export XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data"
settings="$XDG_CONFIG_HOME/qm740c-kald"
mkdir -p "$settings"
printf '[COM]\nport=/dev/ttyUSB0\n[Misc]\nlog=Frequent\n' > "$settings/QM740C_KALD.INI"
status=0
KALD_SMOKE_CLOSE_MS=2500 timeout 90 "$folder/bin/QM740C_KALD" || status=$?
if [[ $status -ne 0 ]]; then
  echo "program ended with exit code $status" >&2
  exit 1
fi
grep -q '^port=/dev/ttyUSB0' "$settings/QM740C_KALD.INI"
grep -q '^F100=(' "$settings/QM740C_KALD.INI"
grep -q '^log=Frequent' "$settings/QM740C_KALD.INI"
test -f "$settings/KALD.log"
test -d "$XDG_DATA_HOME/qm740c-kald"
if [[ $(ls "$folder/bin") != QM740C_KALD ]]; then
  echo "the program wrote beside its program file: $(ls "$folder/bin")" >&2
  exit 1
fi
echo "started and closed cleanly"
