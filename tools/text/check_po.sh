#!/bin/bash
# Checks the translations against the template.
#
#   check_po.sh TEMPLATE.pot PO_DIR
#
# Every language of PO_DIR/LINGUAS: its LANG.po passes msgfmt --check (the header, the plural
# rule, the format of each text). Every language of PO_DIR/COMPLETE besides: merged with the
# template, no text is untranslated or fuzzy, so that the game shows no Danish in it.
# Prints every problem found and exits 1 if there was any.
set -uo pipefail
export LC_ALL=C.UTF-8
[ $# -eq 2 ] || { echo "usage: $0 TEMPLATE.pot PO_DIR" >&2; exit 2; }
pot=$1
dir=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
languages() { grep -E '^[a-z]' "$1" 2>/dev/null || true; }

msgfmt --check -o /dev/null "$pot" 2>/dev/null || true  # the template has no plural rule yet
for lang in $(languages "$dir/LINGUAS"); do
    po="$dir/$lang.po"
    [ -r "$po" ] || { fail "$lang is in LINGUAS but $po is missing"; continue; }
    msgfmt --check --statistics -o /dev/null "$po" 2>&1 | sed "s|^|$lang: |" >&2
    msgfmt --check -o /dev/null "$po" 2>/dev/null || fail "msgfmt --check $po"
    grep -q '^"Language: '"$lang"'\\n"$' "$po" || fail "$po: its header names another language"
done
for lang in $(languages "$dir/COMPLETE"); do
    po="$dir/$lang.po"
    merged=$(msgmerge --quiet --no-fuzzy-matching "$po" "$pot" 2>&1) || { fail "msgmerge $po"; continue; }
    missing=$(printf '%s\n' "$merged" | msgattrib --untranslated --no-obsolete - 2>/dev/null | grep -c '^msgid ' || true)
    fuzzy=$(printf '%s\n' "$merged" | msgattrib --only-fuzzy --no-obsolete - 2>/dev/null | grep -c '^msgid ' || true)
    # msgattrib keeps the header as an entry of its own.
    [ "${missing:-0}" -le 1 ] || fail "$lang: $((missing - 1)) texts of the template are not translated:
$(printf '%s\n' "$merged" | msgattrib --untranslated --no-obsolete - | grep -A3 '^msgid ' | head -40)"
    [ "${fuzzy:-0}" -le 1 ] || fail "$lang: $((fuzzy - 1)) translations are marked fuzzy"
done
[ $failures -eq 0 ] || { echo "$failures problem(s)" >&2; exit 1; }
echo "translations ok"
