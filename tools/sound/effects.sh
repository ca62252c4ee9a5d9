#!/bin/bash
# Makes the short sound effects with sox synth and writes them as Ogg Vorbis.
#
#   effects.sh OUTDIR [NAME...]
#
# NAME is obstacle, gutAir or badAir (default: all three); each becomes OUTDIR/NAME.ogg.
#   obstacle  a short, bright bump with a little "boink" (Pilko runs into something)
#   gutAir    a happy rising chime (a fruit is collected)
#   badAir    a gentle falling warble (something poisonous was grabbed): it warns but
#             stays round and soft, no harsh or low scary tones
# Every effect is under 0.6 s, 44.1 kHz mono, and starts and ends in silence. Peaks are
# set so the three sound about equally loud (a held tone needs a lower peak than a thud).
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 OUTDIR [obstacle|gutAir|badAir ...]" >&2
    exit 2
fi
outdir=$1
shift
if [ $# -eq 0 ]; then set -- obstacle gutAir badAir; fi

for tool in sox oggenc; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done

export LC_ALL=C
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# gen CHANNELS OUT.wav EFFECTS...: synthesise at 44.1 kHz with one channel per synth
# voice (remix then folds them to mono). -R: repeatable output (fixed dither seed).
gen() {
    local ch=$1
    shift
    sox -R -r 44100 -c "$ch" -n -b 16 "$@"
}

# A percussive decay over LEN seconds: three linear fades multiply to (1 - t)^3, which
# sounds close to a natural exponential ring-out and reaches exact silence at the end.
decay() { echo "fade t 0.004 $1 $1 fade t 0 $1 $1 fade t 0 $1 $1"; }

# sox 14.4's triangle oscillator goes wrong on '/' sweeps, so the sweeps here are sines.

make_obstacle() {
    local out=$1
    # the "boink": a quick falling tone with its octave, in the band the ear hears best and
    # above the music's bass and chords, so that it is heard without being loud
    # shellcheck disable=SC2046
    gen 2 "$tmp/ob_body.wav" synth 0.16 sine 950/430 sine 1900/860 remix 1v0.8,2v0.2 $(decay 0.16)
    # the knock: a very short, bright tap at its start
    # shellcheck disable=SC2046
    gen 1 "$tmp/ob_tap.wav" synth 0.025 pinknoise sinc 1500-6000 $(decay 0.025) pad 0 0.135
    sox -R -m -v 0.8 "$tmp/ob_body.wav" -v 0.3 "$tmp/ob_tap.wav" -b 16 "$tmp/ob.wav" \
        highpass 300 lowpass 7000 gain -n -3
    mv "$tmp/ob.wav" "$out"
}

make_gutAir() {
    local out=$1 i=0 f files=()
    # G5 C6 E6 G6, 65 ms apart: a major arpeggio going up. Each note is a soft bell:
    # the tone, a quiet octave and a very quiet twelfth, ringing out.
    for f in 783.99 1046.50 1318.51 1567.98; do
        local len=0.30
        [ $i -eq 3 ] && len=0.34
        # shellcheck disable=SC2046
        gen 3 "$tmp/gut$i.wav" synth $len sine $f sine "$(calc "$f * 2")" \
            sine "$(calc "$f * 3")" remix 1v0.78,2v0.17,3v0.05 \
            $(decay $len) pad "$(calc "$i * 0.065")"
        files+=("$tmp/gut$i.wav")
        i=$((i + 1))
    done
    # a little room around it, then cut to 0.55 s with a short fade
    sox -R -m "${files[@]}" -b 16 "$tmp/gut_mix.wav" pad 0 0.1 reverb 20 60 30 100 0 -6
    sox -R "$tmp/gut_mix.wav" -b 16 "$tmp/gut.wav" trim 0 0.55 fade t 0 0.55 0.08 \
        highpass 200 lowpass 7000 gain -n -4
    mv "$tmp/gut.wav" "$out"
}

make_badAir() {
    local out=$1
    # A falling "wah-wah-wah": a round tone sliding down a fifth (A4 to D4) with a slow
    # loudness warble, dark enough to sound "not good" but never sharp or loud.
    gen 3 "$tmp/bad_tone.wav" synth 0.5 sine 440/293.66 sine 880/587.33 sine 1320/881 \
        remix 1v0.7,2v0.22,3v0.08 tremolo 9 55 \
        fade q 0.02 0.5 0.18
    sox -R "$tmp/bad_tone.wav" -b 16 "$tmp/bad.wav" highpass 120 lowpass 1800 gain -n -8
    mv "$tmp/bad.wav" "$out"
}

mkdir -p "$outdir"
for name in "$@"; do
    case $name in
        obstacle | gutAir | badAir) ;;
        *) echo "$0: unknown effect '$name'" >&2; exit 2 ;;
    esac
    "make_$name" "$tmp/$name.wav"
    oggenc -Q --serial 1 -q 6 -o "$tmp/$name.ogg" "$tmp/$name.wav"
    mv -f "$tmp/$name.ogg" "$outdir/$name.ogg"
done
