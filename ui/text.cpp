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

}  // namespace korvane
