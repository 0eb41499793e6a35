#!/usr/bin/env bash
# Sets up, builds and runs every test; with --sanitize, in a build with ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir=build
opts=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  # -g1 keeps the line tables the sanitizers' stack traces are made of (inlined frames included)
  # and drops the rest of the debug information, about a fifth of this step's time.
  opts=(-DTHRIVANE_SANITIZE=ON -DTHRIVANE_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi
[ -n "${CI:-}" ] && opts+=(-DTHRIVANE_WERROR=ON)
scripts/build.sh "$dir" "${opts[@]}"
cd "$dir"
ctest --output-on-failure --no-tests=error -j "$(nproc)"
