// The benchmark's MIDI file and the walk over it (midi_file_bench.h).
#include <algorithm>
#include <iterator>

#include "bench/midi_file_bench.h"

namespace korvane::bench {
namespace {

void Quantity(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t bytes[4];
    int n = 0;
    do {
        bytes[n++] = static_cast<std::uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v != 0);
    while (n-- > 0) out.push_back(static_cast<std::uint8_t>(bytes[n] | (n ? 0x80 : 0)));
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

std::uint32_t Read(const std::vector<std::uint8_t>& f, std::size_t& p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4 && p < f.size(); ++i) {
        const std::uint8_t b = f[p++];
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) break;
    }
    return v;
}

}  // namespace

std::vector<std::uint8_t> MakeMidiFile() {
    std::vector<std::uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 0};
    for (int i = 0; i < kFileMessages; ++i) {
        // A GS data set of 82 data bytes, its checksum right but for every seventh.
        std::vector<std::uint8_t> data = {0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30};
        int sum = 0x40 + 0x01 + 0x30;
        for (int k = 0; k < 82; ++k) {
            data.push_back(static_cast<std::uint8_t>((i + k) & 0x7F));
            sum += (i + k) & 0x7F;
        }
        data.push_back(static_cast<std::uint8_t>(((128 - sum % 128) % 128 + (i % 7 == 0 ? 1 : 0)) & 0x7F));
        data.push_back(0xF7);
        f.push_back(0);
        f.push_back(0xF0);
        Quantity(f, static_cast<std::uint32_t>(data.size()));
        f.insert(f.end(), data.begin(), data.end());
        // Notes between: a note-on, then by running status.
        const std::uint8_t notes[] = {0x60, 0x90, 0x3C, 0x64, 0x00, 0x40, 0x64, 0x60, 0x3C, 0x00, 0x00, 0x40, 0x00};
        f.insert(f.end(), std::begin(notes), std::end(notes));
    }
    const std::uint8_t end[] = {0x00, 0xFF, 0x2F, 0x00};
    f.insert(f.end(), std::begin(end), std::end(end));
    Put32(f, 18, static_cast<std::uint32_t>(f.size() - 22));
    return f;
}

std::size_t WalkMidiFile(const std::vector<std::uint8_t>& f) {
    std::size_t events = 0;
    std::size_t p = 14;
    while (p + 8 <= f.size()) {
        const std::size_t size = (std::size_t{f[p + 4]} << 24) | (f[p + 5] << 16) | (f[p + 6] << 8) | f[p + 7];
        const std::size_t end = std::min(f.size(), p + 8 + size);
        std::size_t q = p + 8;
        int status = 0;
        while (q < end) {
            Read(f, q);
            const int b = f[q];
            if (b == 0xF0 || b == 0xF7) {
                ++q;
                q += Read(f, q);
            } else if (b == 0xFF) {
                q += 2;
                q += Read(f, q);
            } else {
                if (b & 0x80) status = b, ++q;
                q += (status >> 4) == 0xC || (status >> 4) == 0xD ? 1 : 2;
            }
            ++events;
        }
        p = end;
    }
    return events;
}

}  // namespace korvane::bench
