#!/usr/bin/env bash
# Sets up, builds the program alone (no tests or benchmarks) and starts it in this terminal
# (80 x 25 or larger).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build --target thrivane
exec build/thrivane
