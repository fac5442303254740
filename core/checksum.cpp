#include "core/checksum.h"

#include <charconv>
#include <cstddef>

#include "core/data_set.h"

namespace korvane {
namespace {

constexpr std::size_t kRequiredFields = 4;

// Value of one upper-case hex digit, or -1.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A decimal result of CheckByteText as a number; "" (an optional field not
// given) counts as 0.
int DecimalValue(std::string_view decimal) {
    int value = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    return value;
}

}  // namespace

std::string FormatHexByte(int value, bool lower) {
    const char* digits = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

std::string CheckByteText(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() != 2) return std::string(kNG);
    const int high = HexDigit(text[0]);
    const int low = HexDigit(text[1]);
    if (high < 0 || high > 7 || low < 0) return std::string(kNG);
    return std::to_string(high * 16 + low);
}

CheckSumResult CalcCheckSum(const ByteFields& fields) {
    const CheckSumResult refused{std::string(kNG), false};
    for (std::size_t i = 0; i < kRequiredFields; ++i) {
        if (fields[i].empty()) return refused;
    }
    int sum = 0;
    for (const std::string& field : fields) {
        const std::string value = CheckByteText(field);
        if (value == kNG) return refused;
        sum += DecimalValue(value);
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

}  // namespace korvane
