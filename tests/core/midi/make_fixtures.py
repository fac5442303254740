#!/usr/bin/env python3
"""Writes the MIDI file fixtures of the file check's tests into a folder.

The Standard MIDI Files are written by mido (Debian's python3-mido) where
it can: formats 0, 1 and 2, running status, complete System Exclusive
messages. mido cannot write a divided message, an F7 escape, running status
across a meta event or an RMID file: those are built here by hand from the
bytes mido writes, each said where it is made. For each fixture with wrong
checksums, NAME.right holds the same file with the right checksums, made
here byte by byte, for the mended copy to be compared with.

Usage: make_fixtures.py OUTDIR
"""
import struct
import sys
from pathlib import Path

import mido

RESET = [0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41]        # right
REVERB = [0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x0C]       # wrong: 0B is right
REVERB_RIGHT = REVERB[:-1] + [0x0B]
REQUEST = [0x41, 0x10, 0x42, 0x11, 0x40, 0x01, 0x3A, 0x5A, 0x2B]      # a data request meant as a data set
GM_ON = [0x7E, 0x7F, 0x09, 0x01]


def sysex(data, time):
    return mido.Message('sysex', data=data, time=time)


def notes(channel=0):
    # Two notes: mido writes the second note-on and the note-offs with running status.
    return [mido.Message('note_on', channel=channel, note=60, velocity=100, time=0),
            mido.Message('note_on', channel=channel, note=64, velocity=100, time=0),
            mido.Message('note_off', channel=channel, note=60, velocity=0, time=240),
            mido.Message('note_off', channel=channel, note=64, velocity=0, time=0)]


def smf_bytes(mid):
    path = OUT / '.tmp.mid'
    mid.save(str(path))
    data = path.read_bytes()
    path.unlink()
    return data


def mtrk(events):
    return b'MTrk' + struct.pack('>I', len(events)) + events


def header(fmt, tracks, division):
    return b'MThd' + struct.pack('>IHHH', 6, fmt, tracks, division)


def write(name, data, right=None):
    (OUT / name).write_bytes(data)
    if right is not None:
        (OUT / (name + '.right')).write_bytes(right)


def format0():
    # 4/4 from the start; the GS reset at 1:1:000, the wrong reverb at
    # 2:2:010; 3/4 from measure 3 (tick 3840); the reverb again at 4:2:005.
    def build(reverb):
        track = mido.MidiTrack()
        track.append(mido.MetaMessage('time_signature', numerator=4, denominator=4, time=0))
        track.append(sysex(RESET, 0))
        track.extend(notes())
        track.append(sysex(reverb, 1920 + 480 + 10 - 240))
        track.append(mido.MetaMessage('time_signature', numerator=3, denominator=4, time=3840 - 2410))
        track.append(sysex(reverb, 1440 + 480 + 5))
        mid = mido.MidiFile(type=0, ticks_per_beat=480)
        mid.tracks.append(track)
        return smf_bytes(mid)
    return build(REVERB), build(REVERB_RIGHT)


def format1():
    # The conductor track's 3/4 holds for the others: 1440 is 2:1:000.
    conductor = mido.MidiTrack([mido.MetaMessage('time_signature', numerator=3, denominator=4, time=0),
                                mido.MetaMessage('set_tempo', tempo=500000, time=0)])
    setup = mido.MidiTrack([sysex(RESET, 0), sysex(GM_ON, 10), sysex(REVERB_RIGHT, 1430)])
    part = mido.MidiTrack(notes(1) + [sysex(REQUEST, 480 - 240)])
    mid = mido.MidiFile(type=1, ticks_per_beat=480)
    mid.tracks.extend([conductor, setup, part])
    return smf_bytes(mid)


def format2():
    # Each track its own: 1440 is 2:1:000 in the first (3/4), 1:4:000 in the second (4/4).
    first = mido.MidiTrack([mido.MetaMessage('time_signature', numerator=3, denominator=4, time=0),
                            sysex(RESET, 1440)])
    second = mido.MidiTrack([sysex(REVERB, 1440)])
    mid = mido.MidiFile(type=2, ticks_per_beat=480)
    mid.tracks.extend([first, second])
    return smf_bytes(mid)


def smpte():
    # Division patched by hand to 25 frames of 40 ticks (E7 28).
    mid = mido.MidiFile(type=0, ticks_per_beat=480)
    mid.tracks.append(mido.MidiTrack([sysex(RESET, 100)]))
    data = bytearray(smf_bytes(mid))
    data[12:14] = b'\xE7\x28'
    return bytes(data)


def running_status_across_meta():
    # By hand: a note-on, a marker, then a note-on by running status
    # (mido writes the status again after a meta event), and a message.
    events = (b'\x00\x90\x3C\x64' + b'\x00\xFF\x06\x01A' + b'\x00\x3E\x64' +
              b'\x00\xF0\x0A' + bytes(RESET) + b'\xF7' + b'\x60\x40\x00' + b'\x00\xFF\x2F\x00')
    return header(0, 1, 96) + mtrk(events)


def divided():
    # By hand: a GS reset in two pieces with a note between; a wrong reverb
    # whose checksum is in the first piece and whose F7 comes alone.
    def build(reverb):
        events = (b'\x00\xF0\x06' + bytes(RESET[:6]) + b'\x00\x90\x3C\x64' + b'\x00\xF7\x04' + bytes(RESET[6:]) +
                  b'\xF7' + b'\x00\xF0\x09' + bytes(reverb) + b'\x10\xF7\x01\xF7' + b'\x00\xFF\x2F\x00')
        return header(0, 1, 96) + mtrk(events)
    return build(REVERB), build(REVERB_RIGHT)


def escapes():
    # By hand: an F7 escape that sends a whole GM System On, and one that
    # sends a note-on as it is (no message).
    events = (b'\x00\xF7\x06\xF0' + bytes(GM_ON) + b'\xF7' + b'\x00\xF7\x03\x90\x3C\x64' + b'\x00\xFF\x2F\x00')
    return header(0, 1, 96) + mtrk(events)


def unended():
    # By hand: a message that another F0 cuts off, and one that the track's end cuts off.
    events = (b'\x00\xF0\x05' + bytes(RESET[:5]) + b'\x00\xF0\x0A' + bytes(RESET) + b'\xF7' +
              b'\x00\xF0\x04' + bytes(RESET[:4]) + b'\x00\xFF\x2F\x00')
    return header(0, 1, 96) + mtrk(events)


def xf():
    # By hand: mido's file with XF's own chunks around its track, skipped by their sizes.
    data = format0()
    mthd, rest = data[:14], data[14:]
    xfih = b'XFIH' + struct.pack('>I', 5) + b'\x01\x02\x03\x04\x05'
    xfkm = b'XFKM' + struct.pack('>I', 3) + b'\x90\x00\x00'
    return tuple(d[:14] + xfih + d[14:] + xfkm for d in data)


def rmid(smf):
    # By hand: RIFF RMID, a LIST sub-chunk of odd size and its pad byte, then the data.
    info = b'LIST' + struct.pack('<I', 5) + b'INFOx' + b'\x00'
    data = b'data' + struct.pack('<I', len(smf)) + smf + (b'\x00' if len(smf) % 2 else b'')
    body = b'RMID' + info + data
    return b'RIFF' + struct.pack('<I', len(body)) + body


def syx():
    def build(reverb):
        return bytes([0xF0] + RESET + [0xF7, 0xF0] + reverb + [0xF7, 0xF0] + GM_ON + [0xF7])
    return build(REVERB), build(REVERB_RIGHT)


def faults():
    good = mtrk(b'\x00\xF0\x0A' + bytes(RESET) + b'\xF7' + b'\x00\xFF\x2F\x00')
    # A first track whose first event is a data byte with no status; the second is read.
    write('no_status.mid', header(1, 2, 96) + mtrk(b'\x00\x3C\x64\x00\xFF\x2F\x00') + good)
    # A System Exclusive size that runs past its track (the size says 0x20).
    write('size_past_track.mid', header(1, 2, 96) + mtrk(b'\x00\xF0\x20' + bytes(RESET) + b'\xF7') + good)
    # A note-on cut short by the track's end.
    write('event_cut.mid', header(1, 2, 96) + mtrk(b'\x00\x90\x3C') + good)
    # A status byte no file event begins with.
    write('bad_status.mid', header(1, 2, 96) + mtrk(b'\x00\xF3\x01\x00\xFF\x2F\x00') + good)
    # A delta time of five bytes.
    write('long_delta.mid', header(1, 2, 96) + mtrk(b'\x81\x81\x81\x81\x01\x90\x3C\x64') + good)
    # mido's format 0 file cut in the middle of its track.
    data = format0()[0]
    write('chunk_cut.mid', data[:len(data) - 12])
    # A header shorter than six bytes.
    write('short_header.mid', b'MThd' + struct.pack('>I', 4) + b'\x00\x00\x00\x01')
    # RIFF RMID without a data sub-chunk.
    write('no_data.rmi', b'RIFF' + struct.pack('<I', 16) + b'RMID' + b'LIST' + struct.pack('<I', 4) + b'INFO')


def main():
    global OUT
    OUT = Path(sys.argv[1])
    OUT.mkdir(parents=True, exist_ok=True)
    write('format0.mid', *format0())
    write('format1.mid', format1())
    write('format2.mid', format2(), None)
    write('smpte.mid', smpte())
    write('running_status.mid', running_status_across_meta())
    write('divided.mid', *divided())
    write('escapes.mid', escapes())
    write('unended.mid', unended())
    write('xf.mid', *xf())
    wrong, right = format0()
    write('setup.rmi', rmid(wrong), rmid(right))
    write('setup.syx', *syx())
    write('setup.txt', b'GS reset: F0 41 10 42 12 40 00 7F 00 41 F7\nreverb: F0 41 10 42 12 40 01 30 04 0C F7\n')
    write('not_midi.bin', b'\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR')
    faults()


OUT = None
if __name__ == '__main__':
    main()
