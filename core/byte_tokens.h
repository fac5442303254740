// The characters of a text as the message finder sees them: byte tokens
// in their notations, the separators allowed between the tokens of one
// message, casts and comments. Used by core/message_scan.cpp only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvane {

// How a byte token is written.
enum class ByteNotation : std::uint8_t {
    Plain,       // F0, f0, or a pair within a run (F0411042)
    ZeroX,       // 0xF0, 0XF0
    Dollar,      // $F0
    Hash,        // #F0
    BackslashX,  // \xF0
    AmpersandH,  // &HF0, &hF0
    SuffixH,     // F0h, F0H
    Decimal,     // 240
    Mixed,       // of a message: its tokens are not all written alike
};

// Characters of the mark before the two hex digits of a token (0 for a
// suffix, an unmarked or a decimal token).
std::size_t MarkLength(ByteNotation notation);

// One byte token: where it stands (its marks included) and its value.
struct ScannedToken {
    std::size_t Offset = 0;
    std::size_t Length = 0;
    int Value = 0;
    ByteNotation Notation = ByteNotation::Plain;
    bool Lower = false;  // its hex digits hold a letter a-f
    bool Upper = false;  // ... a letter A-F
};

// What one character may begin.
enum class CharKind : std::uint8_t {
    Word,       // a letter, digit, _, $, \, & or #: part of a word
    Blank,      // blank, tab, CR, an opening bracket, a quote, a backtick
    Comma,
    Newline,
    Close,      // a closing bracket: ends a list written without F0
    OpenParen,  // an opening bracket or the start of a cast
    Slash,      // a comment when followed by / or *
    Semicolon,  // a comment to the end of the line
    Minus,      // a comment when followed by -
    Hash,       // a comment when followed by a blank, else part of a word
    Other,      // anything else: ends the reading of a message
};

CharKind KindOf(char c);

// Whether text[i] is a # that begins a comment (a blank or the end follows).
bool HashComment(std::string_view text, std::size_t i);

// The end of the word that starts at i: the run of word characters, up to
// a # that begins a comment. Sets digitsOnly when the word is only 0-9.
std::size_t WordEnd(std::string_view text, std::size_t i, bool& digitsOnly);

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

}  // namespace korvane
