// Feeds arbitrary bytes to the MIDI file reading, its box and its mend,
// and checks their invariants: the counts agree with what is kept, and
// what is kept does not grow with the file; every wrong checksum is a
// byte of the file, in file order; the mended bytes differ from the file
// only there, and read back as the same messages with none wrong; the
// times are measures and beats from 1; the box is UTF-8 of a screen's length.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/midi_file.h"
#include "tests/fuzz/utf8.h"
#include "ui/file_check_box.h"

namespace {

using korvane::MidiFileReading;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void CheckKept(const MidiFileReading& r) {
    Require(r.FaultyMessages.size() <= korvane::kKeptFaultyMessages, "faulty messages kept within the limit");
    Require(r.RightMessages.size() <= korvane::kKeptFileMessages, "right messages kept within the limit");
    Require(static_cast<int>(r.FaultyMessages.size()) <= r.Faulty && r.Faulty <= r.Count, "faulty counted");
    Require(static_cast<int>(r.RightMessages.size()) <= r.Count - r.Faulty, "right counted");
    Require(r.Faults.size() <= korvane::kKeptFileFaults && static_cast<int>(r.Faults.size()) <= r.FaultCount,
            "faults kept within the limit");
    Require(r.DataSets <= r.Count && r.WrongCount() <= r.Count, "data sets and wrong ones among the messages");
    for (const auto* list : {&r.FaultyMessages, &r.RightMessages}) {
        for (const korvane::MidiMessage& m : *list) {
            Require(m.Message.Kept >= 1 && m.Message.Kept <= korvane::kKeptBytes, "kept bytes within the message");
            if (r.Form == korvane::MidiFileForm::Syx || r.Smpte()) continue;
            const korvane::MusicalTime t = korvane::MusicalTimeAt(r, m.Place.Track, m.Place.Tick);
            Require(t.Measure >= 1 && t.Beat >= 1, "measures and beats from 1");
        }
    }
}

void CheckMend(const std::vector<std::uint8_t>& file, const MidiFileReading& r) {
    std::size_t last = 0;
    for (const korvane::FileMend& m : r.Mends) {
        Require(m.Offset < file.size() && file[m.Offset] == m.Given, "a wrong checksum is a byte of the file");
        Require(m.Right < 0x80 && m.Given < 0x80 && m.Given != m.Right, "a 7-bit checksum, and a wrong one");
        Require(&m == r.Mends.data() || m.Offset > last, "wrong checksums in file order");
        last = m.Offset;
    }
    std::vector<std::uint8_t> mended = file;
    korvane::MendMidiFile(mended, r);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < file.size(); ++i) changed += mended[i] != file[i];
    Require(mended.size() == file.size() && changed == r.Mends.size(), "only the wrong checksums change");
    const MidiFileReading again = korvane::ReadMidiFile(mended);
    Require(again.WrongCount() == 0, "the mended file holds no wrong checksum");
    Require(again.Count == r.Count && again.DataSets == r.DataSets && again.FaultCount == r.FaultCount &&
                again.Tracks == r.Tracks,
            "the mended file holds the same messages");
}

void CheckBox(const MidiFileReading& r) {
    const std::string box = korvane::FileCheckText("fuzz.mid", r, true);
    Require(!box.empty() && IsUtf8(box), "the file's box is UTF-8");
    std::size_t lines = 1;
    for (std::size_t at = box.find("\r\n"); at != std::string::npos; at = box.find("\r\n", at + 2)) ++lines;
    Require(lines <= 64, "a box of at most 64 lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> file(data, data + size);
    const MidiFileReading r = korvane::ReadMidiFile(file);
    CheckKept(r);
    CheckMend(file, r);
    CheckBox(r);
    return 0;
}
