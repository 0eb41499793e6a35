#!/usr/bin/env bash
# Builds the Debian package: scripts/package.sh DIR writes thrivane_VERSION_ARCH.deb into DIR and
# prints its path. A Release build of the program alone in build-package, installed under /usr,
# with Debian's hardening flags; CPack strips it and dpkg-shlibdeps works out Depends.
set -euo pipefail
if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: scripts/package.sh DIR" >&2
  echo "  builds the Debian package thrivane_VERSION_ARCH.deb into DIR and prints its path" >&2
  exit 2
fi
mkdir -p "$1"
out=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
# dpkg-shlibdeps (dpkg-dev) and file are what CPack's Debian generator calls.
scripts/setup.sh dpkg-dev file
umask 022
dir=${PACKAGE_BUILD_DIR:-build-package}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The program is stripped, so debug information would only cost build time.
export DEB_CXXFLAGS_MAINT_STRIP=-g
scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DTHRIVANE_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" --target thrivane
rm -f "$dir"/thrivane_*.deb
(cd "$dir" && cpack -G DEB >cpack.log 2>&1) || { cat "$dir/cpack.log" >&2; exit 1; }
deb=$(ls "$dir"/thrivane_*.deb)
mv "$deb" "$out/"
echo "$out/$(basename "$deb")"
