#include "core/message_mend.h"

#include "core/message_find.h"

namespace korvane {
namespace {

std::string HexDigits(int value, bool lower) {
    const char* digits = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

}  // namespace

std::string MendExclusiveText(std::string_view text) {
    std::string mended;
    std::size_t copied = 0;  // text before this offset is in mended
    for (const FoundMessage& m : FindExclusiveMessages(text)) {
        if (m.Given == m.Right) continue;
        if (mended.empty()) mended.reserve(text.size() + 16);
        const ByteToken& token = m.Tokens[m.ChecksumIndex];
        if (token.Notation == ByteNotation::Decimal) {
            mended.append(text.substr(copied, token.Offset - copied));
            mended += std::to_string(m.Right);
            copied = token.Offset + token.Length;
        } else {
            const std::size_t digits = token.Offset + MarkLength(token.Notation);
            mended.append(text.substr(copied, digits - copied));
            mended += HexDigits(m.Right, m.LowerCase);
            copied = digits + 2;
        }
    }
    if (copied == 0) return std::string(text);
    mended.append(text.substr(copied));
    return mended;
}

}  // namespace korvane
