#!/bin/bash
# Reads one voice text aloud and writes it as Ogg Vorbis.
#
#   speak.sh IN.txt OUT.ogg METER
#   speak.sh --ssml IN.txt      only print the SSML that would be spoken (for checks)
#
# METER is the built mix_report (tools/sound/mix_report.cpp), which measures the loudness.
#
# IN.txt holds blocks that start with a line "[key]"; the lines after it are the text of
# that block. Lines starting with "#" are comments. The voice joins the lines of a block
# with spaces, pauses a little at a blank line and before each tip, and pauses longer
# between blocks. A leading "- " marks a tip on screen and is not read aloud. Words
# written in capitals ("UPS!", "SUPER!") are read as ordinary words ("Ups!", "Super!").
#
# The voice is espeak-ng's Danish voice (another language's with PILKO_VOICE=en+pilko, say)
# with our own young female variant (pilko.variant next
# to this script: no echo, a wide pitch range), pitched up and sped up slightly after
# synthesis (which lifts the formants a little, for a younger sound),
# then cleaned up with sox: silence trimmed from both ends, low cut below 120 Hz, softer
# 3-5 kHz, a touch of compression, nothing above 7 kHz (which softens the bursts of p, t and
# k: no step between two samples near the wave's own size), 20 ms fades, 44.1 kHz mono; and
# brought to one loudness, -16 LUFS as the game plays it (on both sides), so that every line
# speaks at the same level, whatever its loudest sample.
#
# Settings can be overridden from the environment (handy for trying voices):
#   PILKO_VOICE (da+pilko)  PILKO_RATE (105, espeak's -s before the speed-up;
#   about 145 words a minute for these Danish texts)  PILKO_PITCH (70)
#   PILKO_RANGE (150%)   PILKO_SPEED (1.06)  PILKO_BLOCK_PAUSE (1000 ms)
#   PILKO_SENTENCE_PAUSE (450 ms, after . ! ? :)  PILKO_TIP_PAUSE (600 ms,
#   before a tip and at a blank line)
#   PILKO_OGG_QUALITY (5)  PILKO_VOICE_LUFS (-16)
# PILKO_KEEP_SSML=FILE also writes the generated SSML to FILE.
set -euo pipefail

usage() {
    echo "usage: $0 IN.txt OUT.ogg METER | $0 --ssml IN.txt" >&2
    exit 2
}
ssml_only=0
if [ $# -eq 2 ] && [ "$1" = --ssml ]; then
    ssml_only=1
    in=$2
elif [ $# -eq 3 ]; then
    in=$1
    out=$2
    meter=$3
else
    usage
fi

voice=${PILKO_VOICE:-da+pilko}
rate=${PILKO_RATE:-105}
pitch=${PILKO_PITCH:-70}
range=${PILKO_RANGE:-150%}
speed=${PILKO_SPEED:-1.06}
block_pause=${PILKO_BLOCK_PAUSE:-1000}
sentence_pause=${PILKO_SENTENCE_PAUSE:-450}
tip_pause=${PILKO_TIP_PAUSE:-600}
quality=${PILKO_OGG_QUALITY:-5}
target_lufs=${PILKO_VOICE_LUFS:--16}

export LC_ALL=C.UTF-8

[ -r "$in" ] || { echo "$0: cannot read $in" >&2; exit 1; }

# Text -> SSML on stdout. Words in capitals are lowered first (sed knows UTF-8 letters such
# as Æ Ø Å; an en dash at a tip becomes "-"); then awk, which works on bytes, which is fine
# as it only looks at ASCII markers.
to_ssml() {
    sed -E -e 's/\r$//' -e 's/^([[:space:]]*)–([[:space:]])/\1-\2/' \
           -e '/^#/!s/\b([[:upper:]])([[:upper:]]+)\b/\1\L\2/g' "$in" |
    awk -v block_pause="$block_pause" -v tip_pause="$tip_pause" \
        -v sentence_pause="$sentence_pause" -v range="$range" '
function esc(s) {
    gsub(/&/, "\\&amp;", s); gsub(/</, "\\&lt;", s); gsub(/>/, "\\&gt;", s)
    return s
}
function brk(ms) { return "<break time=\"" ms "ms\"/>" }
# espeak-ng lets a <break> replace its own pause at a full stop, and of two breaks in a
# row only one counts, so the wanted pauses are gathered here and the longest is written
# once, just before the next words.
function want(ms) { if (spoken && ms > pending) pending = ms }
# A block that ends without punctuation (a heading, "Hej med dig") gets a full stop, so
# the voice closes it with a falling tune instead of running on into the pause.
function close_block() {
    if (block_has_text && last !~ /[.!?:;,]$/) out = substr(out, 1, length(out) - 1) ". "
}
BEGIN { out = ""; spoken = 0; in_block = 0; block_has_text = 0; pending = 0 }
/^#/ { next }
/^\[[^]]*\][ \t]*$/ {
    close_block()
    want(block_pause)
    in_block = 1; block_has_text = 0
    next
}
{
    line = $0
    sub(/^[ \t]+/, "", line); sub(/[ \t]+$/, "", line)
    if (line == "") {
        if (block_has_text) want(tip_pause)
        next
    }
    if (!in_block) {
        print "speak.sh: text before the first [key] line: " $0 > "/dev/stderr"
        exit 3
    }
    if (line ~ /^-[ \t]/) {
        # "- tip": the dash is only for the eye.
        sub(/^-[ \t]+/, "", line)
        if (block_has_text) want(tip_pause)
    }
    line = esc(line)
    # more air after each sentence inside a line ...
    gsub(/[.!?:] /, "&" brk(sentence_pause) " ", line)
    if (pending) { out = out brk(pending) " "; pending = 0 }
    out = out line " "
    # ... and after one that ends the line
    if (line ~ /[.!?:]$/) want(sentence_pause)
    spoken = 1; block_has_text = 1; last = line
}
END {
    close_block()
    if (!spoken) { print "speak.sh: no text to speak" > "/dev/stderr"; exit 4 }
    printf "<speak><prosody range=\"%s\">%s</prosody></speak>\n", range, out
}'
}

if [ $ssml_only -eq 1 ]; then
    to_ssml
    exit 0
fi

for tool in espeak-ng sox oggenc "$meter"; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

to_ssml > "$tmp/text.ssml"

# espeak-ng only takes a variant from its data folder, so it gets a private one: what the
# voice's language needs of the installed data (its dictionary), the installed variants, and ours.
system_data=$(espeak-ng --version | sed -n 's/.*Data at: //p')
[ -d "$system_data" ] || { echo "$0: cannot find espeak-ng's data folder" >&2; exit 1; }
mkdir -p "$tmp/espeak-ng-data/voices/!v"
dict="${voice%%+*}_dict"
[ -e "$system_data/$dict" ] || { echo "$0: espeak-ng has no dictionary $dict for the voice $voice" >&2; exit 1; }
for f in phondata phonindex phontab intonations "$dict" lang; do
    ln -s "$system_data/$f" "$tmp/espeak-ng-data/$f"
done
for f in "$system_data/voices/!v/"*; do ln -s "$f" "$tmp/espeak-ng-data/voices/!v/"; done
cp "$(dirname "$0")/pilko.variant" "$tmp/espeak-ng-data/voices/!v/pilko"

if [ -n "${PILKO_KEEP_SSML:-}" ]; then cp "$tmp/text.ssml" "$PILKO_KEEP_SSML"; fi

espeak-ng --path="$tmp" -m -v "$voice" -s "$rate" -p "$pitch" -f "$tmp/text.ssml" -w "$tmp/raw.wav"

# -R: repeatable (fixed dither seed), so the same text gives the same file. Two passes,
# because fade needs to know the length, which is unknown until the silence is trimmed. The
# fades come before the padding, so that the voice itself rises from silence.
# espeak-ng speaks up to full scale, and the high-pass filters' ringing would go over it: the
# voice is taken 3 dB down first, and the levels after (the trims' thresholds, the compander's
# curve) 3 dB with it, so nothing clips; the levelling at the end sets the loudness.
sox -R "$tmp/raw.wav" -b 16 "$tmp/clean.wav" \
    gain -3 \
    speed "$speed" rate -v 44100 \
    highpass 120 highpass 90 \
    silence 1 0.005 -58d reverse silence 1 0.005 -58d reverse \
    equalizer 4000 1.2q -4 \
    treble -2 9000 0.7 \
    compand 0.008,0.15 6:-83,-83,-27,-27,-3,-15 0 -93 0.008
sox -R "$tmp/clean.wav" -b 16 "$tmp/shaped.wav" \
    gain -3 sinc -7000 \
    fade t 0.02 -0 0.02 \
    pad 0.05 0.15 \
    gain -n -3
# The loudness as heard: the mono line on both sides, as the mixer plays it.
sox "$tmp/shaped.wav" -t raw -e signed -b 16 -c 2 "$tmp/shaped.raw"
loudness=$("$meter" "$tmp/shaped.raw" | awk '$1 == "loudness_lufs" { print $2 }')
gain=$(awk -v t="$target_lufs" -v l="$loudness" 'BEGIN { if (l !~ /^-?[0-9.]+$/) exit 1; printf "%.2f", t - l }') ||
    { echo "$0: cannot measure the loudness of $in" >&2; exit 1; }
# Lines are shaped to peak at -3 dBFS and come out near -13 LUFS, so levelling lowers them
# (a line that needed more than its headroom would clip, which check_sounds.sh reports).
sox -R "$tmp/shaped.wav" -b 16 "$tmp/voice.wav" gain "$gain"

mkdir -p "$(dirname "$out")"
oggenc -Q --serial 1 -q "$quality" -o "$tmp/voice.ogg" "$tmp/voice.wav"
mv -f "$tmp/voice.ogg" "$out"
