#include "ui/text.h"

#include "core/data_set.h"
#include "core/hex_byte.h"

namespace korvane {

std::string DeviceSentence(int device) {
    return "デバイスIDが " + FormatHexByte(kGsDevice) + " ではありません (" + FormatHexByte(device) + ")。";
}

std::string ChecksumVerdict(int given, int right) {
    if (given == right) return "チェックサム " + FormatHexByte(right) + " は正しいです。";
    return "チェックサム " + FormatHexByte(given) + " は間違いです。正しくは " + FormatHexByte(right) + " です。";
}

std::string WithParticle(std::string_view name, std::string_view particle) {
    const bool halfWidth = !name.empty() && static_cast<unsigned char>(name.back()) < 0x80;
    return std::string(name) + (halfWidth ? " " : "") + std::string(particle);
}

}  // namespace korvane
