"""Every character the game can show is in the font the site ships (the browser's font is cut
down to the game's characters): every text of the catalogue in Danish, the template's every
original, and every translation of each language's catalogue as the page downloads it, with
their plural forms; the parents' and about pages as the desktop game fills them in, in each
language; and the digits of the numbers the game writes.

Usage: python3 font_coverage.py SITE TEMPLATE DESKTOP_GAME
"""
import gettext
import io
import json
import subprocess
import sys

from fontTools.ttLib import TTFont


def catalogue_texts(mo_bytes):
    texts = []
    for key, value in gettext.GNUTranslations(io.BytesIO(mo_bytes))._catalog.items():
        texts += [key[0] if isinstance(key, tuple) else key, value]
    return texts


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def main(site, template, desktop):
    # The template's originals as a catalogue that translates each to itself.
    originals = subprocess.run(["msgen", template], check=True, capture_output=True).stdout
    originals = originals.replace(b"nplurals=INTEGER; plural=EXPRESSION;", b"nplurals=2; plural=(n != 1);")
    texts = {"the template": catalogue_texts(
        subprocess.run(["msgfmt", "-o", "-", "-"], input=originals, check=True, capture_output=True).stdout)}
    with open(f"{site}/assets/po/LINGUAS", encoding="utf-8") as f:
        languages = ["da"] + [line.strip() for line in f if line[:1].isalpha()]
    for lang in languages[1:]:
        with open(f"{site}/assets/po/{lang}.mo", "rb") as f:
            texts[f"{lang}.mo"] = catalogue_texts(f.read())
    for lang in languages:
        pages = subprocess.run([desktop, "--language", lang, "--text-pages"], check=True, capture_output=True, text=True)
        texts[f"the pages in {lang}"] = [s for line in pages.stdout.splitlines() if line for s in strings(json.loads(line))]
    texts["the numbers"] = ["0123456789 :.,-+%"]

    cmap = TTFont(f"{site}/assets/Andika-Bold.ttf").getBestCmap()
    missing = {}
    for where, found in texts.items():
        if not found:
            sys.exit(f"no texts in {where}")
        for text in found:
            for c in text:
                if c.isprintable() and ord(c) not in cmap:
                    missing.setdefault(c, (where, text))
    for c, (where, text) in sorted(missing.items()):
        print(f"U+{ord(c):04X} {c!r} is not in the font: {where}: {text[:70]!r}")
    if missing:
        sys.exit(1)
    print(f"{sum(map(len, texts.values()))} texts, {len(cmap)} characters in the font")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: font_coverage.py SITE TEMPLATE DESKTOP_GAME")
    main(*sys.argv[1:])
