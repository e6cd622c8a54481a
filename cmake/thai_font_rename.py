"""Gives a font file a family name of its own.

Usage: thai_font_rename.py INPUT OUTPUT FAMILY

The program embeds a cut-down copy of a Thai font as its last fallback. Under
its original name it would merge with the same family when that is installed,
and Qt would pick either copy; under its own name it is found only where the
program asks for it. The copyright, trademark and licence records stay as
they are; the font's own timestamp is kept, so the output depends only on the
input.
"""

import sys

from fontTools.ttLib import TTFont

# Records that name the family; 16 and 17 (typographic family and style) and
# 21 and 22 (WWS family and style) would still carry the old name.
DROPPED_NAME_IDS = (16, 17, 21, 22)


def rename(source, target, family):
    font = TTFont(source, recalcTimestamp=False)
    names = font["name"]
    old_family = names.getDebugName(1)
    style = names.getDebugName(2) or "Regular"
    version = "%.3f" % font["head"].fontRevision
    postscript = family.replace(" ", "") + "-" + style.replace(" ", "")

    names.names = [n for n in names.names if n.nameID not in DROPPED_NAME_IDS]
    new_names = {
        1: family,
        3: "%s;adder-sim;%s" % (version, postscript),
        4: "%s %s" % (family, style),
        6: postscript,
        10: "%s %s %s, cut down for adder-sim." % (old_family, style, version),
    }
    for name_id, text in new_names.items():
        names.removeNames(nameID=name_id)
        # Windows, Unicode BMP, US English: the records the font carries.
        names.setName(text, name_id, 3, 1, 0x409)
    font.save(target)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    rename(argv[1], argv[2], argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
