#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Thrivane need, when any is missing:
# scripts/setup.sh [PACKAGE...] (the packages named are wanted as well, as the packaging scripts'
# tools are).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libncurses-dev googletest libgtest-dev libbenchmark-dev tmux clang clang-format libclang-rt-14-dev libhpdf-dev libpaper-dev poppler-utils "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Thrivane needs these Debian packages. Run this once, then try again:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
