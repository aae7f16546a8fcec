#!/usr/bin/env bash
# Remakes the pictures of the README from the scripts in docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
drive=build/${PRESET:-dev}/bin/varnex-drive
for script in docs/screenshots/*.drive; do
  echo "${script}"
  "${drive}" --seed 1 "${script}" >/dev/null
done
