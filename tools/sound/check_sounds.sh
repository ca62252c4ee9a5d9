#!/bin/bash
# Checks the built sound files.
#
#   check_sounds.sh SOUND_DIR
#
# For every file the game loads: it is there, decodes, is 44.1 kHz, and does not clip
# (peak below -0.1 dBFS). The voice lines are mono and longer than a second; the effects
# are shorter than 0.6 s and start and end at silence (no click); the music is at least 30 s,
# an exact number of 2 s bars (4/4 at 120 beats a minute), and its last sample runs on
# into its first without a jump, so it loops without a seam.
# Prints every problem found and exits 1 if there was any.
set -uo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 SOUND_DIR" >&2
    exit 2
fi
dir=$1
export LC_ALL=C

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

voices="Gift_intro Gift_STOP Gift_rengoringsmidler Gift_medicin Gift_vitaminpiller
        Gift_cigaretskodder Gift_kemikalier Gift_ukendt Gift_en_chance_til Gift_GameOver
        Gift_SUPER Gift_hop"
effects="obstacle gutAir badAir"
music=baggrundsmusik

# awk comparisons on decimals, e.g.  is "$d" '<' 0.6  (sox says -inf for digital silence)
is() {
    local a=$1
    [ "$a" = -inf ] && a=-999
    awk -v a="$a" -v b="$3" "BEGIN { exit !(a + 0 $2 b + 0) }"
}

# Peak level in dBFS over all channels.
peak_db() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { m = $4; for (i = 5; i <= NF; i++) if ($i > m) m = $i; print m }'; }

# Peak level in dBFS of the first / last 3 samples.
first_db() { sox "$1" -n remix - trim 0 3s stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'; }
last_db() {
    local n
    n=$(soxi -s "$1")
    sox "$1" -n remix - trim $((n - 3))s stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'
}

check_common() {
    local f=$1 rate peak
    if [ ! -f "$f" ]; then
        fail "$(basename "$f") is missing"
        return 1
    fi
    if ! rate=$(soxi -r "$f" 2>/dev/null); then
        fail "$(basename "$f") does not decode"
        return 1
    fi
    [ "$rate" = 44100 ] || fail "$(basename "$f") is $rate Hz, not 44100"
    peak=$(peak_db "$f")
    is "$peak" '<' -0.1 || fail "$(basename "$f") peaks at $peak dBFS (clipping)"
    return 0
}

for v in $voices; do
    f="$dir/$v.ogg"
    check_common "$f" || continue
    [ "$(soxi -c "$f")" = 1 ] || fail "$v.ogg is not mono"
    d=$(soxi -D "$f")
    is "$d" '>' 1.0 || fail "$v.ogg is only $d s long"
done

for e in $effects; do
    f="$dir/$e.ogg"
    check_common "$f" || continue
    d=$(soxi -D "$f")
    is "$d" '<' 0.6 || fail "$e.ogg is $d s long (must be under 0.6 s)"
    is "$(first_db "$f")" '<' -40 || fail "$e.ogg does not start at silence (a click)"
    is "$(last_db "$f")" '<' -40 || fail "$e.ogg does not end at silence (a click)"
done

f="$dir/$music.ogg"
if check_common "$f"; then
    samples=$(soxi -s "$f")
    bar=$((44100 * 2))
    [ "$samples" -ge $((44100 * 30)) ] || fail "$music.ogg is shorter than 30 s"
    [ $((samples % bar)) -eq 0 ] ||
        fail "$music.ogg is $samples samples, not a whole number of bars ($bar samples)"
    # The seam: the jump from the last sample to the first must look like any other step
    # between neighbouring samples near it (a click would be far bigger).
    sox "$f" -t dat - trim $((samples - 441))s 2>/dev/null | awk '!/^;/ { print $2, $3 }' > "$tmp/end"
    sox "$f" -t dat - trim 0 441s 2>/dev/null | awk '!/^;/ { print $2, $3 }' > "$tmp/start"
    if ! cat "$tmp/end" "$tmp/start" | awk '
        function abs(x) { return x < 0 ? -x : x }
        { l[NR] = $1; r[NR] = $2 }
        END {
            seam = 441
            for (i = 2; i <= NR; i++) {
                if (i == seam + 1) continue
                sl = abs(l[i] - l[i-1]); sr = abs(r[i] - r[i-1])
                if (sl > ml) ml = sl
                if (sr > mr) mr = sr
            }
            jl = abs(l[seam + 1] - l[seam]); jr = abs(r[seam + 1] - r[seam])
            exit !(NR == 882 && jl <= 2 * ml + 0.002 && jr <= 2 * mr + 0.002)
        }'; then
        fail "$music.ogg jumps where it loops (a seam click)"
    fi
fi

if [ $failures -gt 0 ]; then
    echo "$failures problem(s) in the sound files" >&2
    exit 1
fi
echo "sound files OK"
