#!/usr/bin/env bash
# Sets up, builds the program alone (no tests or benchmarks) and starts it in this terminal
# (80 x 25 or larger), in the folder it was run from: files are saved and exported there and
# the file chooser opens there.
set -euo pipefail
here=$PWD
checkout=$(cd "$(dirname "$0")/.." && pwd)
cd "$checkout"
scripts/setup.sh
scripts/build.sh build --target thrivane
cd "$here"
exec "$checkout/build/thrivane"
