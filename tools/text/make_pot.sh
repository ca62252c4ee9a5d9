#!/bin/bash
# Writes the translators' template: every text the code marks (tr, trn, N_) and every block of
# the voice files, with where each stands.
#
#   make_pot.sh SOURCE_ROOT OUT.pot VERSION BUGS_ADDRESS
set -euo pipefail
export LC_ALL=C.UTF-8
[ $# -eq 4 ] || { echo "usage: $0 SOURCE_ROOT OUT.pot VERSION BUGS_ADDRESS" >&2; exit 2; }
root=$1
out=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$root"
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$tmp/files"
# xgettext's own header (with its date) gives way to ours, the first that msgcat reads.
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=tr --keyword=trn:1,2 --keyword=N_ \
    --add-comments=TRANSLATORS: --files-from="$tmp/files" -o "$tmp/code.pot"
# A text that stands in two blocks is one text to translate.
# The web page's own notices (web/page.js reads the same catalogues).
xgettext --from-code=UTF-8 --language=JavaScript --keyword= --keyword=tr --add-comments=TRANSLATORS: \
    web/page.js -o "$tmp/page.pot"
bash "$(dirname "$0")/voice_pot.sh" assets/voice/*.txt | msguniq --use-first -o "$tmp/voice.pot" -
{
    printf '# The texts of Pilko Grabsnut, a home-safety game for children.\n'
    printf '# This file is distributed under the same licence as the game (CC BY 4.0 for the texts).\n'
    printf '#\n#, fuzzy\nmsgid ""\nmsgstr ""\n'
    printf '"Project-Id-Version: Pilko Grabsnut %s\\n"\n' "$3"
    printf '"Report-Msgid-Bugs-To: %s\\n"\n' "$4"
    printf '"Language: \\n"\n"MIME-Version: 1.0\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
    printf '"Content-Transfer-Encoding: 8bit\\n"\n"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n"\n\n'
} > "$tmp/header.pot"
msgcat --use-first "$tmp/header.pot" "$tmp/code.pot" "$tmp/page.pot" "$tmp/voice.pot" -o "$tmp/all.pot"
mv -f "$tmp/all.pot" "$out"
