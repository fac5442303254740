// The MIDI file reading, on files written by mido and on files built by
// hand where mido cannot write them (tests/core/midi/make_fixtures.py).
#include "core/midi_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/checksum.h"
#include "core/hex_byte.h"

namespace korvane {
namespace {

std::vector<std::uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(KORVANE_MIDI_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* FormName(MidiFileForm f) {
    switch (f) {
        case MidiFileForm::Smf: return "smf";
        case MidiFileForm::Rmid: return "rmid";
        case MidiFileForm::Syx: return "syx";
        case MidiFileForm::Text: return "text";
        case MidiFileForm::Other: return "other";
    }
    return "?";
}

const char* FaultName(MidiFault f) {
    switch (f) {
        case MidiFault::ChunkPastEnd: return "chunk-past-end";
        case MidiFault::EventCut: return "event-cut";
        case MidiFault::NoStatus: return "no-status";
        case MidiFault::SizePastTrack: return "size-past-track";
        case MidiFault::LongQuantity: return "long-quantity";
        case MidiFault::BadStatus: return "bad-status";
        case MidiFault::NoMidiData: return "no-midi-data";
        case MidiFault::ShortHeader: return "short-header";
    }
    return "?";
}

const char* KindName(const MidiMessage& mm) {
    if (mm.Unended) return "unended";
    switch (mm.Message.Kind) {
        case ExclusiveKind::RolandDataSet: return "dt1";
        case ExclusiveKind::RolandRequest: return "rq1";
        case ExclusiveKind::XgParameter: return "xg";
        case ExclusiveKind::XgBulk: return "xg-bulk";
        case ExclusiveKind::Universal: return "universal";
        case ExclusiveKind::Other: return "other";
    }
    return "?";
}

// A message: its number, track, time (M:B:TTT, or ticks for SMPTE), F0's
// offset, kind and checksum.
std::string Line(const MidiFileReading& r, const MidiMessage& mm) {
    const ReadMessage& m = mm.Message;
    std::string s = "#";
    s += std::to_string(m.Number);
    s += " T";
    s += std::to_string(mm.Place.Track);
    s += " ";
    if (r.Form == MidiFileForm::Syx) {
        s += "-";
    } else if (r.Smpte()) {
        s += "tick " + std::to_string(mm.Place.Tick);
    } else {
        const MusicalTime t = MusicalTimeAt(r, mm.Place.Track, mm.Place.Tick);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%llu:%llu:%03llu", static_cast<unsigned long long>(t.Measure),
                      static_cast<unsigned long long>(t.Beat), static_cast<unsigned long long>(t.Tick));
        s += buf;
    }
    s += " @" + std::to_string(mm.Place.Offset) + " " + KindName(mm);
    if (m.Wrong()) s += " wrong " + FormatHexByte(m.Given) + ">" + FormatHexByte(m.Right);
    if (m.Warns(ReadWarning::RequestForDataSet)) s += " warn dt1-meant";
    return s;
}

std::string Summary(const MidiFileReading& r) {
    std::string s = FormName(r.Form);
    if (r.Form == MidiFileForm::Smf || r.Form == MidiFileForm::Rmid) {
        s += " format " + std::to_string(r.Format) + " tracks " + std::to_string(r.Tracks);
    }
    s += " count " + std::to_string(r.Count) + " dt1 " + std::to_string(r.DataSets) + " faulty " +
         std::to_string(r.Faulty);
    for (const MidiFaultPlace& f : r.Faults) {
        s += " | ";
        s += FaultName(f.Fault);
        s += " T" + std::to_string(f.Track);
        s += " @" + std::to_string(f.Offset);
    }
    for (const auto* list : {&r.FaultyMessages, &r.RightMessages}) {
        for (const MidiMessage& m : *list) {
            s += '\n';
            s += Line(r, m);
        }
    }
    return s;
}

struct FileCase {
    const char* file;
    const char* summary;
};

class MidiFileCase : public testing::TestWithParam<FileCase> {};

TEST_P(MidiFileCase, ReadsAsExpected) {
    const FileCase& c = GetParam();
    EXPECT_EQ(Summary(ReadMidiFile(Fixture(c.file))), c.summary);
}

// The faulty messages first, then the right ones, each in file order.
const FileCase kFileCases[] = {
    // mido: format 0, running status between notes, 4/4 then 3/4 from measure 3.
    {"format0.mid", "smf format 0 tracks 1 count 3 dt1 3 faulty 2\n"
                    "#2 T1 2:2:010 @60 dt1 wrong 0C>0B\n"
                    "#3 T1 4:2:005 @83 dt1 wrong 0C>0B\n"
                    "#1 T1 1:1:000 @31 dt1"},
    // mido: format 1; the conductor track's 3/4 holds for every track.
    {"format1.mid", "smf format 1 tracks 3 count 4 dt1 2 faulty 1\n"
                    "#4 T3 1:2:000 @113 rq1 warn dt1-meant\n"
                    "#1 T2 1:1:000 @50 dt1\n"
                    "#2 T2 1:1:010 @63 universal\n"
                    "#3 T2 2:1:000 @72 dt1"},
    // mido: format 2; each track's own signatures.
    {"format2.mid", "smf format 2 tracks 2 count 2 dt1 2 faulty 1\n"
                    "#2 T2 1:4:000 @58 dt1 wrong 0C>0B\n"
                    "#1 T1 2:1:000 @32 dt1"},
    {"smpte.mid", "smf format 0 tracks 1 count 1 dt1 1 faulty 0\n#1 T1 tick 100 @23 dt1"},
    // By hand: a note-on by running status after a meta event.
    {"running_status.mid", "smf format 0 tracks 1 count 1 dt1 1 faulty 0\n#1 T1 1:1:000 @35 dt1"},
    // By hand: two messages in pieces, the second's checksum before its lone F7;
    // a message stands where its F0 does.
    {"divided.mid", "smf format 0 tracks 1 count 2 dt1 2 faulty 1\n"
                    "#2 T1 1:1:000 @43 dt1 wrong 0C>0B\n"
                    "#1 T1 1:1:000 @23 dt1"},
    // By hand: an escape with a whole message, one with a note-on.
    {"escapes.mid", "smf format 0 tracks 1 count 1 dt1 0 faulty 0\n#1 T1 1:1:000 @25 universal"},
    // By hand: cut off by another F0, then by the track's end.
    {"unended.mid", "smf format 0 tracks 1 count 3 dt1 1 faulty 2\n"
                    "#1 T1 1:1:000 @23 unended\n"
                    "#3 T1 1:1:000 @44 unended\n"
                    "#2 T1 1:1:000 @31 dt1"},
    // By hand around mido's file: XFIH and XFKM skipped by their sizes.
    {"xf.mid", "smf format 0 tracks 1 count 3 dt1 3 faulty 2\n"
               "#2 T1 2:2:010 @73 dt1 wrong 0C>0B\n"
               "#3 T1 4:2:005 @96 dt1 wrong 0C>0B\n"
               "#1 T1 1:1:000 @44 dt1"},
    // By hand: mido's format 0 file in RIFF RMID after an odd LIST sub-chunk.
    {"setup.rmi", "rmid format 0 tracks 1 count 3 dt1 3 faulty 2\n"
                  "#2 T1 2:2:010 @94 dt1 wrong 0C>0B\n"
                  "#3 T1 4:2:005 @117 dt1 wrong 0C>0B\n"
                  "#1 T1 1:1:000 @65 dt1"},
    {"setup.syx", "syx count 3 dt1 2 faulty 1\n#2 T0 - @11 dt1 wrong 0C>0B\n#1 T0 - @0 dt1\n#3 T0 - @22 universal"},
    {"setup.txt", "text count 0 dt1 0 faulty 0"},
    {"not_midi.bin", "other count 0 dt1 0 faulty 0"},
    // Faults end their track only: the second track is read.
    {"no_status.mid", "smf format 1 tracks 2 count 1 dt1 1 faulty 0 | no-status T1 @23\n#1 T2 1:1:000 @38 dt1"},
    {"size_past_track.mid",
     "smf format 1 tracks 2 count 1 dt1 1 faulty 0 | size-past-track T1 @23\n#1 T2 1:1:000 @44 dt1"},
    {"event_cut.mid", "smf format 1 tracks 2 count 1 dt1 1 faulty 0 | event-cut T1 @23\n#1 T2 1:1:000 @34 dt1"},
    {"bad_status.mid", "smf format 1 tracks 2 count 1 dt1 1 faulty 0 | bad-status T1 @23\n#1 T2 1:1:000 @38 dt1"},
    {"long_delta.mid", "smf format 1 tracks 2 count 1 dt1 1 faulty 0 | long-quantity T1 @22\n#1 T2 1:1:000 @39 dt1"},
    {"chunk_cut.mid", "smf format 0 tracks 1 count 2 dt1 2 faulty 1 | chunk-past-end T1 @14\n"
                      "#2 T1 2:2:010 @60 dt1 wrong 0C>0B\n"
                      "#1 T1 1:1:000 @31 dt1"},
    {"short_header.mid", "smf format 0 tracks 0 count 0 dt1 0 faulty 0 | short-header T0 @0"},
    {"no_data.rmi", "rmid format 0 tracks 0 count 0 dt1 0 faulty 0 | no-midi-data T0 @24"},
};

INSTANTIATE_TEST_SUITE_P(Files, MidiFileCase, testing::ValuesIn(kFileCases));

// The mended copy differs from the original only in the wrong checksums:
// byte for byte what make_fixtures.py wrote with the right ones.
class MidiMendCase : public testing::TestWithParam<const char*> {};

TEST_P(MidiMendCase, ChangesOnlyTheChecksums) {
    const std::vector<std::uint8_t> original = Fixture(GetParam());
    const std::vector<std::uint8_t> right = Fixture(std::string(GetParam()) + ".right");
    const MidiFileReading reading = ReadMidiFile(original);
    ASSERT_GT(reading.WrongCount(), 0);
    std::vector<std::uint8_t> mended = original;
    MendMidiFile(mended, reading);
    EXPECT_EQ(mended, right);
    EXPECT_EQ(ReadMidiFile(right).WrongCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, MidiMendCase,
                         testing::Values("format0.mid", "divided.mid", "xf.mid", "setup.rmi", "setup.syx"));

// A byte of 80 or more inside a message (found by the fuzzer): named, and
// its checksum never mended.
TEST(MidiFile, ByteOfEightyOrMoreInsideIsNeverMended) {
    const std::vector<std::uint8_t> syx = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0xDB, 0xF7,
                                           0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0xFE, 0x30, 0x04, 0x0C, 0xF7};
    const MidiFileReading r = ReadMidiFile(syx);
    EXPECT_EQ(r.Count, 2);
    EXPECT_EQ(r.Faulty, 2);
    EXPECT_EQ(r.WrongCount(), 0);
    ASSERT_EQ(r.FaultyMessages.size(), 2u);
    EXPECT_EQ(r.FaultyMessages[0].HighByte, 0xDB);
    EXPECT_EQ(r.FaultyMessages[1].HighByte, 0xFE);
}

}  // namespace
}  // namespace korvane
