#!/usr/bin/env python3
"""The GS map generator stops on a row it cannot read whole, and reads the
map itself: each case changes one row's values column of a copy of the TSV.

Usage: gs_map_gen_test.py <gs_map_gen.py> <gs_map.tsv> [<family.tsv>...]

Each other family's TSV is read by the same rules, and refused when one of
its rows repeats an address.
"""
import os
import subprocess
import sys
import tempfile

# (what is wrong, the row's address, the text replaced, its replacement)
CASES = [
    ("a part of a name list that is no name", "400130", "05=Plate / ", "05=Plate / Spring / "),
    ("a range whose name does not number it", "40031B", "01-5F=CC#1-CC#95", "01-5F=CC#1-CC#90"),
    ("a bracket never closed", "400138", "07=Short Delay (FB)", "07=Short Delay (FB"),
    ("a name outside min-max", "400200", "01=400 Hz", "01=400 Hz / 02=800 Hz"),
    ("a step its example contradicts", "400153", "78 = 500 %", "78 = 490 %"),
    ("dot runs with a gap", "100100", "16-31 = columns 6-10", "17-31 = columns 6-10"),
    ("a time table with a gap", "400152", "14-22 2.0-4.8 ms step 0.2", "15-22 2.0-4.8 ms step 0.2"),
    ("a scope no family has", "400130", "\tsystem\t", "\tsystems\t"),
    ("a maker that is no 7-bit byte", "400130", "42\t400130", "81 42\t400130"),
    ("an offset whose centre its formula does not use", "400005", "40=0, value-40h semitones", "40=0, value-41h semitones"),
]


def generate(generator, tsv_text):
    with tempfile.TemporaryDirectory() as tmp:
        tsv = os.path.join(tmp, "map.tsv")
        with open(tsv, "w", encoding="utf-8") as f:
            f.write(tsv_text)
        return subprocess.run([sys.executable, generator, tsv, os.path.join(tmp, "table.cpp")],
                              capture_output=True, text=True)


def main():
    generator, tsv, families = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(tsv, encoding="utf-8") as f:
        lines = f.read().split("\n")
    failures = 0
    if generate(generator, "\n".join(lines)).returncode != 0:
        print("FAIL: the map itself is refused")
        failures += 1
    for what, address, old, new in CASES:
        changed = [line.replace(old, new) if line.split("\t")[1:2] == [address] else line for line in lines]
        if changed == lines:
            print(f"FAIL: {what}: '{old}' not found at {address}")
            failures += 1
            continue
        run = generate(generator, "\n".join(changed))
        if run.returncode == 0 or "cannot be read whole" not in run.stderr:
            print(f"FAIL: {what}: the generator took it ({run.returncode}: {run.stderr.strip()})")
            failures += 1
        else:
            print(f"ok: {what}: {run.stderr.strip()}")
    for family in families:
        with open(family, encoding="utf-8") as f:
            text = f.read()
        if generate(generator, text).returncode != 0:
            print(f"FAIL: {family} is refused")
            failures += 1
        family_lines = text.rstrip("\n").split("\n")
        run = generate(generator, "\n".join(family_lines + family_lines[-1:]))
        if run.returncode == 0 or not run.stderr.startswith("gs_map_gen: two "):
            print(f"FAIL: {family} with a row twice was taken")
            failures += 1
        else:
            print(f"ok: {family}: a row twice: {run.stderr.strip()}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
