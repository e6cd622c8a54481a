"""Checks the embedded Thai font in both of its forms.

Usage: check_thai_font.py TTF WOFF2 FAMILY
"""

import os
import sys
import unicodedata

from fontTools.ttLib import TTFont

# Thai needs its mark glyphs composed (ccmp) and placed on their bases and on
# each other (mark, mkmk): without them a tone mark over an upper vowel, as
# in "ที่", collides with the vowel.
NEEDED_FEATURES = {"GSUB": {"ccmp"}, "GPOS": {"mark", "mkmk"}}

# Copyright, trademark, licence description and licence URL: the OFL wants
# the copyright notice and the licence kept with every copy.
KEPT_NAME_IDS = (0, 7, 13, 14)


def features(font, table):
    if table not in font:
        return set()
    return {r.FeatureTag for r in font[table].table.FeatureList.FeatureRecord}


def problems(path, flavor, family):
    font = TTFont(path)
    found = []
    if font.flavor != flavor:
        found.append("%s: flavor %s, not %s" % (path, font.flavor, flavor))
    name = font["name"].getDebugName(1)
    if name != family:
        found.append("%s: family %r, not %r" % (path, name, family))
    cmap = font.getBestCmap()
    thai = [c for c in range(0x0E00, 0x0E80) if unicodedata.category(chr(c)) != "Cn"]
    # Basic Latin too: on a machine without any font the digits, the operands
    # and the answer come from this font alone.
    latin = list(range(0x21, 0x7F))
    missing = [c for c in thai + latin if c not in cmap]
    if missing:
        found.append("%s: no glyph for %s" % (path, " ".join("U+%04X" % c for c in missing)))
    for table, needed in NEEDED_FEATURES.items():
        lacking = needed - features(font, table)
        if lacking:
            found.append("%s: %s lacks %s" % (path, table, ", ".join(sorted(lacking))))
    for name_id in KEPT_NAME_IDS:
        if not font["name"].getDebugName(name_id):
            found.append("%s: name record %d is gone" % (path, name_id))
    return found, cmap


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    ttf, woff2, family = argv[1:]
    found, ttf_cmap = problems(ttf, None, family)
    woff2_found, woff2_cmap = problems(woff2, "woff2", family)
    found += woff2_found
    if ttf_cmap != woff2_cmap:
        found.append("the TrueType and WOFF2 files map different characters")
    for problem in found:
        print(problem)
    if found:
        return 1
    print("%d characters; %d bytes as TrueType, %d as WOFF2"
          % (len(ttf_cmap), os.path.getsize(ttf), os.path.getsize(woff2)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
