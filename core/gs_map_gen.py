#!/usr/bin/env python3
"""Writes the C++ table of the GS address map from core/gs_map.tsv.

Usage: gs_map_gen.py <gs_map.tsv> <table.cpp> [<source.cpp>]

Every row gets the kind of value the program presents, read from its
values column; a row that fits no kind stops the build, so a new row must
be given one here. The optional second output holds the TSV text itself,
for the test that reads the table back against it.
"""
import re
import sys

COLUMNS = ["model", "address", "scope", "size", "name_ja", "name_en", "min", "max", "default",
           "values", "models", "sources"]
SCOPES = {"system": "System", "part": "Part", "part-controller": "PartController",
          "drum-map1": "DrumMap1", "drum-map2": "DrumMap2", "portB": "PortB"}
# One enumeration entry: "04=Hall 2", "01-5F=CC#1-CC#95", "00-07 = Type 1-8".
ENTRY = re.compile(r"(?<![0-9A-Za-z#.-])([0-9A-F]{2})(?:-([0-9A-F]{2}))?\s?=\s?([^/;()]+?)\s*(?=/|;|\(|\)|$)")
# A run of numbers inside an entry's meaning: "MIDI ch 1-16", "CC#1-CC#95".
NUMBERED = re.compile(r"^(.*?)(\d+)-(?:\1)?(\d+)(.*)$")
STEP = re.compile(r"([0-9A-F]{2})-([0-9A-F]{2}) ([\d.]+)-([\d.]+) ms step ([\d.]+)")


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def hex_or_none(text):
    return int(text, 16) if text else -1


def entries_of(values, lo_key=None):
    """Enumeration entries as (low, high, first, text, suffix)."""
    found = []
    for m in ENTRY.finditer(values):
        low = int(m.group(1), 16)
        high = int(m.group(2), 16) if m.group(2) else low
        meaning = m.group(3).strip()
        first, suffix = -1, ""
        numbered = NUMBERED.match(meaning) if high > low else None
        if numbered and int(numbered.group(3)) - int(numbered.group(2)) == high - low:
            meaning, first, suffix = numbered.group(1), int(numbered.group(2)), numbered.group(4)
        found.append((low, high, first, meaning, suffix))
    return found


def pair_entries(values):
    """EFX TYPE: "01 20=Phaser", keyed by MSB * 128 + LSB."""
    out = []
    for m in re.finditer(r"([0-9A-F]{2}) ([0-9A-F]{2})=([^/]+?)\s*(?=/|$)", values):
        key = int(m.group(1), 16) * 128 + int(m.group(2), 16)
        out.append((key, key, -1, m.group(3).strip(), ""))
    return out


def classify(row):
    """(kind, extra fields) for one row; raises for a row of no kind."""
    v = row["values"]
    k = dict(unit="", scale="", centre=0, mul=1, div=1, decimals=0, entries=[], listed=False, steps=[])
    if not row["size"]:
        return "Block", k
    if v.startswith(("4 nibble bytes", "2 nibble bytes")):
        m = re.search(r"\(value-([0-9A-F]+)h\)/(\d+)", v)
        k.update(centre=int(m.group(1), 16), div=int(m.group(2)), decimals=1,
                 unit="cent" if "cents =" in v else "Hz")
        return "Nibble", k
    if v.startswith("2 bytes MSB then LSB"):
        m = re.search(r"\(value-([0-9A-F]+)h\)\*(\d+)/(\d+)", v)
        k.update(centre=int(m.group(1), 16), mul=int(m.group(2)), div=int(m.group(3)), decimals=2, unit="cent")
        return "Pair", k
    if v.startswith("2 bytes: type MSB then LSB"):
        k.update(entries=pair_entries(v.split("Known types", 1)[1]), listed=True)
        return "PairEnum", k
    if v.startswith("two independent bytes"):
        return "Tone", k
    if "ASCII characters" in v:
        return "Text", k
    if "5 dots per byte" in v:
        return "Dots", k
    if v.startswith("non-linear table"):
        for m in STEP.finditer(v):
            k["steps"].append((int(m.group(1), 16), int(m.group(2), 16), round(float(m.group(3)) * 10),
                               round(float(m.group(5)) * 10)))
        return "Steps", k
    if "L63" in v:
        return "Pan", k
    if v.startswith(("MIDI note number", "note number (pitch)")):
        return "Note", k
    if v.startswith("00=Off / 01=On") and row["max"] == "01":
        return "OnOff", k
    if v.startswith("40=0"):
        k["centre"] = 0x40
        over = re.match(r"40=0[^,]*, (.+?) over 00\.\.40\.\.7F", v)
        unit = re.search(r"value-40h (semitones|dB|cent)\b", v)
        if over:
            k["scale"] = over.group(1)
        elif unit:
            k["unit"] = unit.group(1)
        return "Offset", k
    over = re.match(r"(\S+ \S+) over 00-7F", v)
    if over:
        k["scale"] = over.group(1)
        return "Number", k
    if re.match(r"0-127 ms\b", v):
        k["unit"] = "ms"
        return "Number", k
    entries = entries_of(v)
    if v.startswith("0-") and entries:  # "0-7; ... (00=Room 1 / ...)"
        k.update(entries=entries, listed=True)
        return "Enum", k
    if re.match(r"(0-\d+|00-7F = 0-127)\b", v) or v.startswith(("number of", "control-change number",
                                                                "meaning, range", "ratio to", "how long")):
        return "Number", k
    if entries:
        # "00=none; ..." names one value and leaves the others numbers.
        lone = len(entries) == 1 and entries[0][0] == entries[0][1] == hex_or_none(row["min"])
        k.update(entries=entries, listed=not lone)
        return "Enum", k
    raise SystemExit(f"gs_map_gen: no kind for {row['address']} {row['name_en']}: {v}")


def linear(address):
    a = int(address, 16)
    return (a >> 16) << 14 | ((a >> 8) & 0xFF) << 7 | (a & 0xFF)


def read_rows(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if lines[0].split("\t") != COLUMNS:
        raise SystemExit("gs_map_gen: unexpected header")
    rows = []
    for number, line in enumerate(lines[1:], start=1):
        cells = line.split("\t")
        if len(cells) != len(COLUMNS):
            raise SystemExit(f"gs_map_gen: row {number} has {len(cells)} cells")
        row = dict(zip(COLUMNS, cells))
        row["number"] = number
        rows.append(row)
    return rows


def write_table(rows, out):
    rows = sorted(rows, key=lambda r: (int(r["model"], 16), linear(r["address"])))
    parts = ["// Generated from core/gs_map.tsv by core/gs_map_gen.py; do not edit.",
             '#include "core/gs_map.h"', "", "namespace korvane {", "namespace {", ""]
    body = []
    for i, row in enumerate(rows):
        kind, k = classify(row)
        entries = steps = "nullptr"
        if k["entries"]:
            entries = f"kEntries{i}"
            items = ", ".join(f"{{{c_string(t)}, {c_string(s)}, {lo}, {hi}, {first}}}"
                              for lo, hi, first, t, s in k["entries"])
            parts.append(f"constexpr GsEntry {entries}[] = {{{items}}};")
        if k["steps"]:
            steps = f"kSteps{i}"
            items = ", ".join(f"{{{lo}, {hi}, {start}, {step}}}" for lo, hi, start, step in k["steps"])
            parts.append(f"constexpr GsStep {steps}[] = {{{items}}};")
        size = int(row["size"]) if row["size"] else 0
        body.append(
            f"    {{{c_string(row['name_ja'])}, {c_string(row['name_en'])}, {c_string(k['unit'])}, "
            f"{c_string(k['scale'])}, {entries}, {steps}, 0x{row['address']}, {linear(row['address'])}, "
            f"{hex_or_none(row['min'])}, {hex_or_none(row['max'])}, {hex_or_none(row['default'])}, "
            f"{k['centre']}, {k['div']}, {row['number']}, 0x{row['model']}, {size}, {k['mul']}, {k['decimals']}, "
            f"{len(k['entries'])}, {len(k['steps'])}, GsScope::{SCOPES[row['scope']]}, GsKind::{kind}, "
            f"{'true' if k['listed'] else 'false'}}},")
    parts += ["", "constexpr GsParam kRows[] = {"] + body + ["};", "", "}  // namespace", "",
              "std::span<const GsParam> GsMap() { return kRows; }", "", "}  // namespace korvane", ""]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))


def write_source(path, out):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    pieces = [c_string(line).replace("\t", "\\t") + '"\\n"' for line in text.splitlines()]
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated from core/gs_map.tsv by core/gs_map_gen.py; do not edit.\n"
                "#include <string_view>\n\nnamespace korvane {\n\n"
                "// The TSV as it was when the table was generated.\n"
                "std::string_view GsMapSourceText() {\n    return\n        "
                + "\n        ".join(pieces) + ";\n}\n\n}  // namespace korvane\n")


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    write_table(read_rows(sys.argv[1]), sys.argv[2])
    if len(sys.argv) == 4:
        write_source(sys.argv[1], sys.argv[3])


if __name__ == "__main__":
    main()
