"""Adds the characters a font lacks from a Latin font.

Usage: font_add_latin.py FONT LATIN UNICODES OUTPUT

The program's embedded Thai font has no Latin letters, digits or signs of its
own. On a machine without any font every 0 and 1, every operand and the answer
would then be empty boxes. This copies the outlines and advance widths of the
characters of UNICODES (as pyftsubset takes them: "U+0020-007E,U+2010") that
FONT lacks and LATIN has, scaled to FONT's units per em and without hinting
instructions (FONT's own hinting stays for its glyphs); composite glyphs are
copied decomposed. The output depends only on the inputs.
"""

import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.scaleUpem import scale_upem

# Tables that list every glyph and would lack the new ones.
DROPPED_TABLES = ("hdmx", "LTSH", "VDMX")


def code_points(unicodes):
    """The code points of "U+0020-007E,U+00A0"."""
    points = []
    for item in unicodes.split(","):
        first, _, last = item.strip().replace("U+", "").partition("-")
        points.extend(range(int(first, 16), int(last or first, 16) + 1))
    return points


def add_latin(target_path, latin_path, unicodes, output_path):
    font = TTFont(target_path, recalcTimestamp=False)
    latin = TTFont(latin_path)
    if latin["head"].unitsPerEm != font["head"].unitsPerEm:
        scale_upem(latin, font["head"].unitsPerEm)
    have = font.getBestCmap()
    latin_cmap = latin.getBestCmap()
    latin_glyphs = latin.getGlyphSet()
    order = font.getGlyphOrder()
    glyf, hmtx = font["glyf"], font["hmtx"]
    added = {}
    for code in code_points(unicodes):
        if code in have or code not in latin_cmap:
            continue
        source = latin_cmap[code]
        name = "latin." + source
        if name not in added.values():
            recording = DecomposingRecordingPen(latin_glyphs)
            latin_glyphs[source].draw(recording)
            pen = TTGlyphPen(None)
            recording.replay(pen)
            glyph = pen.glyph()
            glyph.recalcBounds(glyf)
            order.append(name)
            glyf.glyphs[name] = glyph
            advance, _ = latin["hmtx"][source]
            hmtx[name] = (advance, getattr(glyph, "xMin", 0))
        added[code] = name
    font.setGlyphOrder(order)
    glyf.glyphOrder = order
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap.update(added)
    for tag in DROPPED_TABLES:
        if tag in font:
            del font[tag]
    font.save(output_path)
    return len(added)


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    add_latin(argv[1], argv[2], argv[3], argv[4])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
