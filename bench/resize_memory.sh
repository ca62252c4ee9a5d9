#!/usr/bin/env bash
# Resident memory of a windowed game before and after N window resizes, twice (a cache that
# keeps what each size needed would grow on; one that gives it back stays level).
# Usage: xvfb-run -a -s "-screen 0 1920x1200x24" bench/resize_memory.sh PILKO [N]   (needs xdotool)
set -euo pipefail
pilko="$1"
n="${2:-1000}"
data="$(mktemp -d)"
SDL_AUDIODRIVER=dummy "$pilko" --windowed 1024x768 --data-dir "$data" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$data"' EXIT
sleep 8  # the front page up
window=$(xdotool search --pid "$pid" | head -1)
rss() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status"; }
resize() {
  for ((i = 0; i < n; i++)); do
    xdotool windowsize "$window" $((800 + (i * 37) % 800)) $((600 + (i * 53) % 500))
    ((i % 50 == 0)) && sleep 0.05
  done
  sleep 3
}
echo "before: $(rss) MB"
resize
echo "after $n resizes: $(rss) MB"
resize
echo "after $((2 * n)) resizes: $(rss) MB"
