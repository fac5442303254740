// Naming every message of 64 KiB of data-set messages from the GS address
// map, against one look at each byte of the same text.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/hex_byte.h"
#include "core/gs_name.h"
#include "ui/gs_text.h"
#include "core/message_check.h"

namespace {

struct Message {
    int device;
    int model;
    std::vector<std::uint8_t> body;
};

// A mix over the scopes and kinds: system, macros, every block, drum
// notes, port B, nibbles, runs, text, the display, an unknown address.
const std::vector<Message> kMix = {
    {0x10, 0x42, {0x40, 0x00, 0x7F, 0x00}},
    {0x10, 0x42, {0x40, 0x01, 0x30, 0x04}},
    {0x10, 0x42, {0x40, 0x01, 0x38, 0x02}},
    {0x10, 0x42, {0x40, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00}},
    {0x10, 0x42, {0x40, 0x1A, 0x15, 0x02}},
    {0x10, 0x42, {0x40, 0x10, 0x15, 0x01}},
    {0x10, 0x42, {0x40, 0x2A, 0x10, 0x42}},
    {0x10, 0x42, {0x41, 0x01, 0x3C, 0x3E}},
    {0x10, 0x42, {0x50, 0x11, 0x15, 0x01}},
    {0x10, 0x42, {0x40, 0x11, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40}},
    {0x10, 0x42, {0x40, 0x01, 0x00, 0x4B, 0x6F, 0x72, 0x76, 0x61, 0x6E, 0x65, 0x20, 0x20, 0x20, 0x20, 0x20,
                  0x20, 0x20, 0x20, 0x20}},
    {0x10, 0x45, {0x10, 0x00, 0x00, 0x48, 0x65, 0x6C, 0x6C, 0x6F}},
    {0x10, 0x42, {0x40, 0x30, 0x00, 0x00}},
    {0x10, 0x42, {0x40, 0x01, 0x30, 0x08}},
};

struct Corpus {
    std::string text;
    std::vector<const Message*> messages;
};

// Messages of the mix in turn, one a line, up to 64 KiB of text.
const Corpus kCorpus = [] {
    Corpus c;
    for (std::size_t i = 0;; ++i) {
        const Message& m = kMix[i % kMix.size()];
        std::string line = "F0 41 " + korvane::FormatHexByte(m.device) + " " + korvane::FormatHexByte(m.model) + " 12";
        int sum = 0;
        for (const std::uint8_t b : m.body) {
            line += " " + korvane::FormatHexByte(b);
            sum += b;
        }
        line += " " + korvane::FormatHexByte((128 - sum % 128) % 128) + " F7\r\n";
        if (c.text.size() + line.size() > korvane::kMaxMessageText) return c;
        c.text += line;
        c.messages.push_back(&m);
    }
}();

void ScanGsMessageText(benchmark::State& state) {
    static const std::array<unsigned char, 256> kHex = [] {
        std::array<unsigned char, 256> table{};
        for (unsigned char c : std::string("0123456789ABCDEFabcdef")) table[c] = 1;
        return table;
    }();
    for (auto _ : state) {
        unsigned digits = 0;
        for (const char c : kCorpus.text) digits += kHex[static_cast<unsigned char>(c)];
        benchmark::DoNotOptimize(digits);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kCorpus.text.size()));
}
BENCHMARK(ScanGsMessageText);

void NameGsMessages(benchmark::State& state) {
    for (auto _ : state) {
        for (const Message* m : kCorpus.messages) {
            benchmark::DoNotOptimize(korvane::NameGsMessage(m->device, m->model, m->body));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCorpus.messages.size()));
}
BENCHMARK(NameGsMessages);

// The check's box writes at most 20 such lines; all of them, for scale.
void GsMessageLines(benchmark::State& state) {
    for (auto _ : state) {
        for (const Message* m : kCorpus.messages) {
            benchmark::DoNotOptimize(korvane::GsMessageLine(m->device, m->model, m->body));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCorpus.messages.size()));
}
BENCHMARK(GsMessageLines);

}  // namespace
