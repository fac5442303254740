#include "core/message_scan.h"

#include "core/message_reader.h"

namespace korvane {
namespace {

using scan::MessageReader;
using scan::Mode;

// The character-level pass: words, separators, casts and comments.
class TextReader {
public:
    TextReader(std::string_view text, MessageSink& sink) : text_(text), reader_(sink) {}

    void Run() {
        const std::size_t n = text_.size();
        std::size_t i = 0;
        while (i < n) i = Step(i);
        reader_.Break();
    }

private:
    std::size_t Step(std::size_t i) {
        const char next = i + 1 < text_.size() ? text_[i + 1] : '\0';
        switch (KindOf(text_[i])) {
            case CharKind::Blank: {
                std::size_t j = i + 1;
                while (j < text_.size() && KindOf(text_[j]) == CharKind::Blank) ++j;
                return j;
            }
            case CharKind::Comma: reader_.Comma(); return i + 1;
            case CharKind::Newline: reader_.Newline(); return i + 1;
            case CharKind::Close: reader_.ListEnd(); return i + 1;
            case CharKind::OpenParen: {
                const std::size_t cast = CastEnd(text_, i);
                return cast != 0 ? cast : i + 1;
            }
            case CharKind::Slash:
                if (next == '/') return LineComment(i, 2);
                if (next == '*') return BlockComment(i);
                break;
            case CharKind::Semicolon: return LineComment(i, 1);
            case CharKind::Minus:
                if (next == '-') return LineComment(i, 2);
                break;
            case CharKind::Hash:
                if (HashComment(text_, i)) return LineComment(i, 1);
                return Word(i);
            case CharKind::Word: return Word(i);
            case CharKind::Other: break;
        }
        reader_.Break();
        return i + 1;
    }

    // Inside a message a comment is skipped; elsewhere its text is read
    // like any other, after its mark.
    std::size_t LineComment(std::size_t i, std::size_t mark) {
        if (!reader_.Active()) {
            reader_.Break();
            return i + mark;
        }
        const std::size_t end = text_.find('\n', i + mark);
        return end == std::string_view::npos ? text_.size() : end;
    }

    std::size_t BlockComment(std::size_t i) {
        if (!reader_.Active()) {
            reader_.Break();
            return i + 2;
        }
        const std::size_t end = text_.find("*/", i + 2);
        return end == std::string_view::npos ? text_.size() : end + 2;
    }

    // The word at i: most often one token, two hex digits bare or after 0x.
    std::size_t Word(std::size_t i) {
        const std::size_t n = text_.size();
        const bool zeroX = text_[i] == '0' && i + 1 < n && (text_[i + 1] == 'x' || text_[i + 1] == 'X');
        const std::size_t at = zeroX ? i + 2 : i;
        if (at + 2 > n) return Words(i);
        const char a = text_[at];
        const char b = text_[at + 1];
        const int high = Hex(a);
        const int low = Hex(b);
        if (high < 0 || low < 0 || (at + 2 < n && (KindOf(text_[at + 2]) == CharKind::Word || text_[at + 2] == '#'))) {
            return Words(i);
        }
        ScannedToken token;
        token.Offset = i;
        token.Length = at + 2 - i;
        token.Value = high * 16 + low;
        token.Notation = zeroX ? ByteNotation::ZeroX : ByteNotation::Plain;
        token.Lower = a >= 'a' || b >= 'a';
        token.Upper = (a >= 'A' && a <= 'F') || (b >= 'A' && b <= 'F');
        if (!zeroX && a <= '9' && b <= '9' && (reader_.Active() ? reader_.ReadingMode() != Mode::Hex : false)) {
            token.Value = (a - '0') * 10 + (b - '0');  // a decimal number of two digits
            token.Notation = ByteNotation::Decimal;
            reader_.Feed(token);
        } else {
            FeedWord(token, !zeroX);
        }
        return at + 2;
    }

    // Hands the word's tokens on: a decimal message takes no hex token; one
    // written with 0x marks no unmarked hex, which would read as decimal
    // once its letters were mended away. Such a token ends the message and
    // may start another.
    void FeedWord(const ScannedToken& token, bool unmarked) {
        const Mode mode = reader_.ReadingMode();
        if (reader_.Active() && (mode == Mode::Decimal || (mode == Mode::ZeroX && unmarked))) reader_.Break();
        reader_.Feed(token);
    }

    std::size_t Words(std::size_t i) {
        bool digitsOnly = false;
        const std::size_t end = WordEnd(text_, i, digitsOnly);
        const char c = text_[i];
        if (Hex(c) < 0 && c != '$' && c != '#' && c != '\\' && c != '&') {
            reader_.Break();  // a word such as a name: no token starts so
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
            reader_.Break();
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
    void Number(std::size_t i, std::size_t end) {
        const std::size_t length = end - i;
        int value = 0;
        for (std::size_t j = i; j < end && j < i + 4; ++j) value = value * 10 + (text_[j] - '0');
        const bool decimal = reader_.Active() ? reader_.ReadingMode() != Mode::Hex
                                              : length == 3 && value == kExclusiveStart;
        if (decimal && (length > 3 || value > 0xFF)) {
            reader_.Break();
        } else if (decimal) {
            ScannedToken token;
            token.Offset = i;
            token.Length = length;
            token.Value = value;
            token.Notation = ByteNotation::Decimal;
            return reader_.Feed(token);
        }
        if (length % 2 != 0) return reader_.Break();
        WordTokens tokens(text_, i, end);
        ScannedToken token;
        while (tokens.Next(token)) reader_.Feed(token);
    }

    std::string_view text_;
    MessageReader reader_;
};

}  // namespace

bool LowerCaseLetters(const ScannedMessage& message) {
    bool lower = false;
    bool upper = false;
    for (std::size_t i = 0; i < message.Tokens.size(); ++i) {
        if (i == message.ChecksumIndex) continue;
        lower = lower || message.Tokens[i].Lower;
        upper = upper || message.Tokens[i].Upper;
    }
    return lower && !upper;
}

int LineCounter::LineOf(std::size_t offset) {
    for (; counted_ < offset; ++counted_) line_ += text_[counted_] == '\n' ? 1 : 0;
    return line_;
}

void ScanMessages(std::string_view text, MessageSink& sink) { TextReader(text, sink).Run(); }

}  // namespace korvane
