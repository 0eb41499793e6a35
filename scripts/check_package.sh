#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it: its name and version, its exact
# file list with owners and modes, the installed data beside the tree's, a stripped program that
# runs, Depends worked out from the libraries it links (ncurses, libharu, libpaper and the C
# library with its lowest version), and no lintian error or warning.
# scripts/check_package.sh [DEB] checks a package already built instead.
set -euo pipefail
# A package named on the command line is found from where the script was run.
[ $# -gt 0 ] && set -- "$(realpath "$1")"
cd "$(dirname "$0")/.."
scripts/setup.sh lintian dpkg-dev file
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ $# -gt 0 ]; then
  deb=$1
else
  scripts/package.sh "$work" >"$work/package.log" 2>&1 || { cat "$work/package.log" >&2; exit 1; }
  deb=$(tail -n 1 "$work/package.log")
fi
failed=0
fail() { echo "package: $*" >&2; failed=1; }

version=$(sed -n 's/^project(thrivane VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
expected_name=thrivane_${version}_$(dpkg --print-architecture).deb
[ "$(basename "$deb")" = "$expected_name" ] || fail "named $(basename "$deb"), not $expected_name"
[ "$(dpkg-deb -f "$deb" Package)" = thrivane ] || fail "Package is not thrivane"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"

# Every file, with its mode and owner; directories are 0755 root/root.
expected="-rwxr-xr-x root/root ./usr/bin/thrivane
-rw-r--r-- root/root ./usr/share/doc/thrivane/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/thrivane/copyright
-rw-r--r-- root/root ./usr/share/man/man1/thrivane.1.gz
-rw-r--r-- root/root ./usr/share/thrivane/Dtaimprt.CSV
-rw-r--r-- root/root ./usr/share/thrivane/Dtasampl.TVS
-rw-r--r-- root/root ./usr/share/thrivane/GILDMORD.GDE
-rw-r--r-- root/root ./usr/share/thrivane/Netsampl.TVN
-rw-r--r-- root/root ./usr/share/thrivane/THVHOWTO.GDE"
listing=$(dpkg-deb -c "$deb")
actual=$(awk '$1 !~ /^d/ { print $1, $2, $6 }' <<<"$listing" | sort -k 3)
if [ "$actual" != "$expected" ]; then
  fail "file list differs from the expected one:"
  diff <(echo "$expected") <(echo "$actual") >&2 || true
fi
awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root") { print "package: directory", $6, $1, $2 }' \
  <<<"$listing" | grep . >&2 && failed=1

dpkg-deb -x "$deb" "$work/root"
for f in data/*; do
  cmp -s "$f" "$work/root/usr/share/thrivane/$(basename "$f")" || fail "$f differs from the packaged one"
done
file "$work/root/usr/bin/thrivane" | grep -q ', stripped' || fail "the program is not stripped"
packaged_version=$("$work/root/usr/bin/thrivane" --version 2>&1) || true
[ "$packaged_version" = "thrivane $version" ] ||
  fail "the packaged program's --version says \"$packaged_version\", not \"thrivane $version\""
gzip -t "$work/root/usr/share/man/man1/thrivane.1.gz" || fail "the manual page is not gzip"
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$work/root/usr/share/man/man1/thrivane.1.gz" 2>&1 >/dev/null | grep . >&2 && failed=1
fi

depends=$(dpkg-deb -f "$deb" Depends)
# libc6 with a lowest version is what dpkg-shlibdeps writes and a list kept by hand would lack.
for library in 'libncursesw[0-9]+' 'libhpdf-[0-9.]+' 'libpaper[0-9]+' 'libc6 \(>= [0-9.]+\)'; do
  grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends ($depends) names no $library"
done

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
  fail "lintian reports errors or warnings:"
  cat "$work/lintian.log" >&2
}
[ "$failed" -eq 0 ] && echo "package: $(basename "$deb") holds what it should; Depends: $depends"
exit "$failed"
