#!/bin/bash
# Renders the background music with music_gen and encodes it as Ogg Vorbis.
#
#   music.sh MUSIC_GEN OUT.ogg
#
# MUSIC_GEN is the built tools/sound/music_gen program. Works in a private temporary
# directory and moves the result into place at the end, so a half-written file is never
# left behind and two builds running at once cannot trip over each other.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 MUSIC_GEN OUT.ogg" >&2
    exit 2
fi
gen=$1
out=$2
command -v oggenc >/dev/null || { echo "$0: oggenc is not installed" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$gen" "$tmp/music.wav"
oggenc -Q --serial 1 -q 5 -o "$tmp/music.ogg" "$tmp/music.wav"
mkdir -p "$(dirname "$out")"
mv -f "$tmp/music.ogg" "$out"
