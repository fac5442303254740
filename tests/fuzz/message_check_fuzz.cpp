// Feeds arbitrary text to CheckExclusiveText and checks the verdict's own
// invariants: a filled verdict has a checksum that verifies, a wrong
// checksum is named with the right one, no verdict exceeds its limits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/message_check.h"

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
    // A message is at least 8 bytes, each at least two characters.
    Require(static_cast<std::size_t>(c.Count) * 16 <= size, "Count fits the text");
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MessageCheck c = korvane::CheckExclusiveText(text);
    Require((c.Kind == MessageCheckKind::NoText) == (size == 0), "no text exactly for an empty one");
    Require((c.Kind == MessageCheckKind::TooLong) == (size > korvane::kMaxMessageText), "too long exactly over 64 KiB");
    CheckCounts(c, size);
    switch (c.Kind) {
        case MessageCheckKind::NoText:
        case MessageCheckKind::TooLong:
        case MessageCheckKind::NoMessage: Require(c.Count == 0, "no messages counted"); break;
        case MessageCheckKind::Fillable:
        case MessageCheckKind::Unfillable: CheckOneMessage(c); break;
        case MessageCheckKind::Several: Require(c.Count >= 2, "several are two or more"); break;
    }
    return 0;
}
