// The words of the character pass that are not one plain token: runs of
// tokens, numbers of digits only, and names standing for bytes. Included
// by core/message_scan.cpp alone: these functions are part of its loop,
// and the compiler folds them into it as it would that file's own.
#pragma once

#include "core/byte_names.h"
#include "core/text_reader.h"

namespace korvane {
namespace scan {

// A word standing where a byte may: a name, or an expression's operand.
inline bool TextReader::NameWord(std::size_t i, std::size_t end) {
    if (expression_) {
        expression_ = false;
        return true;
    }
    if (!reader_.TakesSlot() || !IsNameWord(text_, i, end)) return false;
    if (!NameNeighbourAt(text_, end) && !NamesCloseList(end)) return false;
    Name(i, end);
    return true;
}

// The first of two names before a list's closing bracket, or the second.
inline bool TextReader::NamesCloseList(std::size_t end) const {
    if (!reader_.InList()) return false;
    return NamesCloseAt(text_, end, 1) || (reader_.ListAfterName() && NamesCloseAt(text_, end, 0));
}

inline std::size_t TextReader::Words(std::size_t i) {
    bool digitsOnly = false;
    const std::size_t end = WordEnd(text_, i, digitsOnly);
    const char c = text_[i];
    if (end == i + 1 && BytesLiteralAt(i)) return BytesLiteral(end);  // before names: b is no name there
    if (NameWord(i, end)) return end;
    if (Hex(c) < 0 && !IsMarkChar(c)) {
        if (c == 'S' && text_.substr(i, end - i) == kSysexRowWord) return SysexRow(i, end);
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
        if (c == '$' || end == i + 3) return Unchecked(i, end);
        Break();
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
inline void TextReader::Number(std::size_t i, std::size_t end) {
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

}  // namespace scan
}  // namespace korvane
