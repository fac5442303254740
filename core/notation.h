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
    BytesLiteral,  // a byte of a Python bytes literal: A, \t, \x41, \101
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

// The characters of a token a mend writes over: the digits after its
// mark (a decimal number's all; two before a suffix), or the whole of a
// bytes literal's byte.
inline void DigitsOfToken(ByteNotation notation, std::size_t offset, std::size_t length, std::size_t& digitsOffset,
                          std::size_t& digitsLength) {
    const bool whole = notation == ByteNotation::Decimal || notation == ByteNotation::BytesLiteral;
    digitsOffset = whole ? offset : offset + MarkLength(notation);
    digitsLength = whole ? length : notation == ByteNotation::SuffixH ? length - 1 : length - MarkLength(notation);
}

}  // namespace korvane
