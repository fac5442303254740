// Feeds arbitrary text to the message check, the finder and the mend, and
// checks their invariants: a filled verdict has a checksum that verifies,
// a wrong checksum is named with the right one, no verdict exceeds its
// limits; every token found lies inside the text, in order; the verdict
// counts what the finder finds; mending changes only the wrong checksum
// tokens, and the mended text holds the same messages, none wrong.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_set.h"
#include "core/message_check.h"
#include "core/message_find.h"
#include "core/message_mend.h"

namespace {

using korvane::MessageCheck;
using korvane::MessageCheckKind;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void CheckCounts(const MessageCheck& c, std::size_t size) {
    Require(c.Count >= 0 && c.WrongCount >= 0 && c.WrongCount <= c.Count, "0 <= WrongCount <= Count");
    // A message takes at least 12 characters of its own: six tokens of two
    // hex digits without F0 and F7 (410000120000), or the decimal ones
    // with their separators (0x41 0 0 18 0 0).
    Require(static_cast<std::size_t>(c.Count) * 12 <= size, "Count fits the text");
    const int listed = c.WrongCount < korvane::kListedWrong ? c.WrongCount : korvane::kListedWrong;
    Require(c.Listed == listed, "Listed is min(WrongCount, 10)");
    int previous = 0;
    for (int i = 0; i < c.Listed; ++i) {
        const korvane::WrongChecksum& w = c.Wrong[static_cast<std::size_t>(i)];
        Require(w.Number > previous && w.Number <= c.Count, "wrong ones numbered in order within Count");
        Require(w.Right >= 0 && w.Right <= 0x7F && w.Given >= 0 && w.Given <= 0xFF, "checksum ranges");
        Require(w.Given != w.Right, "a wrong checksum names another, right one");
        previous = w.Number;
    }
}

void CheckOneMessage(const MessageCheck& c) {
    Require(c.Count == 1, "one message");
    Require(c.WrongCount == (c.Given != c.Right ? 1 : 0), "the one message's checksum counted");
    Require(c.Right >= 0 && c.Right <= 0x7F && c.Device <= 0x7F && c.Model <= 0x7F, "7-bit header and checksum");
    const bool fits = c.Device == 0x10 && c.Model == 0x42 && c.BodyLength >= 4 && c.BodyLength <= 7;
    Require((c.Unfit == 0) == fits, "Unfit says whether the fields can hold it");
    Require((c.Kind == MessageCheckKind::Fillable) == fits, "fillable exactly when it fits");
    if (!fits) return;
    const korvane::CheckSumResult sum = korvane::CalcCheckSum(c.Fields);
    Require(sum.Success && sum.Text == korvane::FormatHexByte(c.Right), "filled fields give the right checksum");
    for (int i = 0; i < 7; ++i) {
        const bool used = i < c.BodyLength;
        Require(c.Fields[static_cast<std::size_t>(i)].size() == (used ? 2u : 0u), "fields: the body, then empty");
    }
}

void CheckFound(const korvane::FoundMessage& m, std::size_t& after, std::size_t size) {
    Require(!m.Tokens.empty() && m.ChecksumIndex < m.Tokens.size(), "the checksum is one of the tokens");
    for (const korvane::ByteToken& t : m.Tokens) {
        Require(t.Length > 0 && t.Offset >= after && t.Offset + t.Length <= size, "tokens inside the text, in order");
        after = t.Offset + t.Length;
    }
    Require(!m.Body.empty() && m.Device <= 0x7F && m.Model <= 0x7F, "a body, 7-bit header bytes");
    int sum = 0;
    for (std::uint8_t b : m.Body) {
        Require(b <= 0x7F, "7-bit body bytes");
        sum += b;
    }
    Require(m.Right == korvane::RolandChecksum(sum) && m.Given >= 0 && m.Given <= 0xFF, "the right checksum");
    Require(m.NoStart || !m.NoEnd, "only a list without F0 may lack F7");
}

// The text outside the wrong checksum tokens is the same in both.
void CheckMend(std::string_view text, const std::vector<korvane::FoundMessage>& found, std::string_view mended) {
    std::size_t t = 0;
    std::size_t m = 0;
    bool wrong = false;
    for (const korvane::FoundMessage& f : found) {
        if (f.Given == f.Right) continue;
        wrong = true;
        const korvane::ByteToken& token = f.Tokens[f.ChecksumIndex];
        const std::size_t kept = token.Offset - t;
        Require(mended.substr(m, kept) == text.substr(t, kept), "mending keeps the text between checksums");
        m += kept;
        const std::size_t length = token.Notation == korvane::ByteNotation::Decimal
                                       ? std::to_string(f.Right).size()
                                       : token.Length;
        Require(m + length <= mended.size(), "the mended token fits");
        m += length;
        t = token.Offset + token.Length;
    }
    Require(mended.substr(m) == text.substr(t), "mending keeps the text after the last checksum");
    if (!wrong) Require(mended == text, "a text with no wrong checksum comes back unchanged");
    const std::vector<korvane::FoundMessage> again = korvane::FindExclusiveMessages(mended);
    Require(again.size() == found.size(), "the mended text holds as many messages");
    for (std::size_t i = 0; i < again.size(); ++i) {
        Require(again[i].Body == found[i].Body && again[i].Device == found[i].Device, "the same messages");
        Require(again[i].Given == again[i].Right, "no wrong checksum after mending");
    }
}

void CheckFinder(std::string_view text, const MessageCheck& c) {
    const korvane::FoundMessages all = korvane::FindAllExclusiveMessages(text);
    std::size_t after = 0;
    int wrong = 0;
    for (const korvane::FoundMessage& m : all.Messages) {
        CheckFound(m, after, text.size());
        wrong += m.Given != m.Right ? 1 : 0;
    }
    std::size_t previous = 0;
    for (const korvane::UnendedMessage& u : all.Unended) {
        Require(u.Offset < text.size() && u.Offset >= previous && u.Line >= 1, "begun messages inside, in order");
        previous = u.Offset + 1;
    }
    if (c.Kind != MessageCheckKind::TooLong && c.Kind != MessageCheckKind::NoText) {
        Require(c.Count == static_cast<int>(all.Messages.size()) && c.WrongCount == wrong, "the check counts them");
        Require(c.UnendedCount == static_cast<int>(all.Unended.size()), "the check counts the begun ones");
        Require((c.Kind == MessageCheckKind::Unended) == (c.Count == 0 && c.UnendedCount > 0), "begun only");
    }
    CheckMend(text, all.Messages, korvane::MendExclusiveText(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MessageCheck c = korvane::CheckExclusiveText(text);
    Require((c.Kind == MessageCheckKind::NoText) == (size == 0), "no text exactly for an empty one");
    Require((c.Kind == MessageCheckKind::TooLong) == (size > korvane::kMaxMessageText), "too long exactly over 2 MiB");
    CheckCounts(c, size);
    switch (c.Kind) {
        case MessageCheckKind::NoText:
        case MessageCheckKind::TooLong:
        case MessageCheckKind::NoMessage:
        case MessageCheckKind::Unended: Require(c.Count == 0, "no messages counted"); break;
        case MessageCheckKind::Fillable:
        case MessageCheckKind::Unfillable: CheckOneMessage(c); break;
        case MessageCheckKind::Several: Require(c.Count >= 2, "several are two or more"); break;
    }
    CheckFinder(text, c);
    return 0;
}
