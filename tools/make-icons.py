#!/usr/bin/env python3
"""Writes the program's icon files from the pixel rows in ui/icon.h
('#' black, anything else transparent), one function per file format.

    tools/make-icons.py png OUT.png [--check]
    tools/make-icons.py ico OUT.ico [--check]

--check compares with OUT instead of writing it (exit 1 when it differs)."""
import re
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ICON_HEADER = ROOT / "ui" / "icon.h"
SIZE = 32


def read_rows(header=ICON_HEADER):
    """The icon's rows as strings of SIZE characters."""
    text = header.read_text(encoding="utf-8")
    body = text[text.index("kKorvaneIconRows"):]
    body = body[body.index("{") + 1:body.index("};")]
    rows = re.findall(r'"([^"]*)"', body)
    if len(rows) != SIZE or any(len(r) != SIZE for r in rows):
        raise ValueError(f"{header}: expected {SIZE} rows of {SIZE} characters")
    return rows


def rgba(rows):
    """Rows of (r, g, b, a) pixels: opaque black for '#', else transparent."""
    return [[(0, 0, 0, 255) if c == "#" else (0, 0, 0, 0) for c in row] for row in rows]


def _png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_bytes(rows):
    """A 32-bit RGBA PNG of the icon."""
    pixels = rgba(rows)
    raw = b"".join(b"\0" + bytes(v for p in line for v in p) for line in pixels)
    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", header)
            + _png_chunk(b"IDAT", zlib.compress(raw, 9)) + _png_chunk(b"IEND", b""))


def ico_bytes(rows):
    """A Windows .ico holding one 32 x 32 two-colour (1 bit) image: black
    wherever the AND mask lets the pixel through, transparent elsewhere."""
    stride = SIZE // 8  # 32 pixels: whole 32-bit rows, no padding
    def bits(pred):  # bottom-up rows, most significant bit leftmost
        out = bytearray()
        for row in reversed(rows):
            for i in range(stride):
                byte = 0
                for x in range(8):
                    if pred(row[i * 8 + x]):
                        byte |= 0x80 >> x
                out.append(byte)
        return bytes(out)
    xor = bits(lambda c: False)            # colour 0 (black) everywhere
    mask = bits(lambda c: c != "#")        # 1: transparent
    palette = b"\0\0\0\0" + b"\xff\xff\xff\0"
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    image = info + palette + xor + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 2, 0, 1, 1, len(image), 6 + 16)
    return header + entry + image


FORMATS = {"png": png_bytes, "ico": ico_bytes}


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 2 or args[0] not in FORMATS:
        print(__doc__, file=sys.stderr)
        return 2
    data = FORMATS[args[0]](read_rows())
    out = Path(args[1])
    if check:
        if not out.is_file() or out.read_bytes() != data:
            print(f"{out} is not made from {ICON_HEADER.relative_to(ROOT)}: run tools/make-icons.py {args[0]} {out}",
                  file=sys.stderr)
            return 1
        return 0
    out.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
