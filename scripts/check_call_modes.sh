#!/usr/bin/env bash
# Screens that still hand requests over through CallMode do so by named values only: a bare
# number set on one side and compared on the other fails silently when the two drift apart.
# This names every line of the program's sources (or of the folders given) that assigns or
# compares a CallMode with a bare number (a choice of two included), or that answers a switch
# on one with a bare case.
set -euo pipefail
cd "$(dirname "$0")/.."
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(toolkit shell calculators funds networth windows guide app)
files=$(find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
[ -n "$files" ] || exit 0
mode='[A-Za-z_.>()-]*[cC]allMode\b'
assigned="$mode\s*=\s*[^=;][^;]*"  # an assignment, whose value may be a choice of two
# shellcheck disable=SC2086
found=$(grep -nHE "$mode\s*(==|!=|=)\s*-?[0-9]|[0-9]\s*(==|!=)\s*$mode|$assigned\?\s*-?[0-9]|$assigned:\s*-?[0-9]+\s*;" $files |
    grep -vE ":\s*int\s+$mode\s*=" || true)  # a member's start value is no hand-over
# shellcheck disable=SC2086
cases=$(awk '
    FNR == 1 { inSwitch = 0 }
    /switch *\(.*[cC]allMode/ { inSwitch = 1; match($0, /^ */); indent = RLENGTH; next }
    inSwitch && /^ *} *$/ { match($0, /^ */); if (RLENGTH == indent) inSwitch = 0 }
    inSwitch && /case +-?[0-9]/ { print FILENAME ":" FNR ":" $0 }
' $files)
found=$(printf '%s\n%s\n' "$found" "$cases" | sed '/^$/d')
if [ -n "$found" ]; then
    echo "CallMode set or compared with a bare number (name the value beside the screen that reads it):"
    echo "$found"
    exit 1
fi
