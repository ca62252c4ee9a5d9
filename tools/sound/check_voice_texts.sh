#!/bin/bash
# Checks the voice texts (assets/voice/*.txt) and what speak.sh makes of them.
#
#   check_voice_texts.sh VOICE_DIR SPEAK_SH
#
# The screens show these texts and the voice reads them, so they must keep the shape
# the game relies on:
#   - every voice line exists, is UTF-8 without tabs or CR, and has exactly its blocks,
#     in order;
#   - the fixed texts are exact ("Hej med dig", the headings, the two-line [chance] and
#     [instruction] with their trailing spaces, the questions);
#   - block sizes fit their fields (line count, and characters a line as a rough width);
#   - an [advice] block is opening lines, one blank line, then tips that start with "- "
#     (a tip may go on over lines indented by two spaces);
#   - speak.sh --ssml reads exactly the words on screen, in order: no comment text, no
#     tip dashes, no words in capitals, and one block pause between blocks.
# Prints every problem found and exits 1 if there was any.
set -uo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 VOICE_DIR SPEAK_SH" >&2
    exit 2
fi
dir=$1
speak=$2
export LC_ALL=C.UTF-8

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Prints the keys of FILE, one a line, in order.
keys_of() { sed -n 's/^\[\([^]]*\)\]$/\1/p' "$1"; }

# Prints the text of block KEY of FILE exactly as the screen gets it: comment lines
# dropped, trailing empty lines dropped, everything else kept byte for byte.
block_of() {
    awk -v want="[$2]" '
        /^#/ { next }
        /^\[[^]]*\]$/ { on = ($0 == want); next }
        on { lines[++n] = $0 }
        END {
            while (n > 0 && lines[n] == "") n--
            for (i = 1; i <= n; i++) print lines[i]
        }' "$1"
}

# expect_block FILE KEY TEXT: the block must be exactly TEXT (lines joined by \n).
expect_block() {
    local got
    got=$(block_of "$1" "$2"; echo x)
    got=${got%$'\n'x}
    if [ "$got" != "$3" ]; then
        fail "$(basename "$1") [$2] is $(printf '%q' "$got"), expected $(printf '%q' "$3")"
    fi
}

# expect_lines FILE KEY MIN MAX MAXCHARS: line count in [MIN, MAX], no line longer
# than MAXCHARS characters, no empty lines.
expect_lines() {
    local file=$1 key=$2 min=$3 max=$4 maxchars=$5 n=0 line
    while IFS= read -r line; do
        n=$((n + 1))
        [ -n "$line" ] || fail "$(basename "$file") [$key] line $n is empty"
        [ ${#line} -le "$maxchars" ] ||
            fail "$(basename "$file") [$key] line $n has ${#line} characters (at most $maxchars): $line"
    done < <(block_of "$file" "$key")
    if [ $n -lt "$min" ] || [ $n -gt "$max" ]; then
        fail "$(basename "$file") [$key] has $n lines, expected $min to $max"
    fi
}

# The words of a text, lower case, one a line.
words() { grep -oE '[[:alnum:]]+' | sed -E 's/.*/\L&/'; }

declare -A expected_keys=(
    [Gift_intro]="text00 text01 text02 text03 text04"
    [Gift_STOP]="stop"
    [Gift_rengoringsmidler]="heading lead advice"
    [Gift_medicin]="heading lead advice"
    [Gift_vitaminpiller]="heading lead advice"
    [Gift_cigaretskodder]="heading lead advice"
    [Gift_kemikalier]="heading lead advice"
    [Gift_ukendt]="heading lead advice"
    [Gift_en_chance_til]="reminder chance instruction"
    [Gift_GameOver]="heading line question"
    [Gift_SUPER]="heading line question"
    [Gift_hop]="hint"
)
declare -A headings=(
    [Gift_rengoringsmidler]="Rengøringsmiddel"
    [Gift_medicin]="Medicin"
    [Gift_vitaminpiller]="Vitaminpiller"
    [Gift_cigaretskodder]="Cigaretskodder"
    [Gift_kemikalier]="Kemikalier"
    [Gift_ukendt]="Flasker med ukendt indhold"
)

for name in "${!expected_keys[@]}"; do
    file="$dir/$name.txt"
    if [ ! -f "$file" ]; then
        fail "$name.txt is missing"
        continue
    fi
    iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$name.txt is not valid UTF-8"
    if grep -q $'\r' "$file"; then fail "$name.txt has CR line ends"; fi
    if grep -q $'\t' "$file"; then fail "$name.txt has tabs"; fi
    if [ -n "$(awk '!/^#/ && !/^\[[^]]*\]$/ { print; exit } /^\[/ { exit }' "$file")" ]; then
        fail "$name.txt has text before its first [key]"
    fi
    got_keys=$(keys_of "$file" | tr '\n' ' ')
    [ "${got_keys% }" = "${expected_keys[$name]}" ] ||
        fail "$name.txt has blocks '${got_keys% }', expected '${expected_keys[$name]}'"

    # What the voice reads must be what the screen shows.
    if ssml=$(bash "$speak" --ssml "$file"); then
        spoken=$(printf '%s' "$ssml" | sed -E 's/<[^>]*>/ /g')
        shown=$(for key in ${expected_keys[$name]}; do block_of "$file" "$key"; done)
        if [ "$(printf '%s\n' "$spoken" | words)" != "$(printf '%s\n' "$shown" | words)" ]; then
            fail "$name: the voice does not read the same words as the screen shows"
        fi
        if printf '%s' "$spoken" | grep -qE '(^|[[:space:]])[-–]([[:space:]]|$)'; then
            fail "$name: a tip dash would be read aloud"
        fi
        if printf '%s' "$spoken" | grep -q '#'; then
            fail "$name: comment text would be read aloud"
        fi
        if printf '%s' "$spoken" | grep -qE '[[:upper:]]{2,}'; then
            fail "$name: a word in capitals would be read letter by letter or shouted"
        fi
        nblocks=$(keys_of "$file" | wc -l)
        nbreaks=$(printf '%s' "$ssml" | grep -o '<break time="1000ms"/>' | wc -l)
        [ "$nbreaks" -eq $((nblocks - 1)) ] ||
            fail "$name: $nbreaks block pauses for $nblocks blocks"
    else
        fail "$name: speak.sh --ssml failed"
    fi
done

# Fixed texts.
expect_block "$dir/Gift_intro.txt" text00 "Hej med dig"
expect_block "$dir/Gift_en_chance_til.txt" chance $'Du får lige \nen chance til.'
expect_block "$dir/Gift_en_chance_til.txt" instruction $'Tryk på pilen, \nnår du er klar.'
expect_block "$dir/Gift_GameOver.txt" heading "UPS!"
expect_block "$dir/Gift_SUPER.txt" heading "SUPER!"
expect_block "$dir/Gift_GameOver.txt" question "Har du lyst til at prøve igen?"
expect_block "$dir/Gift_SUPER.txt" question "Har du lyst til at prøve igen?"
for name in "${!headings[@]}"; do
    expect_block "$dir/$name.txt" heading "${headings[$name]}"
done

# Sizes (characters a line are a rough stand-in for the field widths).
expect_lines "$dir/Gift_intro.txt" text01 5 6 36
expect_lines "$dir/Gift_intro.txt" text02 2 2 36
expect_lines "$dir/Gift_intro.txt" text03 2 2 36
expect_lines "$dir/Gift_intro.txt" text04 3 3 36
expect_lines "$dir/Gift_STOP.txt" stop 1 1 30
expect_lines "$dir/Gift_en_chance_til.txt" reminder 4 4 30
expect_lines "$dir/Gift_GameOver.txt" line 3 3 28
expect_lines "$dir/Gift_SUPER.txt" line 3 3 28
expect_lines "$dir/Gift_hop.txt" hint 1 1 36

for name in "${!headings[@]}"; do
    file="$dir/$name.txt"
    expect_lines "$file" lead 1 9 30
    # [advice]: opening, one blank line, tips.
    n=0 part=opening tips=0
    while IFS= read -r line; do
        n=$((n + 1))
        [ ${#line} -le 38 ] || fail "$name.txt [advice] line $n has ${#line} characters (at most 38)"
        case $part:$line in
            opening:) part=blank ;;
            opening:-*) fail "$name.txt [advice] has a tip before the blank line" ;;
            opening:*) ;;
            blank:"- "?* | tips:"- "?*) part=tips; tips=$((tips + 1)) ;;
            tips:"  "[![:space:]]*) ;;
            *) fail "$name.txt [advice] line $n should be a tip starting with \"- \": '$line'" ;;
        esac
    done < <(block_of "$file" advice)
    [ $n -le 12 ] || fail "$name.txt [advice] has $n lines (at most 12)"
    [ $tips -ge 2 ] || fail "$name.txt [advice] has $tips tips (at least 2)"
done

if [ $failures -gt 0 ]; then
    echo "$failures problem(s) in the voice texts" >&2
    exit 1
fi
echo "voice texts OK"
