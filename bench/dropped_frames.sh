#!/usr/bin/env bash
# The countdown on a machine that drops frames: a windowed game (SDL's offscreen driver, no
# display needed) that writes a screenshot every tick, which stalls each frame, so that the
# loop's catch-up (at most four ticks a pass) runs fewer ticks than the time that passed. The
# clock must follow the milliseconds of play, not the ticks: it prints the ticks run, the
# milliseconds of the engine's clock and what the game's clock shows, at the start of play and
# after TICKS ticks.
# Usage: bench/dropped_frames.sh PILKO [TICKS]
set -euo pipefail
pilko="$1"
ticks="${2:-300}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
{
  echo 'waitfor "Start spil" 2000'
  echo 'press "Start spil"'
  echo 'wait 10'
  echo 'waitfor "Start spil" 2000'
  echo 'press "Start spil"'
  echo 'wait 5'
  echo 'dump'
  for _ in $(seq "$ticks"); do
    echo "shot $work/shot.png"
    echo 'wait 1'
  done
  echo 'dump'
} >"$work/script.pilko"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$pilko" --windowed 1024x768 --data-dir "$work/data" --script "$work/script.pilko" >"$work/dumps.jsonl"
python3 - "$work/dumps.jsonl" <<'PY'
import json, sys
dumps = [json.loads(line) for line in open(sys.argv[1]) if line.startswith("{")]
first, last = dumps[0], dumps[-1]
print("ticks  clock_ms  shows")
for d in (first, last):
    print(f"{d['tick']:5d}  {d['timeMs']:8.0f}  {d['game']['time']}")
played = (last["timeMs"] - first["timeMs"]) / 1000
print(f"{last['tick'] - first['tick']} ticks ({(last['tick'] - first['tick']) / 60:.1f} s at 60 a second) "
      f"over {played:.1f} s of play")
PY
