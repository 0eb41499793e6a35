#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh DIR [extra cmake options]
# [--target NAME...] (everything unless targets are named).
set -euo pipefail
if [ $# -eq 0 ] || [ -z "$1" ] || [ "${1#-}" != "$1" ]; then
    echo "usage: scripts/build.sh DIR [cmake options] [--target NAME...]" >&2
    echo "  configures DIR (Ninja) and builds it: everything, or only the targets named" >&2
    echo "  example: scripts/build.sh build --target thrivane_tests" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
dir=$1; shift
options=() targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--target" ]; then
    targets+=(--target "$2"); shift 2
  else
    options+=("$1"); shift
  fi
done
cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
