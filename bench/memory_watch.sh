#!/usr/bin/env bash
# Resident memory of a windowed game while the autoplayer plays: one sample every few seconds.
# Usage: bench/memory_watch.sh PILKO [SECONDS] [EVERY]   (needs a display, e.g. under xvfb-run)
set -euo pipefail
pilko="$1"
seconds="${2:-600}"
every="${3:-10}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$pilko" --windowed 1024x768 --autoplay --data-dir "$data" &
pid=$!
start=$(date +%s)
printf 'seconds  rss_MB  peak_MB\n'
while kill -0 "$pid" 2>/dev/null; do
  now=$(( $(date +%s) - start ))
  awk -v t="$now" '/^VmRSS/ {rss = $2} /^VmHWM/ {hwm = $2} END {printf "%7d  %6.1f  %7.1f\n", t, rss / 1024, hwm / 1024}' \
    "/proc/$pid/status" 2>/dev/null || break
  (( now >= seconds )) && break
  sleep "$every"
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
