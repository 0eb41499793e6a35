#!/usr/bin/env bash
# Each layer includes only its own headers and those of the layers below it: forms runtime
# (shell/toolkit), shell, screens (calculators, funds, networth, windows, guide), program (app).
# The layer link checks catch calls upwards; this catches a header-only use as well.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
check() {  # check FOLDER-PATTERN ALLOWED-INCLUDE-PATTERN
    local files
    files=$(find $1 -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null)
    [ -n "$files" ] || return 0
    local bad
    bad=$(grep -nE '^#include "' $files | grep -vE "#include \"($2)" || true)
    if [ -n "$bad" ]; then
        echo "Includes from a layer above:"
        echo "$bad"
        status=1
    fi
}
check shell/toolkit 'shell/toolkit/'
check shell 'shell/'
screens='calculators/|funds/|networth/|windows/|guide/'
for folder in calculators funds networth windows guide; do
    check "$folder" "shell/|$screens"
done
exit $status
