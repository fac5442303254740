#include "core/checksum.h"

#include <cstddef>

#include "core/data_set.h"
#include "core/hex_byte.h"

namespace korvane {
namespace {

// Value of one upper-case hex digit, or -1.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

ByteField ReadByteField(std::string_view text, bool required) {
    if (text.empty()) return {required ? ByteFault::Empty : ByteFault::None, 0};
    if (text.size() == 1) return {ByteFault::OneDigit, 0};
    if (text.size() != 2) return {ByteFault::NotTwoDigits, 0};
    const int high = HexDigit(text[0]);
    const int low = HexDigit(text[1]);
    if (high < 0 || low < 0) return {ByteFault::NotHex, 0};
    if (high > 7) return {ByteFault::Above7F, 0};
    return {ByteFault::None, high * 16 + low};
}

std::string CheckByteText(std::string_view text) {
    if (text.empty()) return {};
    const ByteField field = ReadByteField(text, false);
    return field.Fault == ByteFault::None ? std::to_string(field.Value) : std::string(kNG);
}

CheckSumResult CalcCheckSum(const ByteFields& fields) {
    int sum = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const ByteField field = ReadByteField(fields[i], i < kRequiredFields);
        if (field.Fault != ByteFault::None) return {std::string(kNG), false};
        sum += field.Value;
    }
    return {FormatHexByte(RolandChecksum(sum)), true};
}

}  // namespace korvane
