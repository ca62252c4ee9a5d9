#!/bin/bash
# Writes the blocks of the voice files as template entries for translators, on standard output.
#
#   voice_pot.sh FILE.txt...
#
# Each block ("[key]" and its lines, see src/GameText.h) is one text, its lines joined with
# "\n" as the game shows it, referenced by the file and the line of its key. msgcat joins this
# with what xgettext finds in the code into po/pilko.pot.
set -euo pipefail
export LC_ALL=C.UTF-8
[ $# -gt 0 ] || { echo "usage: $0 FILE.txt..." >&2; exit 2; }

printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
for f in "$@"; do
    awk -v file="assets/voice/$(basename "$f")" '
function quote(s) { gsub(/\\/, "\\\\", s); gsub(/"/, "\\\"", s); return s }
function flush() {
    if (key == "") return
    while (n > 0 && lines[n] == "") n--
    printf "#. Read aloud by the sister and shown in her bubble or on the screen, line for line:\n"
    printf "#. keep the line breaks (each line must fit the bubble); a line starting with \"- \" is a tip.\n"
    printf "#: %s:%d\n", file, at
    if (n == 1) { printf "msgid \"%s\"\n", quote(lines[1]) }
    else {
        printf "msgid \"\"\n"
        for (i = 1; i <= n; i++) printf "\"%s%s\"\n", quote(lines[i]), i < n ? "\\n" : ""
    }
    printf "msgstr \"\"\n\n"
    key = ""; n = 0
}
{ sub(/\r$/, "") }
/^#/ { next }
/^\[[^]]*\]$/ { flush(); key = $0; at = FNR; next }
key != "" { lines[++n] = $0 }
END { flush() }' "$f"
done
