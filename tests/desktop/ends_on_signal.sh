#!/usr/bin/env bash
# The system's request to end the game (SIGTERM at logout or from a service manager, SIGINT
# from a terminal's Ctrl+C) ends a windowed game at once with status 0, as Ctrl+Q does,
# instead of opening the question the window's close button asks.
# Usage: ends_on_signal.sh PILKO DATA_DIR
set -uo pipefail
set -m  # job control: a background job keeps SIGINT, which a plain script's background jobs ignore
pilko="$1" data="$2"
rm -rf "$data" && mkdir -p "$data"
failed=0
for signal in TERM INT; do
  out="$data/$signal.out"
  "$pilko" --windowed --data-dir "$data" --script <(printf 'waitfor playBtn\ndump\nwait 36000\n') >"$out" 2>&1 &
  pid=$!
  for _ in $(seq 600); do grep -q playBtn "$out" && break; sleep 0.1; done
  kill -"$signal" "$pid"
  status=""
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; break; fi
    sleep 0.1
  done
  if [[ -z $status ]]; then
    echo "FAIL: SIG$signal: the game still runs 10 s later"
    kill -KILL "$pid"
    failed=1
  elif [[ $status != 0 ]]; then
    echo "FAIL: SIG$signal: status $status (want 0): $(cat "$out")"
    failed=1
  fi
done
exit $failed
