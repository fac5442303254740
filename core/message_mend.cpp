#include "core/message_mend.h"

#include "core/byte_tokens.h"
#include "core/hex_byte.h"

namespace korvane {
namespace {

// The separator with its comments (/* */, and //, # , ; or -- to the line's
// end) left out.
std::string WithoutComments(std::string_view s) {
    std::string kept;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        if (c == '/' && next == '*') {
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
        } else if ((c == '/' && next == '/') || (c == '-' && next == '-') || c == ';' ||
                   (c == '#' && HashComment(s, i))) {
            while (i < s.size() && s[i] != '\n' && s[i] != '\r') ++i;
        } else {
            kept += c;
            ++i;
        }
    }
    return kept;
}

std::string Digits(const ChecksumMend& m) { return m.Decimal ? std::to_string(m.Right) : FormatHexByte(m.Right, m.Lower); }

}  // namespace

std::string MendedCharacters(std::string_view text, const ChecksumMend& m) {
    if (m.Escape) return "\\x" + Digits(m);  // a bytes literal's byte, in place or inserted
    if (!m.Insert) return Digits(m);
    const std::size_t token = m.Offset - m.TokenLength;
    std::string s = WithoutComments(text.substr(token - m.SeparatorLength, m.SeparatorLength));
    if (m.Decimal) return s + Digits(m);
    const std::size_t mark = MarkLength(m.Notation);
    s.append(text.substr(token, mark));
    s += Digits(m);
    if (m.Notation == ByteNotation::SuffixH) s += text[token + 2];
    return s;
}

std::string MendExclusiveText(std::string_view text, const MessageReading& reading) {
    if (reading.Mends.empty()) return std::string(text);
    std::string mended;
    mended.reserve(text.size() + 4 * reading.Mends.size());
    std::size_t copied = 0;  // the text before this offset is in mended
    for (const ChecksumMend& m : reading.Mends) {
        mended.append(text.substr(copied, m.Offset - copied));
        mended += MendedCharacters(text, m);
        copied = m.Offset + m.Length;
    }
    mended.append(text.substr(copied));
    return mended;
}

std::string MendExclusiveText(std::string_view text) { return MendExclusiveText(text, ReadExclusiveText(text)); }

bool MendReadsTheSame(std::string_view text, const MessageReading& reading) {
    if (reading.Mends.empty()) return true;
    ReadingShape before = reading.Shape;  // of text, made as it was read
    const ReadingShape after = ShapeExclusiveText(MendExclusiveText(text, reading));
    before.Mends = 0;  // none left to mend
    return after == before;
}

}  // namespace korvane
