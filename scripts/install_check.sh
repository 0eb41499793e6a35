#!/usr/bin/env bash
# Installs a built tree into a fresh temporary prefix and checks that every file is in place:
# scripts/install_check.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
missing=0
for f in bin/thrivane share/thrivane/GILDMORD.GDE share/thrivane/THVHOWTO.GDE \
         share/thrivane/Dtasampl.TVS share/thrivane/Netsampl.TVN share/man/man1/thrivane.1.gz \
         share/doc/thrivane/copyright share/doc/thrivane/changelog.gz; do
  if [ ! -s "$prefix/$f" ]; then
    echo "install: $f is missing" >&2
    missing=1
  fi
done
[ -x "$prefix/bin/thrivane" ] || { echo "install: bin/thrivane is not executable" >&2; missing=1; }
for f in data/*; do
  cmp -s "$f" "$prefix/share/thrivane/$(basename "$f")" || { echo "install: $f differs" >&2; missing=1; }
done
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$prefix/share/man/man1/thrivane.1.gz" 2>&1 >/dev/null | grep . && missing=1
fi
[ "$missing" -eq 0 ] && echo "install: every file in place under a temporary prefix"
exit "$missing"
