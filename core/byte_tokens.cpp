#include "core/byte_tokens.h"

#include <array>
#include <string>

namespace korvane {
namespace {

constexpr std::array<CharKind, 256> MakeKinds() {
    std::array<CharKind, 256> kinds{};
    for (auto& k : kinds) k = CharKind::Other;
    for (int c = '0'; c <= '9'; ++c) kinds[static_cast<std::size_t>(c)] = CharKind::Word;
    for (int c = 'A'; c <= 'Z'; ++c) kinds[static_cast<std::size_t>(c)] = CharKind::Word;
    for (int c = 'a'; c <= 'z'; ++c) kinds[static_cast<std::size_t>(c)] = CharKind::Word;
    for (unsigned char c : {'_', '$', '\\', '&'}) kinds[c] = CharKind::Word;
    for (unsigned char c : {' ', '\t', '\r', '\v', '\f', '[', '{', '<', '\'', '"', '`'}) kinds[c] = CharKind::Blank;
    for (unsigned char c : {')', ']', '}', '>'}) kinds[c] = CharKind::Close;
    kinds[','] = CharKind::Comma;
    kinds['\n'] = CharKind::Newline;
    kinds['('] = CharKind::OpenParen;
    kinds['/'] = CharKind::Slash;
    kinds[';'] = CharKind::Semicolon;
    kinds['-'] = CharKind::Minus;
    kinds['#'] = CharKind::Hash;
    return kinds;
}

constexpr std::array<CharKind, 256> kKinds = MakeKinds();

// The value of a hex digit, or -1.
constexpr std::array<std::int8_t, 256> MakeHex() {
    std::array<std::int8_t, 256> hex{};
    for (auto& h : hex) h = -1;
    for (int d = 0; d < 10; ++d) hex[static_cast<std::size_t>('0' + d)] = static_cast<std::int8_t>(d);
    for (int d = 0; d < 6; ++d) {
        hex[static_cast<std::size_t>('A' + d)] = static_cast<std::int8_t>(10 + d);
        hex[static_cast<std::size_t>('a' + d)] = static_cast<std::int8_t>(10 + d);
    }
    return hex;
}

constexpr std::array<std::int8_t, 256> kHex = MakeHex();

int Hex(char c) { return kHex[static_cast<unsigned char>(c)]; }

// The byte types a cast may name, lower case, blanks between words single.
constexpr std::string_view kByteTypes[] = {
    "byte",   "char",  "unsigned char", "signed char", "uint8_t", "int8_t",  "std::uint8_t", "std::byte",
    "u8",     "i8",    "uint8",         "int8",        "uchar",   "u_char",  "sbyte",        "jbyte",
    "guint8", "gchar", "guchar",        "ubyte",       "u_int8_t"};
constexpr std::size_t kLongestCast = 24;

}  // namespace

std::size_t MarkLength(ByteNotation notation) {
    switch (notation) {
        case ByteNotation::ZeroX:
        case ByteNotation::BackslashX:
        case ByteNotation::AmpersandH: return 2;
        case ByteNotation::Dollar:
        case ByteNotation::Hash: return 1;
        default: return 0;
    }
}

CharKind KindOf(char c) { return kKinds[static_cast<unsigned char>(c)]; }

bool HashComment(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return true;
    const char next = text[i + 1];
    return next == ' ' || next == '\t' || next == '\r' || next == '\n';
}

std::size_t WordEnd(std::string_view text, std::size_t i, bool& digitsOnly) {
    digitsOnly = true;
    const std::size_t n = text.size();
    for (; i < n; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') continue;
        const CharKind kind = KindOf(c);
        if (kind == CharKind::Word || (kind == CharKind::Hash && !HashComment(text, i))) {
            digitsOnly = false;
            continue;
        }
        break;
    }
    return i;
}

std::size_t CastEnd(std::string_view text, std::size_t i) {
    std::string name;
    bool blank = false;
    for (std::size_t j = i + 1; j < text.size() && j <= i + kLongestCast; ++j) {
        const char c = text[j];
        if (c == ')') {
            if (!name.empty() && name.back() == ' ') name.pop_back();
            for (std::string_view type : kByteTypes) {
                if (name == type) return j + 1;
            }
            return 0;
        }
        if (c == ' ' || c == '\t') {
            blank = !name.empty();
            continue;
        }
        const bool part = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == ':';
        if (!part) return 0;
        if (blank) name += ' ';
        blank = false;
        name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return 0;
}

bool WordTokens::MarkAt(std::size_t at) const {
    const char c = text_[at];
    return c == '$' || c == '#' || c == '&' || c == '\\';
}

// The two hex digits at at make the token that starts length - 2 (its
// mark) before them.
bool WordTokens::Digits(std::size_t at, ByteNotation notation, std::size_t length, ScannedToken& token) const {
    if (at + 2 > end_) return false;
    const int high = Hex(text_[at]);
    const int low = Hex(text_[at + 1]);
    if (high < 0 || low < 0) return false;
    token.Offset = at - MarkLength(notation);
    token.Length = length;
    token.Value = high * 16 + low;
    token.Notation = notation;
    token.Lower = text_[at] >= 'a' || text_[at + 1] >= 'a';
    token.Upper = (text_[at] >= 'A' && text_[at] <= 'F') || (text_[at + 1] >= 'A' && text_[at + 1] <= 'F');
    return true;
}

bool WordTokens::Next(ScannedToken& token) {
    if (failed_ || pos_ >= end_) return false;
    if (pos_ < runEnd_) {
        Digits(pos_, ByteNotation::Plain, 2, token);
        pos_ += 2;
        return true;
    }
    const char c = text_[pos_];
    const char next = pos_ + 1 < end_ ? text_[pos_ + 1] : '\0';
    ByteNotation mark = ByteNotation::Plain;
    if (c == '0' && (next == 'x' || next == 'X')) mark = ByteNotation::ZeroX;
    else if (c == '$') mark = ByteNotation::Dollar;
    else if (c == '#') mark = ByteNotation::Hash;
    else if (c == '\\' && next == 'x') mark = ByteNotation::BackslashX;
    else if (c == '&' && (next == 'H' || next == 'h')) mark = ByteNotation::AmpersandH;
    if (mark != ByteNotation::Plain) {
        // Exactly two digits, then the word's end or the next marked token.
        const std::size_t digits = pos_ + MarkLength(mark);
        if (!Digits(digits, mark, MarkLength(mark) + 2, token)) return Fail();
        pos_ = digits + 2;
        if (pos_ < end_ && !MarkAt(pos_)) return Fail();
        return true;
    }
    std::size_t run = pos_;
    while (run < end_ && Hex(text_[run]) >= 0) ++run;
    if (run < end_ && (text_[run] == 'h' || text_[run] == 'H')) {
        if (run - pos_ != 2) return Fail();
        Digits(pos_, ByteNotation::SuffixH, 3, token);
        token.Offset = pos_;
        pos_ = run + 1;
        return true;
    }
    if (run == pos_ || (run - pos_) % 2 != 0 || (run < end_ && !MarkAt(run))) return Fail();
    runEnd_ = run;
    Digits(pos_, ByteNotation::Plain, 2, token);
    pos_ += 2;
    return true;
}

}  // namespace korvane
