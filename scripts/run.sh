#!/usr/bin/env bash
# Sets up, builds and starts Thrivane in this terminal (80 x 25 or larger).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/thrivane
