#!/usr/bin/python3
"""Generate screen/font_data.cpp: code page 437 bitmap fonts (8x16 and 8x8).

Reads the glyph outlines of the fonts-pc TrueType pixel fonts with fontTools
(Debian: python3-fonttools) and lights each cell pixel whose centre lies
inside the outline.  Every outline point must lie on the pixel grid, so each
pixel is either fully inside or fully outside.

Usage: /usr/bin/python3 screen/fonts/make_fonts.py [VGA8_TTF CGA_TTF]
"""
import glob
import os
import sys

from fontTools.ttLib import TTFont

FONT_DIR = "/usr/share/fonts/pc"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT_PATH = os.path.join(os.path.dirname(HERE), "font_data.cpp")

# Unicode characters for code page 437 0x00..0x1F and 0x7F (graphic forms).
LOW = (" \u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C"
       "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC")
DEL = "\u2302"


def cp437_char(code):
    """Unicode character shown for code page 437 code point `code`."""
    if code < 0x20:
        return LOW[code]
    if code == 0x7F:
        return DEL
    return bytes([code]).decode("cp437")  # 0x80..0xFF incl. 0xFF -> U+00A0


def find_font(pattern):
    hits = sorted(glob.glob(os.path.join(FONT_DIR, pattern)))
    if len(hits) != 1:
        sys.exit("expected exactly one font matching %s, found %r" % (pattern, hits))
    return hits[0]


def contours(font, name):
    """Closed polygons of glyph `name` as lists of (x, y) in font units."""
    glyf = font["glyf"]
    coords, ends, flags = glyf[name].getCoordinates(glyf)
    if any(not (f & 1) for f in flags):
        sys.exit("glyph %s has curve points" % name)
    polys, start = [], 0
    for end in ends:
        polys.append([tuple(coords[i]) for i in range(start, end + 1)])
        start = end + 1
    return polys


def winding(polys, px, py):
    """Nonzero winding number of point (px, py) with respect to polys."""
    w = 0
    for poly in polys:
        n = len(poly)
        for i in range(n):
            (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
            if y0 <= py < y1 or y1 <= py < y0:
                x = x0 + (py - y0) * (x1 - x0) / (y1 - y0)
                if x > px:
                    w += 1 if y1 > y0 else -1
    return w


def rasterise(path, width, height):
    """Return 256 glyphs, each a list of `height` row bytes (0x80 = left)."""
    font = TTFont(path)
    ascent, descent = font["hhea"].ascent, font["hhea"].descent
    unit = (ascent - descent) / height  # font units per pixel
    if unit != int(unit) or font["head"].unitsPerEm % height:
        sys.exit("%s: cell height does not divide the em" % path)
    unit = int(unit)
    cmap = font.getBestCmap()
    glyphs = []
    for code in range(256):
        rows = [0] * height
        if code != 0:
            ch = cp437_char(code)
            name = cmap.get(ord(ch))
            if name is None:
                sys.exit("%s: no glyph for U+%04X (0x%02X)" % (path, ord(ch), code))
            if font["hmtx"][name][0] != width * unit:
                sys.exit("%s: glyph %s is not %d pixels wide" % (path, name, width))
            polys = contours(font, name)
            for poly in polys:
                for x, y in poly:
                    if x % unit or (y - descent) % unit:
                        sys.exit("%s: glyph %s has off-grid point" % (path, name))
                    if not (0 <= x <= width * unit and descent <= y <= ascent):
                        sys.exit("%s: glyph %s leaves the cell" % (path, name))
            for r in range(height):
                cy = ascent - (r + 0.5) * unit
                for c in range(width):
                    if winding(polys, (c + 0.5) * unit, cy):
                        rows[r] |= 0x80 >> c
        glyphs.append(rows)
    return glyphs


def table(name, glyphs, height):
    lines = ["const unsigned char %s[256][%d] = {" % (name, height)]
    for code, rows in enumerate(glyphs):
        lines.append("    {%s}, // 0x%02X" % (",".join("0x%02X" % b for b in rows), code))
    lines.append("};")
    return lines


def show(glyph):
    return "\n".join("  " + "".join("#" if b & (0x80 >> c) else "." for c in range(8))
                     for b in glyph)


def check(label, glyphs, height):
    full = 0xFF
    dot = glyphs[0x2E]
    print("%s: 0xDB all lit: %s" % (label, all(b == full for b in glyphs[0xDB])))
    print("%s: 0x20 blank: %s" % (label, not any(glyphs[0x20])))
    if height == 16:
        print("%s: '.' top 8 rows unlit: %s" % (label, not any(dot[:8])))
    else:
        print("%s: '.' lights a pixel: %s" % (label, any(dot)))
    empty = [c for c, g in enumerate(glyphs) if not any(g)]
    print("%s: empty glyphs (%d): %s" % (label, len(empty), " ".join("0x%02X" % c for c in empty)))
    lit = [r for r, b in enumerate(glyphs[0x41]) if b]
    print("%s: 'A' rows %d..%d" % (label, lit[0], lit[-1]))
    lit = [r for r, b in enumerate(glyphs[0x5F]) if b]
    print("%s: '_' rows %s" % (label, lit))
    print(show(glyphs[0x41]))


def main():
    if len(sys.argv) == 3:
        vga, cga = sys.argv[1], sys.argv[2]
    else:
        vga, cga = find_font("*_VGA8.ttf"), find_font("*_CGA.ttf")
    f16 = rasterise(vga, 8, 16)
    f8 = rasterise(cga, 8, 8)
    check("8x16", f16, 16)
    check("8x8", f8, 8)
    out = ["// Generated by screen/fonts/make_fonts.py from the fonts-pc package "
           "(see screen/fonts/NOTICE). Do not edit.",
           '#include "font_data.h"',
           "namespace scr {"]
    out += table("kFont8x16", f16, 16)
    out += table("kFont8x8", f8, 8)
    out.append("}  // namespace scr")
    with open(OUT_PATH, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")
    print("wrote", OUT_PATH)


if __name__ == "__main__":
    main()
