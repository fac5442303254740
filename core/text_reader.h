// The character pass of the reading as one class whose two halves live in
// two files: core/message_scan.cpp walks the characters (separators,
// comments, brackets, line breaks, the look ahead, and the common word of
// one token), core/message_words.cpp reads the other words (runs, numbers,
// names, and the notations of dumps). Internal to the reading.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/message_reader.h"

namespace korvane {
namespace scan {

// The word of a midicsv row that holds a System Exclusive event.
inline constexpr std::string_view kSysexRowWord = "System_exclusive";

class TextReader final : public ListProbe {
public:
    TextReader(std::string_view text, MessageSink& sink) : text_(text), reader_(sink) {
        reader_.SetListProbe(this);
    }
    // A probe: reads on from where reader stands (MessageReader::ReadAhead),
    // over further line breaks too, and probes no further; splits says
    // whether a list without F0 splits at a new header.
    TextReader(std::string_view text, const MessageReader& reader, MessageSink& sink, bool splits = true)
        : text_(text), reader_(reader.ReadAhead(sink, splits)), probes_(false) {}
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    void Run();
    bool ReadsWholeRight(const MessageReader& whole, std::size_t from) override;

private:
    // Whether the message reader reads, read on from the text's place
    // from, ends whole and right.
    bool ReadsOnRight(const MessageReader& reader, std::size_t from, bool splits);
    // core/message_scan.cpp: the characters. The hot ones are inline
    // there, called from that file alone, so that the compiler may fold
    // them into the loop as it would a file's own functions.
    inline std::size_t Step(std::size_t i);
    inline std::size_t AfterWord(std::size_t i);
    inline std::size_t SkipBlanks(std::size_t i) const;
    std::size_t Mark(std::size_t i);
    inline std::size_t Operator(std::size_t i, std::size_t next);
    std::size_t Ampersand(std::size_t i);
    std::size_t Referenced(std::size_t i, std::size_t end, char c);
    void Break();
    std::size_t LineBreak(std::size_t i);
    bool ContinuesRight(std::size_t from);
    std::size_t LineComment(std::size_t i, std::size_t mark);
    std::size_t BlockComment(std::size_t i);
    std::size_t Group(std::size_t i, std::size_t paren);
    void Name(std::size_t begin, std::size_t end);
    inline std::size_t Word(std::size_t i);

    // core/message_words.h: the words that are not one plain token.
    inline bool NameWord(std::size_t i, std::size_t end);
    inline bool NamesCloseList(std::size_t end) const;
    void FeedWord(const ScannedToken& token, bool unmarked);
    inline std::size_t Words(std::size_t i);
    inline void Number(std::size_t i, std::size_t end);

    // core/dump_words.cpp: the rarer words (the notations of dumps, $
    // runs, 0x with one digit).
    std::size_t Unchecked(std::size_t i, std::size_t end);  // $ runs, 0x with one digit, or none
    bool OneDigitZeroX(std::size_t i, std::size_t end);
    void DollarWord(std::size_t i, std::size_t end);
    // Whether a Python bytes literal begins at i: b or B, then its quote.
    bool BytesLiteralAt(std::size_t i) const;
    std::size_t BytesLiteral(std::size_t quote);
    std::size_t Escape(std::size_t i, ScannedToken& token) const;
    std::size_t SysexRow(std::size_t i, std::size_t end);

    std::string_view text_;
    MessageReader reader_;
    bool probes_ = true;
    bool expression_ = false;  // an operator came: the next operand is part of the name before it
};

// Hands the word's first token on; one the message's mode takes no hex
// from ends it and may start another.
inline void TextReader::FeedWord(const ScannedToken& token, bool unmarked) {
    if (reader_.EndsAtHex(unmarked)) Break();
    reader_.Feed(token);
}

inline void TextReader::Break() {
    expression_ = false;
    reader_.Break();
}

}  // namespace scan
}  // namespace korvane
