#include "core/message_mend.h"

#include "core/hex_byte.h"

namespace korvane {

std::string MendExclusiveText(std::string_view text, const MessageReading& reading) {
    if (reading.Mends.empty()) return std::string(text);
    std::string mended;
    mended.reserve(text.size() + reading.Mends.size());
    std::size_t copied = 0;  // the text before this offset is in mended
    for (const ChecksumMend& m : reading.Mends) {
        mended.append(text.substr(copied, m.Offset - copied));
        if (m.Escape) mended += "\\x";
        mended += m.Decimal ? std::to_string(m.Right) : FormatHexByte(m.Right, m.Lower);
        copied = m.Offset + m.Length;
    }
    mended.append(text.substr(copied));
    return mended;
}

std::string MendExclusiveText(std::string_view text) { return MendExclusiveText(text, ReadExclusiveText(text)); }

}  // namespace korvane
