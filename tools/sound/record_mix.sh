#!/bin/bash
# Records what a family hears: runs the game in a window on a virtual display, drives it with
# an automation script, and keeps SDL's disk audio output (raw signed 16-bit stereo at
# 44.1 kHz, written in real time) for tools/sound/mix_report.
#
#   record_mix.sh PILKO SCRIPT OUT.raw
#
# PILKO is the built game, SCRIPT an automation script (tools/sound/whole_game.pilko plays the
# busy parts: a cut intro, a poison hit left at once, a pause, a whole game to its end).
# Needs Xvfb (Debian's xvfb).
set -euo pipefail
if [ $# -ne 3 ]; then
    echo "usage: $0 PILKO SCRIPT OUT.raw" >&2
    exit 2
fi
pilko=$1
script=$2
out=$3
command -v xvfb-run >/dev/null || { echo "$0: xvfb-run is not installed" >&2; exit 1; }
rm -f "$out"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$out \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$pilko" --windowed 1024x768 --script "$script" >/dev/null
