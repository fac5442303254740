#include "core/hex_byte.h"

namespace korvane {

std::string FormatHexByte(int value, bool lower) {
    const char* digits = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

}  // namespace korvane
