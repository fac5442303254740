// Where a tick falls in measures and beats, and the mended copy's bytes.
#include "core/midi_file.h"

namespace korvane {
namespace {

constexpr std::uint64_t kQuartersPerWhole = 4;

struct Meter {
    std::uint64_t Beat = 1;     // ticks
    std::uint64_t Measure = 1;  // ticks

    Meter(unsigned division, int numerator, int denominatorPower) {
        const int power = denominatorPower > 16 ? 16 : denominatorPower;
        Beat = std::uint64_t{division} * kQuartersPerWhole >> power;
        if (Beat == 0) Beat = 1;
        Measure = Beat * static_cast<std::uint64_t>(numerator > 0 ? numerator : 1);
    }
};

}  // namespace

MusicalTime MusicalTimeAt(const MidiFileReading& r, int track, std::uint64_t tick) {
    Meter meter(r.Division, 4, 2);
    std::uint64_t measures = 0;  // whole measures before the current signature
    std::uint64_t since = 0;     // the current signature's tick
    for (const TimeSignature& s : r.Signatures) {
        if (s.Tick > tick) break;
        if (r.Format == 2 && s.Track != track) continue;
        const std::uint64_t elapsed = s.Tick - since;
        measures += elapsed / meter.Measure + (elapsed % meter.Measure != 0 ? 1 : 0);
        since = s.Tick;
        meter = Meter(r.Division, s.Numerator, s.DenominatorPower);
    }
    const std::uint64_t elapsed = tick - since;
    const std::uint64_t inMeasure = elapsed % meter.Measure;
    return {measures + elapsed / meter.Measure + 1, inMeasure / meter.Beat + 1, inMeasure % meter.Beat};
}

void MendMidiFile(std::span<std::uint8_t> bytes, const MidiFileReading& r) {
    for (const FileMend& m : r.Mends) {
        if (m.Offset < bytes.size() && bytes[m.Offset] == m.Given) bytes[m.Offset] = m.Right;
    }
}

}  // namespace korvane
