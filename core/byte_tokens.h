// The characters of a text as the message reader sees them: byte tokens
// in their notations, the separators allowed between the tokens of one
// message, casts and comments. Used by the reading's character pass
// (core/message_scan.cpp).
#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/notation.h"

namespace korvane {

// One byte token: where it stands (its marks included) and its value.
struct ScannedToken {
    std::size_t Offset = 0;
    std::size_t Length = 0;
    int Value = 0;
    ByteNotation Notation = ByteNotation::Plain;
    bool Lower = false;  // its hex digits hold a letter a-f
    bool Upper = false;  // ... a letter A-F
    bool Slot = false;   // a name standing for a byte (#VL, (_CH), ch): no value
};

// What one character may begin.
enum class CharKind : std::uint8_t {
    Word,       // a letter, digit, _, $ or \: part of a word
    Ampersand,  // part of a word but where it begins a character reference (&lt;)
    Blank,      // blank, tab, <, a quote, a backtick
    Comma,
    Newline,    // LF or CR: CR LF is one line break
    Open,       // { or [: may open a checksum range
    Close,      // a closing bracket: ends a list written without F0
    OpenParen,  // an opening bracket or the start of a cast
    Slash,      // a comment when followed by / or *
    Semicolon,  // a comment to the end of the line
    Minus,      // a comment when followed by -
    Hash,       // a comment when followed by a blank, else part of a word
    Other,      // anything else: ends the reading of a message
};

// The characters that begin a marked token ($F0, #F0, &HF0, \xF0); the
// # of a comment aside, they are part of a word.
inline constexpr std::string_view kMarkChars = "$#&\\";

inline bool IsMarkChar(char c) {
    return c == kMarkChars[0] || c == kMarkChars[1] || c == kMarkChars[2] || c == kMarkChars[3];
}

namespace detail {

constexpr std::array<CharKind, 256> MakeKinds() {
    std::array<CharKind, 256> kinds{};
    for (auto& k : kinds) k = CharKind::Other;
    for (int c = '0'; c <= '9'; ++c) kinds[static_cast<std::size_t>(c)] = CharKind::Word;
    for (int c = 'A'; c <= 'Z'; ++c) kinds[static_cast<std::size_t>(c)] = CharKind::Word;
    for (int c = 'a'; c <= 'z'; ++c) kinds[static_cast<std::size_t>(c)] = CharKind::Word;
    const auto set = [&kinds](std::string_view chars, CharKind kind) {
        for (char c : chars) kinds[static_cast<unsigned char>(c)] = kind;
    };
    set("_", CharKind::Word);
    set(kMarkChars, CharKind::Word);
    set(" \t\v\f<'\"`", CharKind::Blank);
    set("[{", CharKind::Open);
    set(")]}>", CharKind::Close);
    kinds[','] = CharKind::Comma;
    kinds['\n'] = CharKind::Newline;
    kinds['\r'] = CharKind::Newline;
    kinds['('] = CharKind::OpenParen;
    kinds['/'] = CharKind::Slash;
    kinds[';'] = CharKind::Semicolon;
    kinds['-'] = CharKind::Minus;
    kinds['#'] = CharKind::Hash;
    kinds['&'] = CharKind::Ampersand;
    return kinds;
}

}  // namespace detail

inline constexpr std::array<CharKind, 256> kKinds = detail::MakeKinds();

// The characters after two hex digits that make them no token of their
// own but part of a longer word: a word character, an & or a #.
inline constexpr std::array<bool, 256> kWordGoesOn = [] {
    std::array<bool, 256> on{};
    for (std::size_t c = 0; c < on.size(); ++c) {
        on[c] = kKinds[c] == CharKind::Word || kKinds[c] == CharKind::Ampersand || c == '#';
    }
    return on;
}();

namespace detail {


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

}  // namespace detail

inline constexpr std::array<std::int8_t, 256> kHex = detail::MakeHex();

inline int Hex(char c) { return kHex[static_cast<unsigned char>(c)]; }


inline CharKind KindOf(char c) { return kKinds[static_cast<unsigned char>(c)]; }

// Whether text[i] is a # that begins a comment (a blank or the end follows).
inline bool HashComment(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return true;
    const char next = text[i + 1];
    return next == ' ' || next == '\t' || next == '\r' || next == '\n';
}

// At text[i], an HTML or XML character reference (&lt; &gt; &amp; &quot;
// &apos; &#NN; &#xNN;) of an ASCII character: its length, and the
// character in c; 0 for none. Escaped markup separates tokens as the
// characters it stands for do.
std::size_t CharacterReference(std::string_view text, std::size_t i, char& c);

// Whether the character at i, of kind, goes on a word: a # that begins
// no comment, an & that begins no character reference.
inline bool ContinuesWord(std::string_view text, std::size_t i, CharKind kind) {
    char referenced = 0;
    if (kind == CharKind::Hash) return !HashComment(text, i);
    return kind == CharKind::Ampersand && CharacterReference(text, i, referenced) == 0;
}

// The end of the word that starts at i: the run of word characters, up to
// a # that begins a comment or a character reference. Sets digitsOnly when
// the word is only 0-9.
inline std::size_t WordEnd(std::string_view text, std::size_t i, bool& digitsOnly) {
    bool others = false;
    const std::size_t n = text.size();
    for (; i < n; ++i) {
        const char c = text[i];
        const CharKind kind = KindOf(c);
        if (kind != CharKind::Word && !ContinuesWord(text, i, kind)) break;
        others = others || c < '0' || c > '9';
    }
    digitsOnly = !others;
    return i;
}

// Whether text[begin, end) is 0x and one hex digit, a byte as a compiler
// reads it (0x0 is 00).
inline bool IsOneDigitZeroX(std::string_view text, std::size_t begin, std::size_t end) {
    return end == begin + 3 && text[begin] == '0' && (text[begin + 1] == 'x' || text[begin + 1] == 'X') &&
           Hex(text[begin + 2]) >= 0;
}

// At an opening bracket: the end of a cast to a byte type that starts
// there ("(byte)", "(unsigned char)"...), or 0 when none does.
std::size_t CastEnd(std::string_view text, std::size_t i);

// Reads the byte tokens of one word in turn: marked tokens (0x, $, #, \x,
// &H before two hex digits, or h after them), and unmarked runs of an even
// number of hex digits, a token per pair. A word that is anything else
// holds no token: Next returns false and Failed tells.
class WordTokens {
public:
    WordTokens(std::string_view text, std::size_t begin, std::size_t end)
        : text_(text), pos_(begin), end_(end) {}
    bool Next(ScannedToken& token);
    bool Failed() const { return failed_; }

private:
    bool Fail() {
        failed_ = true;
        return false;
    }
    bool Digits(std::size_t at, ByteNotation notation, std::size_t length, ScannedToken& token) const;
    bool MarkAt(std::size_t at) const;

    std::string_view text_;
    std::size_t pos_;
    std::size_t end_;
    std::size_t runEnd_ = 0;  // the end of the unmarked run being read
    bool failed_ = false;
};

inline bool WordTokens::MarkAt(std::size_t at) const { return IsMarkChar(text_[at]); }

// The two hex digits at text[at] as a token of notation that starts
// length - 2 before them (its mark); false when they are no hex digits.
inline bool ReadHexPair(std::string_view text, std::size_t at, ByteNotation notation, std::size_t length,
                        ScannedToken& token) {
    const int high = Hex(text[at]);
    const int low = Hex(text[at + 1]);
    if (high < 0 || low < 0) return false;
    const char a = text[at];
    const char b = text[at + 1];
    token.Offset = at + 2 - length;
    token.Length = length;
    token.Value = high * 16 + low;
    token.Notation = notation;
    token.Lower = a >= 'a' || b >= 'a';
    token.Upper = (a >= 'A' && a <= 'F') || (b >= 'A' && b <= 'F');
    return true;
}

inline bool WordTokens::Digits(std::size_t at, ByteNotation notation, std::size_t length, ScannedToken& token) const {
    return at + 2 <= end_ && ReadHexPair(text_, at, notation, length, token);
}

inline bool WordTokens::Next(ScannedToken& token) {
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
