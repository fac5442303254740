// The System Exclusive messages of a MIDI file: a Standard MIDI File
// (formats 0, 1 and 2), one inside a RIFF RMID file, or a .syx file of raw
// messages back to back. Each message is named as the text check names it
// (core/message_read.h) and placed by its track and tick; the file's own
// faults are kept with their places. Pure; the caller hands in the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/message_read.h"

namespace korvane {

// Binary files over this are refused unread.
inline constexpr std::size_t kMaxMidiFile = 64 * 1024 * 1024;
// How many messages with a fault of their own are kept whole, and how many
// messages are kept whole in all (the others: right ones).
inline constexpr std::size_t kKeptFaultyMessages = 30;
inline constexpr std::size_t kKeptFileMessages = 40;
// How many of the file's faults are kept with their places.
inline constexpr std::size_t kKeptFileFaults = 10;

enum class MidiFileForm {
    Smf,    // MThd ...
    Rmid,   // RIFF <size> RMID, its data chunk a Standard MIDI File
    Syx,    // F0 ...: raw messages
    Text,   // none of these and no NUL byte: read as a text
    Other,  // anything else
};

// What a file's first bytes make it.
MidiFileForm DetectMidiFileForm(std::span<const std::uint8_t> bytes);

enum class MidiFault : std::uint8_t {
    ChunkPastEnd,   // a chunk (or its header) runs past the end of the file
    EventCut,       // an event cut short by the end of its track
    NoStatus,       // a data byte with no status before it
    SizePastTrack,  // a System Exclusive or meta event's size runs past its track
    LongQuantity,   // a delta time or size of more than four bytes
    BadStatus,      // a status byte that begins no event of a file (F1-F6, F8-FE)
    NoMidiData,     // an RMID file without its data chunk, or one that is no Standard MIDI File
    ShortHeader,    // MThd shorter than 6 bytes
};

struct MidiFaultPlace {
    MidiFault Fault = MidiFault::EventCut;
    int Track = 0;           // the MTrk chunk's number from 1; 0 outside tracks
    std::size_t Offset = 0;  // in the file
    int Byte = 0;            // the byte of a BadStatus or NoStatus
};

// Where a message stands: its track (0 in a .syx file), the ticks from the
// track's start to its event, and its F0's offset in the file.
struct MidiPlace {
    int Track = 0;
    std::uint64_t Tick = 0;
    std::size_t Offset = 0;
};

struct MidiMessage {
    ReadMessage Message;  // Line is 0: a file has no lines
    MidiPlace Place;
    bool Unended = false;  // begun, then the track ended or another F0 came before its F7
    // The first byte of 80 or more after F0 (a status or real-time byte
    // inside the message), -1 for none: such a message is never mended.
    int HighByte = -1;
};

// A time signature event: numerator and the power of two of its denominator.
struct TimeSignature {
    int Track = 0;
    std::uint64_t Tick = 0;
    int Numerator = 4;
    int DenominatorPower = 2;
};

// A wrong checksum byte in the file and its right value.
struct FileMend {
    std::size_t Offset = 0;
    std::uint8_t Given = 0;
    std::uint8_t Right = 0;
};

struct MidiFileReading {
    MidiFileForm Form = MidiFileForm::Other;
    int Format = 0;         // of a Standard MIDI File
    int Tracks = 0;         // MTrk chunks read
    unsigned Division = 0;  // ticks per quarter note, or SMPTE when bit 15 is set
    int Count = 0;          // System Exclusive messages, begun ones included
    int DataSets = 0;       // of them, Roland data sets
    int Faulty = 0;         // messages with a wrong checksum, a warning, or no F7
    std::vector<MidiMessage> FaultyMessages;  // the first kKeptFaultyMessages, in file order
    std::vector<MidiMessage> RightMessages;   // the first kKeptFileMessages of the others, in file order
    std::vector<TimeSignature> Signatures;    // in file order
    int FaultCount = 0;
    std::vector<MidiFaultPlace> Faults;  // the first kKeptFileFaults
    std::vector<FileMend> Mends;         // every wrong checksum, in file order

    bool Smpte() const { return (Division & 0x8000) != 0; }
    int WrongCount() const { return static_cast<int>(Mends.size()); }
};

// Reads a file of the form DetectMidiFileForm gives as Smf, Rmid or Syx;
// the bytes are looked at once.
MidiFileReading ReadMidiFile(std::span<const std::uint8_t> bytes);

// Measure and beat from 1, the tick within the beat from 0.
struct MusicalTime {
    std::uint64_t Measure = 1;
    std::uint64_t Beat = 1;
    std::uint64_t Tick = 0;
};

// Where a tick of a track falls by the file's division and time signatures
// (in formats 0 and 1 every track's signatures hold for all; in format 2 a
// track's own), 4/4 before the first. A signature that falls inside a
// measure begins a new one. Not for SMPTE division.
MusicalTime MusicalTimeAt(const MidiFileReading& reading, int track, std::uint64_t tick);

// Mends the file's bytes, as read: each wrong checksum becomes its right
// value and every other byte stays as it was. In place: a file may be
// large, and its bytes are the copy's.
void MendMidiFile(std::span<std::uint8_t> bytes, const MidiFileReading& reading);

}  // namespace korvane
