// Feeds arbitrary text to the one reading, the check and the mend, and
// checks their invariants: a filled verdict has a checksum that verifies;
// the counts agree with what is kept, and nothing kept grows with the
// text; the messages are numbered in the text's order; a range's and a
// template's checksum is never counted wrong nor mended; a mend does one
// of two things to a message and nothing else: it replaces the digits of
// its checksum token with the right checksum in the token's notation, or
// inserts one token (with its separator) right after its last data byte;
// every other character stays. Where the check offers the mend (the
// mended text, read again, gives the same messages at the same characters,
// shifted by those added), the mended text holds the same messages, none
// with a checksum left to mend. The boxes' texts (the check's, and F1's for the
// fields it fills or for the text's first bytes typed into them) are UTF-8
// of a screen's length.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/hex_byte.h"
#include "core/message_check.h"
#include "core/message_mend.h"
#include "core/notation.h"
#include "ui/message_check_box.h"
#include "tests/fuzz/utf8.h"
#include "ui/parameter_box.h"

namespace {

using korvane::MessageCheck;
using korvane::MessageCheckKind;
using korvane::MessageReading;
using korvane::ReadMessage;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void CheckMessage(const ReadMessage& m, int number, int& line) {
    Require(m.Number == number, "messages numbered in the text's order");
    Require(m.Line >= line, "lines ascend");
    line = m.Line;
    Require(m.Kept >= 1 && m.Kept <= korvane::kKeptBytes && m.Kept <= m.Size, "kept bytes within the message");
    Require(m.Bytes[0] == 0xF0 && m.Right >= 0 && m.Right <= 0x7F, "F0 first, a 7-bit checksum");
    Require(!(m.Range && m.HasChecksum), "a range holds no checksum of its own");
    Require(!(m.Template && m.Wrong()) && !(m.Range && m.Wrong()), "a template or range is never wrong");
    Require(m.NoStart || !m.NoEnd, "only a list without F0 may lack F7");
}

void CheckReading(const MessageReading& r, std::size_t size) {
    Require(r.WrongCount() >= 0 && r.WrongCount() <= r.Checked && r.Checked <= r.Count, "wrong <= checked <= count");
    Require(r.DataSets <= r.Count && r.Ranges <= r.Count && r.Templates <= r.Count, "kinds within count");
    // A message takes at least 8 characters of its own (F0 and three bytes
    // written together, F7).
    Require(static_cast<std::size_t>(r.Count) * 8 <= size + 8, "Count fits the text");
    const std::size_t kept = r.Count < static_cast<int>(korvane::kKeptMessages) ? static_cast<std::size_t>(r.Count)
                                                                                : korvane::kKeptMessages;
    Require(r.Messages.size() == kept, "the first messages kept, no more");
    int line = 1;
    for (std::size_t i = 0; i < r.Messages.size(); ++i) CheckMessage(r.Messages[i], static_cast<int>(i) + 1, line);
    std::size_t after = 0;
    int number = 0;
    for (const korvane::ChecksumMend& m : r.Mends) {
        Require(m.Offset >= after && m.Offset + m.Length <= size && (m.Length > 0) != m.Insert, "mends inside the text, in order");
        Require(m.Number > number && m.Number <= r.Count && (m.Insert || m.Given != m.Right) && m.Right <= 0x7F, "mends numbered");
        after = m.Offset + m.Length;
        number = m.Number;
    }
    Require(static_cast<int>(r.UnendedLines.size()) <= r.UnendedCount, "begun lines within the count");
}

void CheckVerdict(const MessageCheck& c) {
    const MessageReading& r = c.Reading;
    switch (c.Kind) {
        case MessageCheckKind::NoText:
        case MessageCheckKind::TooLong:
        case MessageCheckKind::NoMessage: Require(r.Count == 0 && r.UnendedCount == 0, "nothing read"); break;
        case MessageCheckKind::Unended: Require(r.Count == 0 && r.UnendedCount > 0, "begun only"); break;
        case MessageCheckKind::Fillable: {
            Require(r.DataSets == 1 && c.Unfits == 0, "one data set the fields hold");
            const korvane::CheckSumResult sum = korvane::CalcCheckSum(c.Fields);
            Require(sum.Success && sum.Text == korvane::FormatHexByte(c.Subject()->Right), "fields give the right sum");
            break;
        }
        case MessageCheckKind::Unfillable: Require(r.Count == 1 && c.Unfits != 0, "one message, unfit"); break;
        case MessageCheckKind::Several: Require(r.Count >= 2, "several are two or more"); break;
    }
}

// The value of the digits a replaced checksum token holds in the text.
int TokenValue(std::string_view digits, bool decimal) {
    int v = 0;
    for (const char c : digits) v = decimal ? v * 10 + (c - '0') : v * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    return v;
}

// What one mend writes: the right checksum's digits where the wrong ones
// stood; or, inserted right after the last data token, the separator that
// stood before that token (no more characters than it) and one token in
// its notation, ending in the right digits.
void CheckMendCharacters(std::string_view text, const korvane::ChecksumMend& fix, const std::string& written) {
    const std::string digits = fix.Decimal ? std::to_string(fix.Right) : korvane::FormatHexByte(fix.Right, fix.Lower);
    const std::size_t suffix = fix.Insert && fix.Notation == korvane::ByteNotation::SuffixH ? 1 : 0;
    const std::size_t end = written.size() - std::min(written.size(), suffix);
    Require(end >= digits.size() && written.compare(end - digits.size(), digits.size(), digits) == 0,
            "a mend writes the right checksum's digits");
    if (fix.Escape) {
        // A bytes literal's byte: \xnn in place of the whole token, or after the last one.
        Require(written == "\\x" + digits && fix.Lower, "a bytes literal's checksum is \\xnn in lower case");
        Require(!fix.Insert || fix.Length == 0, "an insertion writes over nothing");
        return;
    }
    if (!fix.Insert) {
        Require(written == digits && TokenValue(text.substr(fix.Offset, fix.Length), fix.Decimal) == fix.Given,
                "a replacement writes over the wrong checksum's digits alone");
        return;
    }
    Require(fix.Length == 0 && fix.TokenLength > 0 && fix.Offset >= fix.TokenLength + fix.SeparatorLength,
            "an insertion follows the last data token");
    const std::size_t mark = fix.Decimal ? 0 : korvane::MarkLength(fix.Notation);
    Require(written.size() <= fix.SeparatorLength + mark + digits.size() + suffix, "one token and its separator");
}

// The text outside the mends is the same, and reads the same where the
// check offers the mend.
void CheckMend(std::string_view text, const MessageCheck& c) {
    const MessageReading& r = c.Reading;
    const std::string mended = korvane::MendExclusiveText(text, r);
    std::size_t t = 0;
    std::size_t m = 0;
    for (const korvane::ChecksumMend& fix : r.Mends) {
        const std::size_t kept = fix.Offset - t;
        Require(mended.compare(m, kept, text.substr(t, kept)) == 0, "mending keeps the text between checksums");
        const std::string written = korvane::MendedCharacters(text, fix);
        CheckMendCharacters(text, fix, written);
        Require(mended.compare(m + kept, written.size(), written) == 0, "the mend writes its characters");
        m += kept + written.size();
        t = fix.Offset + fix.Length;
    }
    Require(mended.compare(m, std::string::npos, text.substr(t)) == 0, "mending keeps the text after the last");
    if (r.Mends.empty() || !korvane::MendReadsTheSame(text, r)) return;
    const MessageReading again = korvane::ReadExclusiveText(mended);
    Require(again.Count == r.Count && again.Mends.empty(), "the same messages, none left to mend");
    Require(again.WrongCount() + again.Missing <= r.WrongCount() + r.Missing, "no checksum newly wrong or missing");
    Require(again.Ranges == r.Ranges && again.Templates == r.Templates, "ranges and templates as they were");
    for (std::size_t i = 0; i < r.Messages.size(); ++i) {
        Require(again.Messages[i].Kind == r.Messages[i].Kind && again.Messages[i].BodySize == r.Messages[i].BodySize &&
                    again.Messages[i].Right == r.Messages[i].Right,
                "each message as it was");
    }
}

void CheckBoxText(const std::string& box, const char* what) {
    Require(!box.empty() && IsUtf8(box), what);
    std::size_t lines = 1;
    for (std::size_t at = box.find("\r\n"); at != std::string::npos; at = box.find("\r\n", at + 2)) ++lines;
    Require(lines <= 60, "a box of at most 60 lines");
}

void CheckBoxes(std::string_view text, const MessageCheck& c) {
    if (korvane::MessageCheckShowsBox(c)) CheckBoxText(korvane::MessageCheckText(c), "the check's box is UTF-8");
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
    CheckVerdict(c);
    CheckBoxes(text, c);
    if (c.Kind == MessageCheckKind::NoText || c.Kind == MessageCheckKind::TooLong) return 0;
    CheckReading(c.Reading, size);
    CheckMend(text, c);
    return 0;
}
