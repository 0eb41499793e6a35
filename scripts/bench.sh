#!/usr/bin/env bash
# Builds the benchmarks in a Release build and runs them: scripts/bench.sh [benchmark options]
# (for example --benchmark_filter=Calculate). BENCH_BUILD_DIR picks the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir=${BENCH_BUILD_DIR:-build-bench}
scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Release -DTHRIVANE_BENCH=ON
"$dir/thrivane_bench" --benchmark_min_time=0.2 "$@"
