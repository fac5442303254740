// The checksum core: turns the texts of the byte fields into the checksum
// text of a GS data-set message (core/message_write.h composes the message
// text). Pure functions on field texts; no state, no exceptions.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// The one marker of failure, shown in the checksum field.
inline constexpr std::string_view kNG = "NG";

// Why a byte field's text is not taken, in the order it is looked for.
enum class ByteFault {
    None,          // a 7-bit byte, or an optional field left empty
    Empty,         // a required field left empty
    OneDigit,      // one character
    NotTwoDigits,  // more than two characters
    NotHex,        // two characters, not both 0-9 or A-F
    Above7F,       // two hex digits, 80-FF
};

struct ByteField {
    ByteFault Fault;
    int Value;  // the byte when Fault is None; 0 for an empty field
};

// The 7-bit byte rule of one field: two characters, the first 0-7 and the
// second 0-9 or A-F; an empty text is a fault only where the field is
// required.
ByteField ReadByteField(std::string_view text, bool required);

// Checks one byte field. Returns "" for an empty text, "NG" unless the text
// is exactly two characters, the first 0-7 and the second 0-9 or A-F, and
// otherwise the byte's value in decimal ("7F" -> "127", "0A" -> "10").
std::string CheckByteText(std::string_view text);

struct CheckSumResult {
    std::string Text;  // "NG" or two upper-case hex digits 00-7F
    bool Success;      // true exactly when Text is not "NG"
};

// The seven byte fields: address high, middle, low, data 1 (MSB), data 2
// (LSB), data 3, data 4. The first four are required.
using ByteFields = std::array<std::string, 7>;
inline constexpr std::size_t kRequiredFields = 4;

// The GO computation: the byte that brings address + data + checksum to a
// multiple of 128, or "NG" when a required field is empty or any field is
// not a 7-bit byte.
CheckSumResult CalcCheckSum(const ByteFields& fields);

// The eight visible fields: the seven byte fields and the checksum field.
using MessageFields = std::array<std::string, 8>;
inline constexpr std::size_t kChecksumField = 7;

}  // namespace korvane
