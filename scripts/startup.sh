#!/usr/bin/env bash
# Rough start-up time (process start to the first menu frame in an 80 x 25 tmux pane) and the
# peak memory of the running program: scripts/startup.sh BINARY
set -euo pipefail
binary=$(realpath "$1")
sock=thrivane-startup-$$
work=$(mktemp -d)
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
tmux -L "$sock" new-session -d -x 80 -y 25 -c "$work" "sleep 30"
start=$(date +%s%N)
tmux -L "$sock" respawn-pane -k -t 0 "/usr/bin/time -v -o $work/time.txt $binary"
until tmux -L "$sock" capture-pane -p -t 0 | grep -q "Exit Program"; do
  [ $(( $(date +%s%N) - start )) -gt 10000000000 ] && { echo "no menu after 10 s" >&2; exit 1; }
  sleep 0.001
done
shown=$(date +%s%N)
echo "start-up to the first menu frame: $(( (shown - start) / 1000000 )) ms (target 20 ms)"
# Walk a few screens so the peak covers more than the menu, then leave by Exit Program.
for keys in "M-c" "Escape" "M-x"; do tmux -L "$sock" send-keys -t 0 "$keys"; sleep 0.3; done
tmux -L "$sock" send-keys -t 0 M-x
for _ in $(seq 50); do [ -s "$work/time.txt" ] && break; sleep 0.1; done
echo "peak memory: $(awk -F: '/Maximum resident/ {gsub(/ /, "", $2); print $2}' "$work/time.txt") kB (target 8192 kB)"
