#!/usr/bin/env bash
# Installs the Debian packages Orvalin builds and tests with, only those still missing,
# so that a machine that has them all is left alone and starts quickly.
set -euo pipefail
need=(cmake g++ make qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev clang-format fonts-dejavu-core fonts-liberation fonts-liberation2 fonts-wine)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}" >&2
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
