#include "core/message_find.h"

#include <algorithm>

#include "core/message_scan.h"

namespace korvane {
namespace {

class FindSink final : public MessageSink {
public:
    FindSink(std::string_view text, FoundMessages& found) : lines_(text), found_(found) {}

    void Message(const ScannedMessage& m) override {
        FoundMessage f;
        f.Device = m.Device;
        f.Model = m.Model;
        f.Given = m.Given;
        f.Right = m.Right;
        f.NoStart = m.NoStart;
        f.NoEnd = m.NoEnd;
        f.ChecksumIndex = m.ChecksumIndex;
        f.Notation = m.Tokens.front().Notation;
        f.Tokens.reserve(m.Tokens.size());
        f.Body.reserve(m.ChecksumIndex - m.BodyBegin);
        for (std::size_t i = 0; i < m.Tokens.size(); ++i) {
            const ScannedToken& t = m.Tokens[i];
            f.Tokens.push_back({t.Offset, t.Length, t.Notation});
            if (t.Notation != f.Notation) f.Notation = ByteNotation::Mixed;
            if (i >= m.BodyBegin && i < m.ChecksumIndex) f.Body.push_back(static_cast<std::uint8_t>(t.Value));
        }
        f.LowerCase = LowerCaseLetters(m);
        found_.Messages.push_back(std::move(f));
    }

    void Unended(std::size_t offset) override {
        found_.Unended.push_back({offset, lines_.LineOf(offset)});
    }

private:
    LineCounter lines_;
    FoundMessages& found_;
};

}  // namespace

FoundMessages FindAllExclusiveMessages(std::string_view text) {
    FoundMessages found;
    // Room for a message every 32 characters (the length of one written
    // with single blanks), so that a long text's list is seldom moved
    // while it grows; capped at 64 Ki messages up front.
    found.Messages.reserve(std::min<std::size_t>(text.size() / 32, std::size_t{1} << 16));
    FindSink sink(text, found);
    ScanMessages(text, sink);
    return found;
}

std::vector<FoundMessage> FindExclusiveMessages(std::string_view text) {
    return FindAllExclusiveMessages(text).Messages;
}

}  // namespace korvane
