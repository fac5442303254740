"""How a map row's values column reads: the kind of value the program
presents and its fields, for core/gs_map_gen.py. A row that fits no kind,
or whose values column cannot be read whole (a name list with a part that is
no name, a range whose name does not number it, a step its examples
contradict, a table with gaps, an offset formula from another centre), stops
the build with the row's number.
"""
import re
from fractions import Fraction

# The key of a value name: "04=", "01-5F=", "00-07 = "; a pair "01 20=".
KEY = re.compile(r"(?<![0-9A-Za-z#.-])([0-9A-F]{2})(?:-([0-9A-F]{2}))?\s?=\s?")
PAIR_KEY = re.compile(r"(?<![0-9A-Za-z#.-])([0-9A-F]{2}) ([0-9A-F]{2})=")
# A run of numbers inside a name: "MIDI ch 1-16", "CC#1-CC#95".
NUMBERED = re.compile(r"^(.*?)(\d+)-(?:\1)?(\d+)(.*)$")
STEP = re.compile(r"([0-9A-F]{2})-([0-9A-F]{2}) ([\d.]+)-([\d.]+) ms step ([\d.]+)")

def hex_or_none(text):
    return int(text, 16) if text else -1


def unreadable(row, why):
    raise SystemExit(f"gs_map_gen: row {row['number']} ({row['address']} {row['name_en']}) cannot be read whole: {why}")


def meaning_end(row, text, start):
    """Where the name that starts at start ends: at the next " / " or "; " at
    its own bracket depth, at the bracket that closes around it, or at the end."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth < 0:
                return i
        elif depth == 0 and text.startswith((" / ", "; "), i):
            return i
    if depth:
        unreadable(row, f"unbalanced brackets in '{text[start:]}'")
    return len(text)


def named_values(row, text, key, key_of):
    """Every (low, high, meaning) the text names. A list goes on after " / "
    only with another name; anything else there is a part not read."""
    found, pos = [], 0
    while (m := key.search(text, pos)):
        while m:
            end = meaning_end(row, text, m.end())
            meaning = text[m.end():end].strip()
            if not meaning:
                unreadable(row, f"no meaning after '{m.group(0)}'")
            found.append(key_of(m) + (meaning,))
            m = key.match(text, end + 3) if text.startswith(" / ", end) else None
            if text.startswith(" / ", end) and not m:
                unreadable(row, f"'{text[end + 3:end + 40]}' is no value name")
            pos = end
    return found


def entries_of(row, values):
    """Enumeration entries as (low, high, first, text, suffix)."""
    found = []
    key_of = lambda m: (int(m.group(1), 16), int(m.group(2) or m.group(1), 16))
    for low, high, meaning in named_values(row, values, KEY, key_of):
        first, suffix = -1, ""
        if high > low:
            numbered = NUMBERED.match(meaning)
            if not numbered or int(numbered.group(3)) - int(numbered.group(2)) != high - low:
                unreadable(row, f"'{meaning}' does not number {high - low + 1} values")
            meaning, first, suffix = numbered.group(1), int(numbered.group(2)), numbered.group(4)
        if row["min"] and not hex_or_none(row["min"]) <= low <= high <= hex_or_none(row["max"]):
            unreadable(row, f"'{meaning}' lies outside {row['min']}-{row['max']}")
        found.append((low, high, first, meaning, suffix))
    return found


def pair_entries(row, values):
    """EFX TYPE: "01 20=Phaser", keyed by MSB * 128 + LSB."""
    key_of = lambda m: (int(m.group(1), 16) * 128 + int(m.group(2), 16),) * 2
    return [(low, high, -1, meaning, "") for low, high, meaning in named_values(row, values, PAIR_KEY, key_of)]


def scaled(row, v):
    """A value in even steps of a unit: "in steps of 4.17 % (01 = about 4 %,
    78 = 500 %)", "in 0.48 s steps (06 = 2.88 s)". The step is the exact one
    the last example gives; the stated step and every example must agree."""
    step = re.search(r"in steps of ([\d.]+) (\S+)|in ([\d.]+) (\S+) steps", v) or unreadable(row, "no step")
    stated, unit = (step.group(1), step.group(2)) if step.group(1) else (step.group(3), step.group(4))
    examples = re.findall(r"([0-9A-F]{2}) = (about )?([\d.]+) " + re.escape(unit) + r"(?![\w])", v)
    if not examples:
        unreadable(row, "no example of the step")
    exact = [e for e in examples if not e[1]]
    decimals = max(len(e[2].partition(".")[2]) for e in exact or examples)
    last = examples[-1]
    ratio = Fraction(last[2]) / int(last[0], 16)
    if round(ratio, len(stated.partition(".")[2])) != Fraction(stated):
        unreadable(row, f"step {stated} {unit} disagrees with {last[0]} = {last[2]} {unit}")
    for key, about, number in examples:
        shown = round(int(key, 16) * ratio, len(number.partition(".")[2]))
        if shown != Fraction(number):
            unreadable(row, f"{key} = {number} {unit} is not {key} steps of {stated}")
    return dict(unit=unit, mul=ratio.numerator, div=ratio.denominator, decimals=decimals)


def time_table(row, v):
    """(low, high, start, step) in tenths of a millisecond, covering min-max in order."""
    steps = [(int(m.group(1), 16), int(m.group(2), 16), round(float(m.group(3)) * 10), round(float(m.group(5)) * 10))
             for m in STEP.finditer(v)]
    lows = [st[0] for st in steps]
    if not steps or lows != [hex_or_none(row["min"])] + [st[1] + 1 for st in steps[:-1]] \
            or steps[-1][1] != hex_or_none(row["max"]):
        unreadable(row, "the time table does not cover min-max in order")
    return steps


def dot_runs(row, v):
    """The bits of each byte run that are dots: "5 dots per byte (bits 4-0)",
    "48-63 = column 16 in bit 4"; the runs must cover every byte in order."""
    bits = re.search(r"\(bits (\d)-(\d)\)", v) or unreadable(row, "no (bits H-L)")
    every = sum(1 << b for b in range(int(bits.group(2)), int(bits.group(1)) + 1))
    runs = [(int(lo), int(hi), 1 << int(bit) if bit else every)
            for lo, hi, bit in re.findall(r"(\d+)-(\d+) = columns? [\d-]+(?: of rows [\d-]+)?(?: in bit (\d))?", v)]
    if [r[0] for r in runs] != [0] + [r[1] + 1 for r in runs[:-1]] or runs[-1][1] != int(row["size"]) - 1:
        unreadable(row, "the dot runs do not cover the bytes in order")
    return runs


def classify_bytes(row, v, k):
    """The kinds whose bytes make one value together, or letters, dots or a
    time table; None for a row of one plain byte."""
    if v.startswith(("4 nibble bytes", "2 nibble bytes")):
        m = re.search(r"\(value-([0-9A-F]+)h\)/(\d+)", v) or unreadable(row, "no (value-XXh)/N")
        k.update(centre=int(m.group(1), 16), div=int(m.group(2)), decimals=1,
                 unit="cent" if "cents =" in v else "Hz")
        return "Nibble"
    if v.startswith("2 bytes LSB then MSB"):
        m = re.search(r"\(value-([0-9A-F]+)h\)\*(\d+)/(\d+) (\S+)", v) or unreadable(row, "no (value-XXh)*M/N unit")
        k.update(centre=int(m.group(1), 16), mul=int(m.group(2)), div=int(m.group(3)), unit=m.group(4).rstrip(";,"),
                 decimals=0 if m.group(4).startswith("semitone") else 2)
        return "LsbPair"
    if v.startswith("2 bytes MSB then LSB"):
        m = re.search(r"\(value-([0-9A-F]+)h\)\*(\d+)/(\d+)", v) or unreadable(row, "no (value-XXh)*M/N")
        k.update(centre=int(m.group(1), 16), mul=int(m.group(2)), div=int(m.group(3)), decimals=2, unit="cent")
        return "Pair"
    if v.startswith("2 bytes: type MSB then LSB"):
        k.update(entries=pair_entries(row, v.split("Known types", 1)[1]), listed=True)
        return "PairEnum"
    if v.startswith("two independent bytes"):
        return "Tone"
    if "ASCII characters" in v:
        return "Text"
    if "5 dots per byte" in v:
        k["dots"] = dot_runs(row, v)
        return "Dots"
    if v.startswith("non-linear table"):
        k["steps"] = time_table(row, v)
        return "Steps"
    return None


def classify(row):
    """(kind, extra fields) for one row; raises for a row of no kind."""
    v = row["values"]
    k = dict(unit="", scale="", centre=0, mul=1, div=1, decimals=0, entries=[], listed=False, steps=[], dots=[])
    if v.startswith("maker ID, family, member, version"):
        return "Identity", k
    if not row["size"]:
        return "Block", k
    if row["size"] == "0":
        return "Command", k
    if v.startswith("time code hr mn sc fr"):
        return "Timecode", k
    kind = classify_bytes(row, v, k)
    if kind:
        return kind, k
    if "L63" in v:
        return "Pan", k
    if v.startswith(("MIDI note number", "note number (pitch)")):
        return "Note", k
    if v.startswith("00=Off / 01=On") and row["max"] == "01":
        entries = entries_of(row, v)
        if [e[3] for e in entries] == ["Off", "On"]:
            return "OnOff", k
        k.update(entries=entries, listed=True)  # "01=On (part through the master EQ)"
        return "Enum", k
    centre = re.match(r"([0-9A-F]{2})=0\b", v)
    if centre and (centre.group(1) == "40" or f"value-{centre.group(1)}h" in v):
        if re.search(r"value-(?!" + centre.group(1) + r"h)[0-9A-F]+h", v):
            unreadable(row, f"the offset is from {centre.group(1)} but its formula from another value")
        k["centre"] = int(centre.group(1), 16)
        over = re.match(r"40=0[^,]*, (.+?) over 00\.\.40\.\.7F", v)
        unit = re.search(r"value-" + centre.group(1) + r"h (semitones|dB|cent)\b", v)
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
    if re.search(r"in steps of|steps \(", v):
        k.update(scaled(row, v))
        return "Scaled", k
    entries = entries_of(row, v)
    if v.startswith("0-") and entries:  # "0-7; ... (00=Room 1 / ...)"
        k.update(entries=entries, listed=True)
        return "Enum", k
    if re.match(r"(0-\d+|00-7F = 0-127)\b", v) or v.startswith(("number of", "control-change number",
                                                                "meaning, range")):
        return "Number", k
    if entries:
        # "00=none; ..." names one value and leaves the others numbers.
        lone = len(entries) == 1 and entries[0][0] == entries[0][1] == hex_or_none(row["min"])
        k.update(entries=entries, listed=not lone)
        return "Enum", k
    raise SystemExit(f"gs_map_gen: no kind for {row['address']} {row['name_en']}: {v}")
