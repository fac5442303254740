// The words of the character pass that are not one plain token: runs of
// tokens, numbers of digits only, and names standing for bytes.
#include "core/byte_names.h"
#include "core/text_reader.h"

namespace korvane {
namespace scan {

// A word standing where a byte may: a name, or an expression's operand.
bool TextReader::NameWord(std::size_t i, std::size_t end) {
    if (expression_) {
        expression_ = false;
        return true;
    }
    if (!reader_.TakesSlot() || !IsNameWord(text_, i, end) || !NameNeighbourAt(text_, end)) return false;
    Name(i, end);
    return true;
}

std::size_t TextReader::Words(std::size_t i) {
    bool digitsOnly = false;
    const std::size_t end = WordEnd(text_, i, digitsOnly);
    const char c = text_[i];
    if ((c == 'b' || c == 'B') && end == i + 1 && end < text_.size() && (text_[end] == '\'' || text_[end] == '"')) {
        return BytesLiteral(end);
    }
    if (c == 'S' && text_.substr(i, end - i) == kSysexRowWord) return SysexRow(i, end);
    if (NameWord(i, end)) return end;
    if (Hex(c) < 0 && !IsMarkChar(c)) {
        Break();  // a word such as a name: no token starts so
        return end;
    }
    if (digitsOnly) {
        Number(i, end);
        return end;
    }
    WordTokens check(text_, i, end);
    ScannedToken token;
    bool unmarked = false;
    while (check.Next(token)) unmarked = unmarked || token.Notation == ByteNotation::Plain;
    if (check.Failed()) {
        if (c == '$') {
            DollarWord(i, end);
        } else if (!OneDigitZeroX(i, end)) {
            Break();
        }
        return end;
    }
    WordTokens tokens(text_, i, end);
    bool first = true;
    while (tokens.Next(token)) {
        if (first) {
            FeedWord(token, unmarked);
            first = false;
        } else {
            reader_.Feed(token);
        }
    }
    return end;
}

// A word of digits only: a decimal byte where the message is read so
// (and a decimal 240 may start one), else an unmarked hex run. A run
// that is no decimal byte ends a decimal or 0x message and is read as
// hex, as a run with hex letters is: mending a checksum's letters away
// (0F to 40) must not change how the run around it reads.
void TextReader::Number(std::size_t i, std::size_t end) {
    const std::size_t length = end - i;
    int value = 0;
    for (std::size_t j = i; j < end && j < i + 4; ++j) value = value * 10 + (text_[j] - '0');
    const bool decimal = (reader_.Active() || length == 3) && reader_.ReadsDecimal(value);
    if (decimal && (length > 3 || value > 0xFF)) {
        Break();
    } else if (decimal) {
        ScannedToken token;
        token.Offset = i;
        token.Length = length;
        token.Value = value;
        token.Notation = ByteNotation::Decimal;
        return reader_.Feed(token);
    }
    if (length % 2 != 0) return Break();
    WordTokens tokens(text_, i, end);
    ScannedToken token;
    while (tokens.Next(token)) reader_.Feed(token);
}

// 0x and one hex digit, as a compiler reads it (0x0 is 00).
bool TextReader::OneDigitZeroX(std::size_t i, std::size_t end) {
    if (end != i + 3 || text_[i] != '0' || (text_[i + 1] != 'x' && text_[i + 1] != 'X')) return false;
    const char digit = text_[i + 2];
    if (Hex(digit) < 0) return false;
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
