// The rarer words of the character pass: the notations of dumps that it
// reads as a whole (Python bytes literals, character by character, and
// the rows of midicsv that hold a System Exclusive event), $ runs, and 0x
// with one digit.
#include "core/data_set.h"
#include "core/text_reader.h"

namespace korvane {
namespace scan {
namespace {

constexpr int kLongestCount = 100000;  // a count of bytes in a midicsv row, at most

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Octal(char c) { return c >= '0' && c <= '7'; }

// The byte of a one-character escape (\t, \n, ...), or -1.
int SimpleEscape(char c) {
    switch (c) {
        case '\\': return '\\';
        case '\'': return '\'';
        case '"': return '"';
        case 'a': return 0x07;
        case 'b': return 0x08;
        case 'f': return 0x0C;
        case 'n': return 0x0A;
        case 'r': return 0x0D;
        case 't': return 0x09;
        case 'v': return 0x0B;
        default: return -1;
    }
}

// The number of digits at i (at most 6), and its value; 0 when none.
std::size_t DecimalAt(std::string_view text, std::size_t i, int& value) {
    value = 0;
    std::size_t j = i;
    while (j < text.size() && Digit(text[j]) && j < i + 6) value = value * 10 + (text[j++] - '0');
    return j < text.size() && Digit(text[j]) ? 0 : j - i;
}

// Past blanks and one comma at i, or npos when no comma stands there.
std::size_t AfterComma(std::string_view text, std::size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= text.size() || text[i] != ',') return std::string_view::npos;
    ++i;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    return i;
}

}  // namespace

// A word that holds no byte tokens as they are most often written: $
// runs, 0x with one digit, or none.
std::size_t TextReader::Unchecked(std::size_t i, std::size_t end) {
    const char c = text_[i];
    if (c == '$') {
        DollarWord(i, end);
    } else if (!OneDigitZeroX(i, end)) {
        Break();
    }
    return end;
}

// 0x and one hex digit, as a compiler reads it (0x0 is 00).
bool TextReader::OneDigitZeroX(std::size_t i, std::size_t end) {
    if (!IsOneDigitZeroX(text_, i, end)) return false;
    const char digit = text_[i + 2];
    ScannedToken token;
    token.Offset = i;
    token.Length = 3;
    token.Value = Hex(digit);
    token.Notation = ByteNotation::ZeroX;
    token.Lower = digit >= 'a';
    token.Upper = digit >= 'A' && digit <= 'F';
    FeedWord(token, false);
    return true;
}

bool TextReader::BytesLiteralAt(std::size_t i) const {
    const char c = text_[i];
    return (c == 'b' || c == 'B') && i + 1 < text_.size() && (text_[i + 1] == '\'' || text_[i + 1] == '"');
}

// Bytes from the opening quote at quote to the closing one: each escape
// and each printable ASCII character is one byte; a line break, or any
// other character, ends the literal and the reading.
std::size_t TextReader::BytesLiteral(std::size_t quote) {
    const char closing = text_[quote];
    std::size_t i = quote + 1;
    while (i < text_.size() && text_[i] != closing) {
        ScannedToken token;
        const std::size_t next = Escape(i, token);
        if (next == 0) {
            Break();
            return i;
        }
        if (token.Length != 0) reader_.Feed(token);
        i = next;
    }
    return i < text_.size() ? i + 1 : i;
}

// The byte that begins at i into token: its end, 0 when none begins
// there. A backslash before a line break continues the literal (no byte);
// one before a character that makes no escape ends the reading.
std::size_t TextReader::Escape(std::size_t i, ScannedToken& token) const {
    const char c = text_[i];
    token.Offset = i;
    token.Notation = ByteNotation::BytesLiteral;
    if (c != '\\') {
        if (c < 0x20 || c > 0x7E) return 0;
        token.Length = 1;
        token.Value = static_cast<unsigned char>(c);
        return i + 1;
    }
    const char e = i + 1 < text_.size() ? text_[i + 1] : '\0';
    std::size_t end = i + 2;
    if (e == '\n' || e == '\r') {
        token.Length = 0;
        return e == '\r' && end < text_.size() && text_[end] == '\n' ? end + 1 : end;
    }
    if (e == 'x') {
        if (i + 4 > text_.size() || Hex(text_[i + 2]) < 0 || Hex(text_[i + 3]) < 0) return 0;
        token.Value = Hex(text_[i + 2]) * 16 + Hex(text_[i + 3]);
        end = i + 4;
    } else if (Octal(e)) {
        int value = 0;
        for (end = i + 1; end < text_.size() && end < i + 4 && Octal(text_[end]); ++end) value = value * 8 + (text_[end] - '0');
        if (value > 0xFF) return 0;
        token.Value = value;
    } else if (SimpleEscape(e) >= 0) {
        token.Value = SimpleEscape(e);
    } else {
        return 0;  // Python keeps \q as two bytes, but a mend after it would make an escape of it
    }
    token.Length = end - i;
    return end;
}

// <track>, <time>, System_exclusive, <n>, <b1>, ..., <bn>: the bytes a
// MIDI file stores after F0, in decimal, read as the message F0 b1 ... bn
// when n counts the numbers after it. Otherwise the row's numbers are
// read as any others.
std::size_t TextReader::SysexRow(std::size_t i, std::size_t end) {
    Break();
    std::size_t j = AfterComma(text_, end);
    int count = 0;
    const std::size_t countDigits = j == std::string_view::npos ? 0 : DecimalAt(text_, j, count);
    if (countDigits == 0 || count == 0 || count > kLongestCount) return end;
    const std::size_t first = j + countDigits;
    int numbers = 0;
    int value = 0;
    for (j = AfterComma(text_, first); j != std::string_view::npos; j = AfterComma(text_, j)) {
        const std::size_t digits = DecimalAt(text_, j, value);
        if (digits == 0 || value > 0xFF) break;
        ++numbers;
        j += digits;
    }
    if (numbers != count) return end;
    ScannedToken token;
    token.Offset = i;
    token.Value = kExclusiveStart;  // stands for the F0 the row leaves out
    token.Notation = ByteNotation::Decimal;
    reader_.Feed(token);
    j = AfterComma(text_, first);
    for (int n = 0; n < count; ++n) {
        token.Offset = j;
        token.Length = DecimalAt(text_, j, value);
        token.Value = value;
        reader_.Feed(token);
        j = AfterComma(text_, j + token.Length);
    }
    const std::size_t rowEnd = token.Offset + token.Length;
    Break();
    return rowEnd;
}

// $ before an even number of hex digits, in turn ($F0$0A$41104212): a
// pair after $ is a byte as ever; a run of more pairs marks each pair as
// a byte in the length form alone (F0 <n> <bytes>), else it ends the
// reading.
void TextReader::DollarWord(std::size_t i, std::size_t end) {
    for (std::size_t j = i; j < end;) {
        std::size_t run = j + 1;
        while (run < end && Hex(text_[run]) >= 0) ++run;
        const std::size_t digits = run - j - 1;
        if (text_[j] != '$' || digits == 0 || digits % 2 != 0) return Break();
        j = run;
    }
    for (std::size_t j = i; j < end;) {
        std::size_t run = j + 1;
        while (run < end && text_[run] != '$') ++run;
        if (run - j > 3) {
            if (!reader_.TakesDollarRun()) return Break();
            reader_.DollarRun();
        }
        ScannedToken token;
        ReadHexPair(text_, j + 1, ByteNotation::Dollar, 3, token);
        reader_.Feed(token);
        for (std::size_t at = j + 3; at < run; at += 2) {
            ReadHexPair(text_, at, ByteNotation::Plain, 2, token);
            reader_.Feed(token);
        }
        j = run;
    }
}

}  // namespace scan
}  // namespace korvane
