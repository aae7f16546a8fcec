#!/usr/bin/env bash
# Installs those packages of config/packages.txt that this machine lacks.
set -euo pipefail
list=$(dirname "$0")/../config/packages.txt

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "Varnex installs its packages on Debian 12 only. Install the equivalents of" >&2
  echo "config/packages.txt yourself, then run make with SKIP_INSTALL=1." >&2
  exit 1
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
mapfile -t missing < <(grep -vE '^(#|$)' "$list" | grep -vxF "$installed" || true)
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
