#!/usr/bin/env python3
"""Writes the C++ table of every address map, one TSV per family
(core/gs_map.tsv, core/maps/*.tsv), all read by the same rules.

Usage: gs_map_gen.py <map.tsv>... <table.cpp> [<source.cpp>]

A TSV whose header is MAKER_COLUMNS is the list of manufacturer IDs
(core/maps/makers.tsv): an ID of one byte or of three (00 xx xx), and the
name a line shows.

A row's model cell is the model ID ("42"), taken as Roland's, or the maker
and the model ("43 4C"); a universal row's address is its key, the bytes
after the device ID. Every row gets the kind of value the program presents
from its values column (core/map_kinds.py); a row of no kind, or one that
cannot be read whole, stops the build, and so do an unknown scope, a maker,
model or address that is no 7-bit hex, and an address or key twice. The
optional second output holds each TSV's text, for the tests that read the
table back against it.
"""
import re
import sys

from map_kinds import classify, hex_or_none, unreadable

COLUMNS = ["model", "address", "scope", "size", "name_ja", "name_en", "min", "max", "default",
           "values", "models", "sources"]
SCOPES = {"system": "System", "part": "Part", "part-controller": "PartController",
          "drum-map1": "DrumMap1", "drum-map2": "DrumMap2", "portB": "PortB",
          "xg-part": "XgPart", "xg-drum": "XgDrum", "mt32-part": "Mt32Part", "mt32-timbre": "Mt32Timbre",
          "universal": "Universal"}
ROLAND = "41"
MAKER_COLUMNS = ["id", "name", "list_name", "sources"]
# The rows whose inner addresses an owner's manual marks "#" (no message may
# start there) though their bytes are read one by one, with the page.
NO_INNER_START = {
    ("45", "100000"): "SC-88Pro owner's manual, address map p.193: 10 00 01-1F marked '#'",
}


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def read_makers(lines):
    """(id as written joined, size, name) of each row of the maker list."""
    makers = []
    for number, line in enumerate(lines[1:], start=1):
        cells = line.split("\t")
        if len(cells) != len(MAKER_COLUMNS) or not cells[1]:
            raise SystemExit(f"gs_map_gen: maker row {number} cannot be read whole: '{line}'")
        if not re.fullmatch(r"[0-7][0-9A-F]|00 [0-7][0-9A-F] [0-7][0-9A-F]", cells[0]) or cells[0] == "00":
            raise SystemExit(f"gs_map_gen: maker row {number} cannot be read whole: '{cells[0]}' is no ID")
        makers.append((int(cells[0].replace(" ", ""), 16), len(cells[0].split(" ")), cells[1]))
    if len({m[:2] for m in makers}) != len(makers):
        raise SystemExit("gs_map_gen: two makers with one ID")
    return makers


def is_maker_list(path):
    with open(path, encoding="utf-8") as f:
        return f.readline().rstrip("\n").split("\t") == MAKER_COLUMNS


def read_rows(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if lines[0].split("\t") != COLUMNS:
        raise SystemExit(f"gs_map_gen: {path}: unexpected header")
    rows = []
    for number, line in enumerate(lines[1:], start=1):
        cells = line.split("\t")
        if len(cells) != len(COLUMNS):
            raise SystemExit(f"gs_map_gen: {path}: row {number} has {len(cells)} cells")
        row = dict(zip(COLUMNS, cells))
        row["number"] = number
        key = row["model"].split(" ")
        row["maker"], row["model"] = (ROLAND, key[0]) if len(key) == 1 else key
        address = r"([0-7][0-9A-F]){1,9}" if row["scope"] == "universal" else r"[0-7][0-9A-F]([0-7][0-9A-F]){2}"
        if not all(re.fullmatch(r"[0-7][0-9A-F]", b) for b in (row["maker"], row["model"])) \
                or not re.fullmatch(address, row["address"]):
            unreadable(row, f"maker, model or address is no 7-bit hex ({cells[0]} {cells[1]})")
        if row["scope"] not in SCOPES:
            unreadable(row, f"no scope '{row['scope']}'")
        rows.append(row)
    return rows


def write_table(rows, makers, out):
    # Every address byte is 00-7F, so the written order is the 7-bit one.
    universal = [r for r in rows if r["scope"] == "universal"]
    for index, r in enumerate(universal):
        r["key"], r["address"] = r["address"], f"{index:06X}"
    rows = sorted(rows, key=lambda r: (int(r["maker"], 16), int(r["model"], 16), int(r["address"], 16)))
    keys = [(r["maker"], r["model"], r["address"]) for r in rows]
    if len(set(keys)) != len(keys):
        raise SystemExit("gs_map_gen: two rows at one address")
    parts = ["// Generated from the map TSVs by core/gs_map_gen.py; do not edit.",
             '#include "core/gs_map.h"', '#include "core/maker_names.h"', "", "namespace korvane {", "namespace {", ""]
    body, arrays = [], {}

    def array(type_name, items):
        """The name of a constant array of these items, one per distinct list."""
        if not items:
            return "nullptr"
        if (type_name, items) not in arrays:
            arrays[type_name, items] = f"k{type_name.split('::')[-1]}{len(arrays)}"
            parts.append(f"constexpr {type_name} {arrays[type_name, items]}[] = {{{items}}};")
        return arrays[type_name, items]

    texts = [""]

    def text_index(text):
        """The place of a unit or a scale's text in kTexts, each text once."""
        if text not in texts:
            texts.append(text)
        return texts.index(text)

    for row in rows:
        kind, k = classify(row)
        entries = array("GsEntry", ", ".join(f"{{{c_string(t)}, {c_string(s)}, {lo}, {hi}, {first}}}"
                                             for lo, hi, first, t, s in k["entries"]))
        steps = array("GsStep", ", ".join(f"{{{lo}, {hi}, {start}, {step}}}" for lo, hi, start, step in k["steps"]))
        dots = array("GsDotRun", ", ".join(f"{{{lo}, {hi}, {mask}}}" for lo, hi, mask in k["dots"]))
        size = int(row["size"]) if row["size"] else 0
        no_inner_start = (row["model"], row["address"]) in NO_INNER_START
        body.append(
            f"    {{{c_string(row['name_ja'])}, {c_string(row['name_en'])}, "
            f"{entries}, {steps}, {dots}, 0x{row['address']}, "
            f"{hex_or_none(row['min'])}, {hex_or_none(row['max'])}, {hex_or_none(row['default'])}, "
            f"{k['centre']}, {k['div']}, {row['number']}, 0x{row['maker']}, 0x{row['model']}, {size}, {k['mul']}, {k['decimals']}, "
            f"{text_index(k['unit'])}, {text_index(k['scale'])}, "
            f"{len(k['entries'])}, {len(k['steps'])}, {len(k['dots'])}, GsScope::{SCOPES[row['scope']]}, "
            f"GsKind::{kind}, {'true' if k['listed'] else 'false'}, {'true' if no_inner_start else 'false'}}},")
    maker_rows = [f"    {{0x{i:06X}, {size}, {c_string(name)}}}," for i, size, name in sorted(makers)]
    keys = [r for r in rows if "key" in r]
    if len({(r["maker"], r["key"]) for r in keys}) != len(keys):
        raise SystemExit("gs_map_gen: two universal rows with one key")
    key_rows = [f"    {{{array('std::uint8_t', ', '.join('0x' + r['key'][i:i + 2] for i in range(0, len(r['key']), 2)))}, "
                f"{len(r['key']) // 2}, &kRows[{rows.index(r)}]}}," for r in keys]
    parts += ["", "constexpr const char* kTexts[] = {" + ", ".join(c_string(t) for t in texts) + "};"]
    parts += ["", "constexpr GsParam kRows[] = {"] + body + ["};", "", "constexpr MakerRow kMakers[] = {"] + maker_rows
    families = []
    for i, r in enumerate(rows):
        if not families or families[-1][:2] != (r["maker"], r["model"]):
            families.append((r["maker"], r["model"], i))
    family_rows = [f"    {{0x{mk}, 0x{md}, {begin}, {(families[n + 1][2] if n + 1 < len(families) else len(rows)) - begin}}},"
                   for n, (mk, md, begin) in enumerate(families)]
    parts += ["};", "", "constexpr UniversalKey kKeys[] = {"] + key_rows
    parts += ["};", "", "// Where each maker's model's rows begin in kRows, and how many there are.",
              "struct Family {", "    std::uint8_t Maker;", "    std::uint8_t Model;", "    std::uint16_t Begin;",
              "    std::uint16_t Count;", "};", "", "constexpr Family kFamilies[] = {"] + family_rows
    parts += ["};", "", "}  // namespace", "", "std::span<const GsParam> GsMap() { return kRows; }", "",
              "std::span<const UniversalKey> UniversalKeys() { return kKeys; }", "",
              "std::span<const char* const> GsTexts() { return kTexts; }", "",
              "std::span<const GsParam> MapRows(int maker, int model) {",
              "    for (const Family& f : kFamilies) {",
              "        if (f.Maker == maker && f.Model == model) return std::span<const GsParam>(kRows).subspan(f.Begin, f.Count);",
              "    }",
              "    return {};", "}", "",
              "std::span<const MakerRow> MakerRows() { return kMakers; }", "", "}  // namespace korvane", ""]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))


def write_source(paths, out):
    """Each TSV's text, by its file name, for the tests that read the table back."""
    cases = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        pieces = [c_string(line).replace("\t", "\\t") + '"\\n"' for line in text.splitlines()]
        name = path.replace("\\", "/").rsplit("/", 1)[-1]
        cases.append(f"    if (name == {c_string(name)}) {{\n        return\n            "
                     + "\n            ".join(pieces) + ";\n    }")
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated from the map TSVs by core/gs_map_gen.py; do not edit.\n"
                "#include <string_view>\n\nnamespace korvane {\n\n"
                "// A TSV's text, by its file name, as it was when the table was generated.\n"
                "std::string_view MapSourceText(std::string_view name) {\n"
                + "\n".join(cases) + "\n    return {};\n}\n\n"
                "std::string_view GsMapSourceText() { return MapSourceText(\"gs_map.tsv\"); }\n\n"
                "}  // namespace korvane\n")


def main():
    tsvs = [a for a in sys.argv[1:] if a.endswith(".tsv")]
    outs = [a for a in sys.argv[1:] if not a.endswith(".tsv")]
    if not tsvs or len(outs) not in (1, 2):
        raise SystemExit(__doc__)
    maps = [path for path in tsvs if not is_maker_list(path)]
    makers = [m for path in tsvs if is_maker_list(path)
              for m in read_makers(open(path, encoding="utf-8").read().splitlines())]
    write_table([row for path in maps for row in read_rows(path)], makers, outs[0])
    if len(outs) == 2:
        write_source(tsvs, outs[1])


if __name__ == "__main__":
    main()
