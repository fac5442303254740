// The containers of a MIDI file: the chunks of a Standard MIDI File, the
// sub-chunks of RIFF RMID, and the raw messages of a .syx file.
#include "core/midi_file.h"

#include <algorithm>
#include <string_view>

#include "core/data_set.h"
#include "core/midi_build.h"

namespace korvane {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kChunkHeader = 8;  // an ID of four letters and a 32-bit size
constexpr std::size_t kSmfHeader = 6;    // format, tracks, division
constexpr std::size_t kRiffHeader = 12;  // RIFF <size> RMID

bool IdAt(Bytes b, std::size_t at, std::string_view id) {
    if (b.size() < at + id.size()) return false;
    return std::equal(id.begin(), id.end(), b.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char c, std::uint8_t x) { return static_cast<std::uint8_t>(c) == x; });
}

std::uint32_t BigEndian(Bytes b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

std::uint32_t LittleEndian32(Bytes b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// The Standard MIDI File in file[begin, end): its header, then its chunks,
// each MTrk read as a track and the others skipped by their size. A chunk
// that runs past the end is read as far as it goes and is the last.
void ReadSmf(MidiFileReading& r, Bytes file, std::size_t begin, std::size_t end) {
    if (begin + kChunkHeader > end) return midi::AddFault(r, MidiFault::ChunkPastEnd, 0, begin);
    const std::uint32_t length = BigEndian(file, begin + 4, 4);
    if (length < kSmfHeader) return midi::AddFault(r, MidiFault::ShortHeader, 0, begin);
    if (length > end - begin - kChunkHeader) return midi::AddFault(r, MidiFault::ChunkPastEnd, 0, begin);
    r.Format = static_cast<int>(BigEndian(file, begin + kChunkHeader, 2));
    r.Division = BigEndian(file, begin + kChunkHeader + 4, 2);
    std::size_t pos = begin + kChunkHeader + length;
    while (pos < end) {
        if (end - pos < kChunkHeader) return midi::AddFault(r, MidiFault::ChunkPastEnd, 0, pos);
        const std::size_t size = BigEndian(file, pos + 4, 4);
        const std::size_t data = pos + kChunkHeader;
        const bool cut = size > end - data;
        const bool track = IdAt(file, pos, "MTrk");
        if (track) ++r.Tracks;
        if (cut) midi::AddFault(r, MidiFault::ChunkPastEnd, track ? r.Tracks : 0, pos);
        if (track) midi::ReadTrack(r, file, data, cut ? end : data + size, r.Tracks, cut);
        if (cut) return;
        pos = data + size;
    }
}

// RIFF <size> RMID, then sub-chunks (a pad byte after an odd size); the
// data sub-chunk, wherever it stands, holds the Standard MIDI File.
void ReadRmid(MidiFileReading& r, Bytes file) {
    const std::size_t end = file.size();
    std::size_t pos = kRiffHeader;
    while (end - pos >= kChunkHeader) {
        const std::size_t size = LittleEndian32(file, pos + 4);
        const std::size_t data = pos + kChunkHeader;
        if (IdAt(file, pos, "data")) {
            const std::size_t dataEnd = size > end - data ? end : data + size;
            if (!IdAt(file, data, "MThd")) break;
            if (dataEnd < data + size) midi::AddFault(r, MidiFault::ChunkPastEnd, 0, pos);
            return ReadSmf(r, file, data, dataEnd);
        }
        if (size > end - data) break;
        pos = data + size + (size & 1);
        if (pos > end) break;
    }
    midi::AddFault(r, MidiFault::NoMidiData, 0, pos);
}

// Raw messages back to back; bytes between them are passed over, and a
// message that meets another F0 before its F7 is begun without it.
void ReadSyx(MidiFileReading& r, Bytes file) {
    midi::MessageBuilder builder;
    std::size_t start = 0;
    for (std::size_t i = 0; i < file.size(); ++i) {
        const int b = file[i];
        if (b == kExclusiveStart) {
            if (builder.Open()) {
                builder.Append(file.subspan(start + 1, i - start - 1), start + 1);
                builder.Abandon(r);
            }
            builder.Begin({0, 0, i});
            start = i;
        } else if (b == kExclusiveEnd && builder.Open()) {
            builder.Append(file.subspan(start + 1, i - start - 1), start + 1);
            builder.Finish(r);
        }
    }
    if (builder.Open()) {
        builder.Append(file.subspan(start + 1), start + 1);
        builder.Abandon(r);
    }
}

}  // namespace

MidiFileForm DetectMidiFileForm(Bytes bytes) {
    if (IdAt(bytes, 0, "MThd")) return MidiFileForm::Smf;
    if (IdAt(bytes, 0, "RIFF") && IdAt(bytes, 8, "RMID")) return MidiFileForm::Rmid;
    if (!bytes.empty() && bytes[0] == kExclusiveStart) return MidiFileForm::Syx;
    if (std::find(bytes.begin(), bytes.end(), 0) == bytes.end()) return MidiFileForm::Text;
    return MidiFileForm::Other;
}

MidiFileReading ReadMidiFile(Bytes bytes) {
    MidiFileReading r;
    r.Form = DetectMidiFileForm(bytes);
    switch (r.Form) {
        case MidiFileForm::Smf: ReadSmf(r, bytes, 0, bytes.size()); break;
        case MidiFileForm::Rmid: ReadRmid(r, bytes); break;
        case MidiFileForm::Syx: ReadSyx(r, bytes); break;
        case MidiFileForm::Text:
        case MidiFileForm::Other: break;
    }
    std::stable_sort(r.Signatures.begin(), r.Signatures.end(),
                     [](const TimeSignature& a, const TimeSignature& b) { return a.Tick < b.Tick; });
    return r;
}

}  // namespace korvane
