#include "core/message_scan.h"

#include <algorithm>

#include "core/byte_names.h"
#include "core/data_set.h"
#include "core/message_words.h"
#include "core/text_reader.h"

namespace korvane {
namespace scan {
namespace {

// How far a list without F0 is read on over a line break to see whether
// it then ends whole and right.
constexpr std::size_t kProbeLength = 512;

// Tells whether the message being read ends right when read on.
class ProbeSink final : public MessageSink {
public:
    explicit ProbeSink(std::size_t offset) : offset_(offset) {}
    void Message(const ReadMessage& m, const FinalToken&, std::size_t offset) override {
        if (done_) return;
        done_ = true;
        right_ = offset == offset_ && m.RightChecksum();
    }
    void Unended(std::size_t) override { done_ = true; }
    bool Done() const { return done_; }
    bool Right() const { return right_; }

private:
    std::size_t offset_;
    bool done_ = false;
    bool right_ = false;
};

}  // namespace

void TextReader::Run() {
    std::size_t i = 0;
    while (i < text_.size()) i = Step(i);
    reader_.TextEnd();
}

// The common characters here; the rarer ones in functions of their own,
// which keeps this loop's body small.
std::size_t TextReader::Step(std::size_t i) {
    const char c = text_[i];
    switch (KindOf(c)) {
        case CharKind::Blank: return SkipBlanks(i + 1);
        case CharKind::Comma: expression_ = false; reader_.Comma(); return i + 1;
        case CharKind::Newline: return LineBreak(i);
        case CharKind::Open: expression_ = false; reader_.Open(c); return i + 1;
        case CharKind::Close: expression_ = false; reader_.Close(c); return i + 1;
        case CharKind::OpenParen: return Group(i, i);
        case CharKind::Word: return AfterWord(Word(i));
        case CharKind::Ampersand:
            if (!IsOperatorAt(text_, i)) return AfterWord(Word(i));
            return Mark(i);
        default: return Mark(i);
    }
}

// The blanks and the comma that most often follow a word, taken here as
// the next steps would take them: the loop then turns once per token of
// a list rather than up to three times.
std::size_t TextReader::AfterWord(std::size_t i) {
    i = SkipBlanks(i);
    if (i >= text_.size() || text_[i] != ',') return i;
    expression_ = false;
    reader_.Comma();
    return SkipBlanks(i + 1);
}

std::size_t TextReader::SkipBlanks(std::size_t i) const {
    while (i < text_.size() && KindOf(text_[i]) == CharKind::Blank) ++i;
    return i;
}

// A mark: a comment, a template's %( ), an operator, or the end of a
// message's reading.
[[gnu::noinline]] std::size_t TextReader::Mark(std::size_t i) {
    const char c = text_[i];
    const char next = i + 1 < text_.size() ? text_[i + 1] : '\0';
    switch (KindOf(c)) {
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
        case CharKind::Ampersand: return Ampersand(i);
        default:
            if (c == '%' && next == '(') return Group(i, i + 1);
            break;
    }
    return Operator(i, i + 1);
}

// An operator at i after a byte or name makes it an operand: the
// expression stands for one byte. Any other mark ends the reading. The
// reading goes on at next.
std::size_t TextReader::Operator(std::size_t i, std::size_t next) {
    if (reader_.Active() && IsOperatorAt(text_, i) && reader_.LastTakesSlot()) {
        reader_.LastToSlot();
        expression_ = true;
        return next;
    }
    Break();
    return next;
}

// An & that is no &H mark: a character reference, or an operator.
std::size_t TextReader::Ampersand(std::size_t i) {
    char referenced = 0;
    const std::size_t length = CharacterReference(text_, i, referenced);
    if (length != 0) return Referenced(i, i + length, referenced);
    return Operator(i, i + 1);
}

// A character reference, from i to end, stands for its character: the
// separators as they are, & as an operator; any other ends the reading.
std::size_t TextReader::Referenced(std::size_t i, std::size_t end, char c) {
    expression_ = false;
    switch (KindOf(c)) {
        case CharKind::Blank: return end;
        case CharKind::Comma: reader_.Comma(); return end;
        case CharKind::Newline: reader_.Newline(); return end;
        case CharKind::Open: reader_.Open(c); return end;
        case CharKind::Close: reader_.Close(c); return end;
        default: break;
    }
    if (c == '&') return Operator(i, end);
    Break();
    return end;
}

// CR LF is one break. A list without F0 that would end wrong here is
// read on when it then ends whole and right.
[[gnu::noinline]] std::size_t TextReader::LineBreak(std::size_t i) {
    const std::size_t end = text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n' ? i + 2 : i + 1;
    expression_ = false;
    if (reader_.ListWouldEndWrong() && (!probes_ || ContinuesRight(end))) return end;
    reader_.Newline();
    return end;
}

bool TextReader::ContinuesRight(std::size_t from) { return ReadsOnRight(reader_, from, true); }

bool TextReader::ReadsWholeRight(const MessageReader& whole, std::size_t from) {
    return ReadsOnRight(whole, from, false);
}

bool TextReader::ReadsOnRight(const MessageReader& reader, std::size_t from, bool splits) {
    ProbeSink probe(reader.Offset());
    const std::size_t stop = std::min(text_.size(), from + kProbeLength);
    TextReader ahead(text_.substr(0, stop), reader, probe, splits);
    std::size_t j = from;
    while (j < stop && !probe.Done() && ahead.reader_.Active()) j = ahead.Step(j);
    if (!probe.Done() && ahead.reader_.Active() && stop == text_.size()) ahead.reader_.TextEnd();
    return probe.Right();
}

// Inside a message a comment is skipped; elsewhere its text is read
// like any other, after its mark.
std::size_t TextReader::LineComment(std::size_t i, std::size_t mark) {
    if (!reader_.Active()) {
        Break();
        return i + mark;
    }
    std::size_t end = i + mark;
    while (end < text_.size() && KindOf(text_[end]) != CharKind::Newline) ++end;
    return end;
}

std::size_t TextReader::BlockComment(std::size_t i) {
    if (!reader_.Active()) {
        Break();
        return i + 2;
    }
    const std::size_t end = text_.find("*/", i + 2);
    return end == std::string_view::npos ? text_.size() : end + 2;
}

// At ( or %(: a cast is skipped; a group holding a name stands for one
// byte where a name may stand; any other ( is a bracket between bytes.
[[gnu::noinline]] std::size_t TextReader::Group(std::size_t i, std::size_t paren) {
    if (i == paren) {
        const std::size_t cast = CastEnd(text_, i);
        if (cast != 0) return cast;
    }
    const std::size_t end = reader_.Active() ? NameGroupEnd(text_, paren) : 0;
    if (end != 0 && expression_) {
        expression_ = false;
        return end;
    }
    if (end != 0 && reader_.TakesSlot() && NameNeighbourAt(text_, end)) {
        Name(i, end);
        return end;
    }
    if (i != paren) Break();
    else reader_.OpenParen();
    return i + 1;
}

void TextReader::Name(std::size_t begin, std::size_t end) {
    ScannedToken name;
    name.Offset = begin;
    name.Length = end - begin;
    name.Slot = true;
    reader_.Feed(name);
}

// The word at i: most often one token, two hex digits bare or after 0x.
std::size_t TextReader::Word(std::size_t i) {
    const std::size_t n = text_.size();
    const bool zeroX = text_[i] == '0' && i + 1 < n && (text_[i + 1] == 'x' || text_[i + 1] == 'X');
    const std::size_t at = zeroX ? i + 2 : i;
    if (expression_ || at + 2 > n) return Words(i);
    ScannedToken token;
    const ByteNotation notation = zeroX ? ByteNotation::ZeroX : ByteNotation::Plain;
    if ((at + 2 < n && kWordGoesOn[static_cast<unsigned char>(text_[at + 2])]) ||
        !ReadHexPair(text_, at, notation, at + 2 - i, token)) {
        return Words(i);
    }
    const char a = text_[at];
    const char b = text_[at + 1];
    if (!zeroX && a <= '9' && b <= '9' && reader_.ReadsDecimal((a - '0') * 10 + (b - '0'))) {
        token.Value = (a - '0') * 10 + (b - '0');  // a decimal number of two digits
        token.Notation = ByteNotation::Decimal;
        reader_.Feed(token);
    } else {
        FeedWord(token, !zeroX);
    }
    return at + 2;
}

}  // namespace scan

int LineCounter::LineOf(std::size_t offset) {
    for (; counted_ < offset; ++counted_) {
        const char c = text_[counted_];
        const bool crlf = c == '\r' && counted_ + 1 < text_.size() && text_[counted_ + 1] == '\n';
        line_ += (c == '\n' || (c == '\r' && !crlf)) ? 1 : 0;
    }
    return line_;
}

void ScanMessages(std::string_view text, scan::MessageSink& sink) { scan::TextReader(text, sink).Run(); }

}  // namespace korvane
