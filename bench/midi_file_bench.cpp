#include "bench/midi_file_bench.h"

#include <benchmark/benchmark.h>

#include <string>

#include "core/midi_file.h"
#include "ui/file_check_box.h"

namespace korvane::bench {
namespace {

const std::vector<std::uint8_t>& File() {
    static const std::vector<std::uint8_t> file = MakeMidiFile();
    return file;
}

void WalkMidiFileEvents(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WalkMidiFile(File()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * File().size()));
}
BENCHMARK(WalkMidiFileEvents);

// The file check's core work: the reading and the box; and with Yes, the
// mended copy's bytes too.
void CheckMidiFile(benchmark::State& state) {
    for (auto _ : state) {
        const MidiFileReading reading = ReadMidiFile(File());
        benchmark::DoNotOptimize(FileCheckText("setup.mid", reading, true));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * File().size()));
}
BENCHMARK(CheckMidiFile);

void CheckAndMendMidiFile(benchmark::State& state) {
    for (auto _ : state) {
        const MidiFileReading reading = ReadMidiFile(File());
        benchmark::DoNotOptimize(FileCheckText("setup.mid", reading, true));
        std::vector<std::uint8_t> copy = File();  // the bytes as read, which the copy is made of
        MendMidiFile(copy, reading);
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * File().size()));
}
BENCHMARK(CheckAndMendMidiFile);

}  // namespace
}  // namespace korvane::bench
