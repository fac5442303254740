// Feeds arbitrary text to the one reading, the check and the mend, and
// checks their invariants: a filled verdict has a checksum that verifies;
// the counts agree with what is kept, and nothing kept grows with the
// text; the messages are numbered in the text's order; a range's and a
// template's checksum is never counted wrong nor mended; mending changes
// only the wrong checksums' digits, and the mended text holds the same
// messages, none wrong. The boxes' texts (the check's, and F1's for the
// fields it fills or for the text's first bytes typed into them) are UTF-8
// of a screen's length.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/hex_byte.h"
#include "core/message_check.h"
#include "core/message_mend.h"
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
        Require(m.Offset >= after && m.Offset + m.Length <= size && m.Length > 0, "mends inside the text, in order");
        Require(m.Number > number && m.Number <= r.Count && m.Given != m.Right && m.Right <= 0x7F, "mends numbered");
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
            Require(r.DataSets == 1 && c.Unfit == 0, "one data set the fields hold");
            const korvane::CheckSumResult sum = korvane::CalcCheckSum(c.Fields);
            Require(sum.Success && sum.Text == korvane::FormatHexByte(c.Subject()->Right), "fields give the right sum");
            break;
        }
        case MessageCheckKind::Unfillable: Require(r.Count == 1 && c.Unfit != 0, "one message, unfit"); break;
        case MessageCheckKind::Several: Require(r.Count >= 2, "several are two or more"); break;
    }
}

// The text outside the mended digits is the same, and reads the same.
void CheckMend(std::string_view text, const MessageReading& r) {
    const std::string mended = korvane::MendExclusiveText(text, r);
    std::size_t t = 0;
    std::size_t m = 0;
    for (const korvane::ChecksumMend& fix : r.Mends) {
        const std::size_t kept = fix.Offset - t;
        Require(mended.compare(m, kept, text.substr(t, kept)) == 0, "mending keeps the text between checksums");
        m += kept + (fix.Decimal ? std::to_string(fix.Right).size() : fix.Escape ? 4 : 2);
        t = fix.Offset + fix.Length;
    }
    Require(mended.compare(m, std::string::npos, text.substr(t)) == 0, "mending keeps the text after the last");
    if (r.Mends.empty()) return;
    const MessageReading again = korvane::ReadExclusiveText(mended);
    Require(again.Count == r.Count && again.WrongCount() == 0, "the same messages, none wrong");
    Require(again.Ranges == r.Ranges && again.Templates == r.Templates, "ranges and templates as they were");
    for (std::size_t i = 0; i < r.Messages.size(); ++i) {
        Require(again.Messages[i].Kind == r.Messages[i].Kind && again.Messages[i].BodySize == r.Messages[i].BodySize,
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
    CheckMend(text, c.Reading);
    return 0;
}
