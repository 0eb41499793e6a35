#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each from its seed corpus for a fixed time:
# scripts/fuzz.sh [seconds per target, default 20]. Any crash, leak or sanitizer report fails.
# Targets run two at a time (FUZZ_JOBS sets how many).
# New inputs go to a scratch folder; an input that found a fault is left as crash-*/leak-*
# in build-fuzz/findings/<target>/ to be added to fuzz/corpus/<target>/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
seconds=${1:-20}
dir=${FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DTHRIVANE_FUZZ=ON -DTHRIVANE_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target fuzzers -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each target is one process: two side by side take half the wall time on a 2-core machine, and
# each still gets its full time.
jobs=${FUZZ_JOBS:-2}
run_target() {
  local target=$1 seeds=fuzz/corpus/$1 scratch=$dir/corpus/$1 findings=$dir/findings/$1
  mkdir -p "$scratch" "$findings"
  local status=0
  "$dir/$target" "$scratch" "$seeds" -max_total_time="$seconds" -error_exitcode=77 \
    -timeout=10 -rss_limit_mb=2048 -detect_leaks=1 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$dir/$target.log" 2>&1 || status=$?
  echo "$status" >"$dir/$target.status"
}
targets=()
for src in fuzz/*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  rm -f "$dir/$target.status"
  echo "== $target: ${seconds}s from $(ls "fuzz/corpus/$target" 2>/dev/null | wc -l) seeds"
  run_target "$target" &
done
wait
failed=()
for target in "${targets[@]}"; do
  echo "== $target"
  if [ "$(cat "$dir/$target.status" 2>/dev/null)" != 0 ]; then
    failed+=("$target")
    tail -n 40 "$dir/$target.log"
  fi
  grep -E '^(stat::number_of_executed_units|Done )' "$dir/$target.log" || true
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $dir/findings/)" >&2
  exit 1
fi
echo "fuzzing: every target ran ${seconds}s clean"
