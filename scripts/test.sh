#!/usr/bin/env bash
# Sets up, builds and runs every test; with --sanitize, in a build with ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir=build
opts=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  opts=(-DTHRIVANE_SANITIZE=ON -DTHRIVANE_BENCH=OFF)
fi
[ -n "${CI:-}" ] && opts+=(-DTHRIVANE_WERROR=ON)
scripts/build.sh "$dir" "${opts[@]}"
cd "$dir"
ctest --output-on-failure --no-tests=error -j "$(nproc)"
