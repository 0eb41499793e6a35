#!/usr/bin/env bash
# Checks that every C++ file of the tree is in the format of the root's .clang-format; names the
# files that are not (`clang-format -i FILE` mends one).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
unformatted=()
while IFS= read -r -d '' file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not in the tree's format (clang-format -i mends them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "format: every C++ file in the tree's format"
