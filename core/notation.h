// How a byte token is written in a text: the notations the reader reads
// and the mend writes back.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korvane {

// How a byte token is written.
enum class ByteNotation : std::uint8_t {
    Plain,       // F0, f0, or a pair within a run (F0411042)
    ZeroX,       // 0xF0, 0XF0
    Dollar,      // $F0
    Hash,        // #F0
    BackslashX,  // \xF0
    AmpersandH,  // &HF0, &hF0
    SuffixH,     // F0h, F0H
    Decimal,     // 240
    Mixed,       // of a message: its tokens are not all written alike
};

// Characters of the mark before the two hex digits of a token (0 for a
// suffix, an unmarked or a decimal token).
inline std::size_t MarkLength(ByteNotation notation) {
    switch (notation) {
        case ByteNotation::ZeroX:
        case ByteNotation::BackslashX:
        case ByteNotation::AmpersandH: return 2;
        case ByteNotation::Dollar:
        case ByteNotation::Hash: return 1;
        default: return 0;
    }
}

}  // namespace korvane
