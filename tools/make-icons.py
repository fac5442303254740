#!/usr/bin/env python3
"""Makes the program's icon files from the drawing app/resources/korvane.svg:
rsvg-convert renders the PNG sizes, icotool packs the Windows .ico, and the
32 px rendering, read back with ImageMagick, gives the pixel rows of
ui/icon.h ('#' black, 'o' white, ' ' transparent).

    tools/make-icons.py            writes every file
    tools/make-icons.py --check    compares instead (exit 1 when one differs)"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RESOURCES = ROOT / "app" / "resources"
DRAWING = RESOURCES / "korvane.svg"
ICON_HEADER = ROOT / "ui" / "icon.h"
SIZES_FILE = RESOURCES / "icons" / "sizes.txt"
PNG_SIZES = tuple(int(line) for line in SIZES_FILE.read_text(encoding="utf-8").splitlines() if line.isdigit())
ICO_SIZES = (16, 24, 32, 48)                # stored as bitmaps; 256 as a PNG
ROW_SIZE = 32
PIXEL_CHARS = {(0, 0, 0, 255): "#", (255, 255, 255, 255): "o", (0, 0, 0, 0): " "}


def png_path(size):
    return RESOURCES / "icons" / f"korvane-{size}.png"


def render(size, out):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(out), str(DRAWING)], check=True)


def pack_ico(pngs, out):
    """icotool stores a black-and-white image with transparency as a 1-bit
    image with a two-colour palette and an AND mask: the 32 px one is that."""
    args = [str(pngs[s]) for s in ICO_SIZES] + ["-r", str(pngs[256])]
    subprocess.run(["icotool", "-c", "-o", str(out)] + args, check=True)


def pixel_rows(png):
    """The rows of a 32 px rendering; fails on a pixel that is neither black,
    white nor transparent (the drawing is off the pixel grid)."""
    raw = subprocess.run(["convert", str(png), "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    pixels = [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]
    if len(pixels) != ROW_SIZE * ROW_SIZE or any(p not in PIXEL_CHARS for p in pixels):
        raise ValueError(f"{DRAWING}: the 32 px rendering is not black, white and transparent pixels only")
    chars = "".join(PIXEL_CHARS[p] for p in pixels)
    return [chars[y * ROW_SIZE:(y + 1) * ROW_SIZE] for y in range(ROW_SIZE)]


def header_with_rows(text, rows):
    """ui/icon.h's text with the rows of kKorvaneIconRows replaced."""
    start = text.index("{", text.index("kKorvaneIconRows")) + 1
    end = text.index("};", start)
    body = "".join(f'\n    "{row}",' for row in rows) + "\n"
    return text[:start] + body + text[end:]


def main(argv):
    if argv not in ([], ["--check"]):
        print(__doc__, file=sys.stderr)
        return 2
    check = argv == ["--check"]
    with tempfile.TemporaryDirectory() as tmp:
        made = {}
        pngs = {size: Path(tmp) / f"korvane-{size}.png" for size in PNG_SIZES}
        for size, path in pngs.items():
            render(size, path)
            made[png_path(size)] = path.read_bytes()
        pack_ico(pngs, Path(tmp) / "korvane.ico")
        made[RESOURCES / "korvane.ico"] = (Path(tmp) / "korvane.ico").read_bytes()
        header = ICON_HEADER.read_text(encoding="utf-8")
        made[ICON_HEADER] = header_with_rows(header, pixel_rows(pngs[ROW_SIZE])).encode("utf-8")

    stale = [p for p, data in made.items() if not p.is_file() or p.read_bytes() != data]
    if check:
        for path in stale:
            print(f"{path.relative_to(ROOT)} is not made from {DRAWING.relative_to(ROOT)}: run tools/make-icons.py",
                  file=sys.stderr)
        return 1 if stale else 0
    for path in stale:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(made[path])
        print(f"wrote {path.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
