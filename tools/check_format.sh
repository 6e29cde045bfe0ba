#!/usr/bin/env bash
# Fails when a tracked C++ file is not laid out as .clang-format says, naming each such file
# (`clang-format --dry-run FILE` shows the places, `clang-format -i FILE` mends them).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing (tools/deps.sh installs it)" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
off=0
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "off format: $f" >&2
    off=$((off + 1))
  fi
done
if [ "$off" -gt 0 ]; then
  echo "$off of ${#files[@]} C++ files are off format" >&2
  exit 1
fi
