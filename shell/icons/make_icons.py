#!/usr/bin/env python3
"""Writes the program icon, drawn once as the XPM in MainIcon.cpp, as a 32x32
PNG and as an SVG of the same pixels (sharp at any size) for the desktop's
icon theme.

    make_icons.py MainIcon.cpp OUT.png OUT.svg
"""
import re
import struct
import sys
import zlib


def read_xpm(source):
    strings = re.findall(r'"([^"]*)"', open(source, encoding="utf-8").read())
    width, height, colours, _ = (int(v) for v in strings[0].split())
    palette = {}
    for entry in strings[1:1 + colours]:
        key, _, value = entry[0], entry[1:].split()[0], entry[1:].split()[1]
        palette[key] = None if value == "None" else tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    rows = strings[1 + colours:1 + colours + height]
    return width, height, [[palette[c] for c in row] for row in rows]


def write_png(path, width, height, pixels):
    raw = b"".join(b"\0" + b"".join(bytes(p + (255,)) if p else b"\0\0\0\0" for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def write_svg(path, width, height, pixels):
    rects = []
    for y, row in enumerate(pixels):
        x = 0
        while x < width:
            colour = row[x]
            run = 1
            while x + run < width and row[x + run] == colour:
                run += 1
            if colour:
                rects.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" fill="#{"%02x%02x%02x" % colour}"/>')
            x += run
    with open(path, "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                  f'viewBox="0 0 {width} {height}" shape-rendering="crispEdges">\n')
        out.write("\n".join(rects))
        out.write("\n</svg>\n")


def main():
    source, png, svg = sys.argv[1:]
    width, height, pixels = read_xpm(source)
    write_png(png, width, height, pixels)
    write_svg(svg, width, height, pixels)


if __name__ == "__main__":
    main()
