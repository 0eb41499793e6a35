#!/usr/bin/env bash
# Each layer includes only its own headers and those of the layers below it: forms runtime
# (toolkit), shell, screens (calculators, funds, networth, windows, guide), program (app).
# The layer link checks catch calls upwards; this catches a header-only use as well. The
# runtime's private header (toolkit/detail/) is for the runtime's own files alone.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
report() {  # report TITLE LINES
    [ -n "$2" ] || return 0
    echo "$1"
    echo "$2"
    status=1
}
check() {  # check FOLDER ALLOWED-INCLUDE-PATTERN
    local files
    files=$(find "$1" -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null)
    [ -n "$files" ] || return 0
    report "Includes from a layer above:" \
        "$(grep -nE '^#include "' $files | grep -vE "#include \"($2)" || true)"
}
check toolkit 'toolkit/'
check toolkit/detail 'toolkit/'
check shell 'shell/|toolkit/'
screens='calculators/|funds/|networth/|windows/|guide/'
for folder in calculators funds networth windows guide; do
    check "$folder" "shell/|toolkit/|$screens"
done
outside=$(find . -path ./toolkit -prune -o -path './build*' -prune -o -path ./.git -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print)
report "Includes of the runtime's private header outside toolkit/:" \
    "$(grep -nE '^#include "toolkit/detail/' $outside || true)"
exit $status
