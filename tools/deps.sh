#!/usr/bin/env bash
# Installs the Debian packages Orvalin needs, only those still missing, so that a machine that has
# them all is left alone and starts quickly.
#   tools/deps.sh run   to build Orvalin and see it with its classic face (./run)
#   tools/deps.sh       ... and to test, benchmark and fuzz it, with gcc and with clang (./test)
set -euo pipefail
need=(cmake g++ make qt6-base-dev fonts-wine fonts-liberation)
case "${1:-all}" in
  run) ;;
  all)
    # clang builds the sanitizer build and the fuzz targets; libclang-rt-14-dev has its
    # sanitizer and libFuzzer runtimes.
    need+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format fonts-dejavu-core
      fonts-liberation2)
    ;;
  *)
    echo "usage: tools/deps.sh [run]" >&2
    exit 2
    ;;
esac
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
