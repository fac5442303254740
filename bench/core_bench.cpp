// The checksum core's two calls against the cost of handing them their
// input (copying the field texts), which every caller pays anyway; and the
// message check, and the whole of one Ctrl+Shift+V's work, against one look
// at each byte of their text.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "core/checksum.h"
#include "core/data_set.h"
#include "core/message_check.h"
#include "core/message_mend.h"
#include "core/message_write.h"
#include "ui/message_check_box.h"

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
    for (int i = 0; text.size() + right.size() <= 64 * 1024; ++i) text += i % 7 ? right : wrong;
    return text;
}();

// One look at every byte of text, asking of each whether it is a hex
// digit, as any reading of the text must: the baseline.
unsigned ScanText(const std::string& text) {
    static const std::array<unsigned char, 256> kHex = [] {
        std::array<unsigned char, 256> table{};
        for (unsigned char c : std::string("0123456789ABCDEFabcdef")) table[c] = 1;
        return table;
    }();
    unsigned digits = 0;
    for (const char c : text) digits += kHex[static_cast<unsigned char>(c)];
    return digits;
}

void ScanMessageText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ScanText(kMessageText));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMessageText.size()));
}
BENCHMARK(ScanMessageText);

void CheckExclusiveText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(korvane::CheckExclusiveText(kMessageText));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMessageText.size()));
}
BENCHMARK(CheckExclusiveText);

std::string Hex(int byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte & 0xFF);
    return text;
}

// One block of a C source that sets a part's parameter: a comment, a
// one-line array, the same message over several lines with a comment
// after each group, and a line of plain code.
std::string CodeBlock(int n) {
    const int part = n % 16;
    const int address[] = {0x40, 0x10 + part, 0x19 + n % 5};
    const int data = n % 128;
    const int sum = address[0] + address[1] + address[2] + data;
    const int checksum = n % 9 == 0 ? (korvane::RolandChecksum(sum) + 1) % 128 : korvane::RolandChecksum(sum);
    std::string bytes;
    using namespace korvane;
    for (int b : {kExclusiveStart, kRolandId, kGsDevice, kGsModel, kDataSetCommand, address[0], address[1], address[2],
                  data, checksum, kExclusiveEnd}) {
        bytes += Hex(b) + ", ";
    }
    bytes.resize(bytes.size() - 2);
    const std::string name = "part" + std::to_string(part) + "_level_" + std::to_string(n);
    return "/* Part " + std::to_string(part + 1) + ": level " + std::to_string(data) + " (block " + std::to_string(n) +
           ") */\nstatic const unsigned char " + name + "[] = { " + bytes + " };\nstatic const uint8_t " + name +
           "_again[] = {\n    " + bytes.substr(0, 30) + "  // header\n    " + bytes.substr(30, 24) +
           "  // address, data\n    " + bytes.substr(54) + "  // checksum, end\n};\nvoid send_" + name +
           "(void) { midi_send(" + name + ", sizeof " + name + "); }\n\n";
}

// Code-like text of exactly size bytes.
std::string CodeText(std::size_t size) {
    std::string text;
    for (int n = 0; text.size() < size; ++n) text += CodeBlock(n);
    text.resize(size, ' ');
    return text;
}

const std::string& CodeTextOf(std::int64_t size) {
    static const std::string k64K = CodeText(64 * 1024);
    static const std::string k2M = CodeText(2 * 1024 * 1024);
    return size == static_cast<std::int64_t>(k64K.size()) ? k64K : k2M;
}

void ScanCodeText(benchmark::State& state) {
    const std::string& text = CodeTextOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ScanText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ScanCodeText)->Arg(64 << 10)->Arg(2 << 20);

void CheckCodeText(benchmark::State& state) {
    const std::string& text = CodeTextOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(korvane::CheckExclusiveText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(CheckCodeText)->Arg(64 << 10)->Arg(2 << 20);

// Ctrl+Shift+V's core work: the one reading and its verdict, the mended
// text read again before the question, the box's text and the mended text.
void CheckBoxAndMendCodeText(benchmark::State& state) {
    const std::string& text = CodeTextOf(state.range(0));
    for (auto _ : state) {
        korvane::MessageCheck check = korvane::CheckExclusiveText(text);
        korvane::CheckMendReadsTheSame(text, check);
        benchmark::DoNotOptimize(korvane::MessageCheckText(check));
        benchmark::DoNotOptimize(korvane::MendExclusiveText(text, check.Reading));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(CheckBoxAndMendCodeText)->Arg(64 << 10)->Arg(2 << 20);

}  // namespace

BENCHMARK_MAIN();
