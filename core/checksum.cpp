#include "core/checksum.h"

#include <cstddef>

#include "core/data_set.h"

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

std::string FormatHexByte(int value, bool lower) {
    const char* digits = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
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

std::string BuildExclusiveText(const MessageFields& fields) {
    static const std::string kHeader = [] {
        std::string header;
        for (int byte : {kExclusiveStart, kRolandId, kGsDevice, kGsModel, kDataSetCommand}) {
            header += FormatHexByte(byte) + ' ';
        }
        return header;
    }();
    static const std::string kEnd = ' ' + FormatHexByte(kExclusiveEnd);
    std::string text = kHeader;
    for (std::size_t i = 0; i < kRequiredFields; ++i) {
        text += fields[i];
        text += ' ';
    }
    for (std::size_t i = kRequiredFields; i < 7; ++i) {
        if (!fields[i].empty()) {
            text += fields[i];
            text += ' ';
        }
    }
    text += fields[7];
    text += kEnd;
    return text;
}

std::string BuildExclusiveText(const ByteFields& bytes, std::string_view checksum) {
    MessageFields fields;
    for (std::size_t i = 0; i < bytes.size(); ++i) fields[i] = bytes[i];
    fields[7] = checksum;
    return BuildExclusiveText(fields);
}

}  // namespace korvane
