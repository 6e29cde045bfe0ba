#!/usr/bin/env bash
# Prints how many compilers to run at once: $JOBS when set, otherwise as many as the available
# memory holds at the given megabytes each (a compiler killed for want of memory fails the
# build), never fewer than one and never more than there are cores.
#   tools/jobs.sh MEGABYTES_PER_COMPILE
set -euo pipefail
per_mb=${1:?megabytes per compile}
cores=$(nproc)
if [ -n "${JOBS:-}" ]; then
  if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number above 0, not '$JOBS'" >&2
    exit 1
  fi
  echo "$JOBS"
  exit 0
fi
avail_kb=$(awk '/^MemAvailable:/ { print $2; exit }' /proc/meminfo 2>/dev/null || true)
jobs=$cores
if [ -n "$avail_kb" ]; then
  jobs=$(( avail_kb / (per_mb * 1024) ))
  [ "$jobs" -gt "$cores" ] && jobs=$cores
fi
[ "$jobs" -lt 1 ] && jobs=1
echo "$jobs"
