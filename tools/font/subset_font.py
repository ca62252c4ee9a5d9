"""The game's font cut down to the characters the game shows, for the browser, which downloads
it before the front page (Andika Bold is 681 KB for some 3,800 glyphs; the game draws fewer
than 200 of them).

Usage: python3 subset_font.py FONT OUT TEXT_FILE...

Kept: every character of the text files (the translators' template and every language's
catalogue, read whole, so that no text of theirs can be missed), printable ASCII and Latin-1
(the digits, the punctuation, any number or address the game fills in), with the layout
features, the hinting and the licence. A modified version of the font may not bear its
Reserved Font Names (SIL Open Font License, 3), so the cut carries a name of its own.
"""
import sys

from fontTools import subset

NAME = "Pilko Letters"
STYLE = "Bold"


def characters(paths):
    chars = set(map(chr, range(0x20, 0x7F))) | set(map(chr, range(0xA0, 0x100)))
    for path in paths:
        with open(path, encoding="utf-8") as f:
            chars |= set(f.read())
    return sorted(ord(c) for c in chars if c.isprintable())


def main(argv):
    if len(argv) < 4:
        sys.exit("usage: subset_font.py FONT OUT TEXT_FILE...")
    source, out, texts = argv[1], argv[2], argv[3:]
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = list(range(0, 15))  # the names, the copyright, the licence and its address
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["Silt"]  # the font's own table for its makers' tools
    font = subset.load_font(source, options)
    font.recalcTimestamp = False  # the same bytes from every build
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters(texts))
    subsetter.subset(font)
    names = font["name"]
    version = names.getDebugName(5) or ""
    renamed = {
        1: NAME,
        3: f"{NAME} {STYLE}: {version}",
        4: f"{NAME} {STYLE}",
        6: f"{NAME.replace(' ', '')}-{STYLE}",
        10: f"The characters of the game Pilko Grabsnut, cut from {names.getDebugName(4)} by SIL International",
    }
    for record in names.names:
        if record.nameID in renamed:
            record.string = renamed[record.nameID]
    subset.save_font(font, out, options)


if __name__ == "__main__":
    main(sys.argv)
