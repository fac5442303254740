#!/usr/bin/env python3
"""Writes a song's GS setup as a Standard MIDI File (format 0, 480 ticks a
beat) for the README's picture of the file check: the GS reset, effect
macros, the master volume, a drum part, part levels and pans, in the first
two measures as songs place them, one of them sent with a wrong checksum.
Usage: scripts/setup-song.py OUT.mid"""
import struct
import sys

# (tick, address, data): the address's three bytes and the data bytes.
SETUP = [
    (0, (0x40, 0x00, 0x7F), [0x00]),  # GS reset
    (240, (0x40, 0x01, 0x30), [0x04]),  # reverb macro: Hall 2
    (250, (0x40, 0x01, 0x38), [0x02]),  # chorus macro: Chorus 3
    (260, (0x40, 0x00, 0x04), [0x64]),  # master volume
    (270, (0x40, 0x1A, 0x15), [0x01]),  # part 11 plays drums (map 1)
] + [
    (300 + 10 * n, (0x40, 0x10 | part, 0x19), [level]) for n, (part, level) in
    enumerate([(1, 0x64), (2, 0x5A), (3, 0x50), (4, 0x46), (0, 0x6E)])
] + [
    (400 + 10 * n, (0x40, 0x10 | part, 0x1C), [pan]) for n, (part, pan) in
    enumerate([(1, 0x40), (2, 0x30), (3, 0x50), (4, 0x20)])
]
WRONG = 3  # the master volume: its checksum one off, as a hand-made edit leaves it


def checksum(body):
    return (128 - sum(body) % 128) % 128


def varlen(n):
    out = [n & 0x7F]
    while n > 0x7F:
        n >>= 7
        out.insert(0, 0x80 | (n & 0x7F))
    return bytes(out)


def main():
    events, now = b"", 0
    for i, (tick, address, data) in enumerate(SETUP):
        body = list(address) + data
        sum_byte = (checksum(body) + (1 if i == WRONG else 0)) % 128
        message = bytes([0x41, 0x10, 0x42, 0x12] + body + [sum_byte, 0xF7])
        events += varlen(tick - now) + b"\xF0" + varlen(len(message)) + message
        now = tick
    events += varlen(1920 - now) + b"\x90\x3C\x64" + varlen(480) + b"\x80\x3C\x00" + b"\x00\xFF\x2F\x00"
    track = b"MTrk" + struct.pack(">I", len(events)) + events
    with open(sys.argv[1], "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + track)


if __name__ == "__main__":
    main()
