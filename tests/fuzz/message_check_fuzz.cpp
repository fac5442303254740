// Feeds arbitrary text to the message check, the finder and the mend, and
// checks their invariants: a filled verdict has a checksum that verifies,
// a wrong checksum is named with the right one, no verdict exceeds its
// limits; every token found lies inside the text, in order; the verdict
// counts what the finder finds; mending changes only the wrong checksum
// tokens, and the mended text holds the same messages, none wrong. The
// boxes' texts (the check's, and F1's for the fields it fills or for the
// text's first bytes typed into them) are UTF-8 of a screen's length.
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
#include "ui/message_check_box.h"
#include "ui/parameter_box.h"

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

// Strict UTF-8: no stray, overlong or surrogate sequence.
bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        unsigned cp = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = cp << 6 | (c & 0x3F);
        }
        if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
            return false;
        }
        i += n;
    }
    return true;
}

// A box text: UTF-8, and not longer than a screen can show.
void CheckBoxText(const std::string& box, const char* what) {
    Require(!box.empty() && IsUtf8(box), what);
    std::size_t lines = 1;
    for (std::size_t at = box.find("\r\n"); at != std::string::npos; at = box.find("\r\n", at + 2)) ++lines;
    Require(lines <= 60, "a box of at most 60 lines");
}

void CheckBoxes(std::string_view text, const MessageCheck& c) {
    const std::vector<korvane::FoundMessage> messages =
        c.Kind == MessageCheckKind::TooLong ? std::vector<korvane::FoundMessage>{} : korvane::FindExclusiveMessages(text);
    if (korvane::MessageCheckShowsBox(c)) CheckBoxText(korvane::MessageCheckText(c, messages), "the check's box is UTF-8");
    if (c.Kind == MessageCheckKind::Fillable) CheckBoxText(korvane::ParameterText(c.Fields), "F1's box is UTF-8");
    // Whatever two characters a field holds (the first 14 bytes, as UTF-8
    // or not), F1 says something of them.
    korvane::ByteFields typed;
    for (std::size_t i = 0; i < typed.size() && 2 * i < text.size(); ++i) typed[i] = std::string(text.substr(2 * i, 2));
    Require(!korvane::ParameterText(typed).empty(), "F1's box says something of any fields");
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
    CheckBoxes(text, c);
    return 0;
}
