// The checksum core's two calls against the cost of handing them their
// input (copying the field texts), which every caller pays anyway.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/checksum.h"
#include "core/message_check.h"

namespace {

const korvane::MessageFields kMessage{"40", "00", "7F", "00", "12", "", "", "41"};
const korvane::ByteFields kBytes{"40", "00", "7F", "00", "12", "", ""};

void CopyByteFields(benchmark::State& state) {
    for (auto _ : state) {
        korvane::ByteFields copy = kBytes;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(CopyByteFields);

void CopyMessageFields(benchmark::State& state) {
    for (auto _ : state) {
        korvane::MessageFields copy = kMessage;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(CopyMessageFields);

void CalcCheckSum(benchmark::State& state) {
    for (auto _ : state) {
        korvane::ByteFields copy = kBytes;
        benchmark::DoNotOptimize(korvane::CalcCheckSum(copy));
    }
}
BENCHMARK(CalcCheckSum);

void BuildExclusiveText(benchmark::State& state) {
    for (auto _ : state) {
        korvane::MessageFields copy = kMessage;
        benchmark::DoNotOptimize(korvane::BuildExclusiveText(copy));
    }
}
BENCHMARK(BuildExclusiveText);

// 64 KiB of messages, one a line, every seventh with a wrong checksum.
const std::string kMessageText = [] {
    std::string text;
    const std::string right = "F0 41 10 42 12 40 01 30 01 02 03 04 05 F7\r\n";
    const std::string wrong = "F0 41 10 42 12 40 01 30 01 02 03 04 06 F7\r\n";
    for (int i = 0; text.size() + right.size() <= korvane::kMaxMessageText; ++i) text += i % 7 ? right : wrong;
    return text;
}();

// The baseline: one look at every byte of the same text, asking of each
// whether it is a hex digit, as any reading of the text must.
void ScanMessageText(benchmark::State& state) {
    static const std::array<unsigned char, 256> kHex = [] {
        std::array<unsigned char, 256> table{};
        for (unsigned char c : std::string("0123456789ABCDEFabcdef")) table[c] = 1;
        return table;
    }();
    for (auto _ : state) {
        unsigned digits = 0;
        for (const char c : kMessageText) digits += kHex[static_cast<unsigned char>(c)];
        benchmark::DoNotOptimize(digits);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMessageText.size()));
}
BENCHMARK(ScanMessageText);

void CheckExclusiveText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(korvane::CheckExclusiveText(kMessageText));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMessageText.size()));
}
BENCHMARK(CheckExclusiveText);

}  // namespace

BENCHMARK_MAIN();
