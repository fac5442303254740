#include "ui/message_check_box.h"

#include <algorithm>

#include "core/gs_text.h"

namespace korvane {
namespace {

constexpr char kBreak[] = "\r\n";

std::string Count(int n) { return std::to_string(n) + " 個"; }

// The checksum line of one message.
std::string ChecksumLine(int given, int right) {
    if (given == right) return "チェックサム " + FormatHexByte(right) + " は正しいです。";
    return "チェックサム " + FormatHexByte(given) + " は間違いです。正しくは " + FormatHexByte(right) + " です。";
}

std::string WrongFillable(const MessageCheck& c) {
    return ChecksumLine(c.Given, c.Right) + kBreak + kBreak +
           "バイトを欄に入れて GO を実行しました。Sum は正しいチェックサムです。";
}

std::string Unfillable(const MessageCheck& c) {
    std::string text = "このメッセージは欄に入りません。";
    if (c.Unfit & kUnfitDevice) {
        text += kBreak + ("・デバイスIDが 10 ではありません (" + FormatHexByte(c.Device) + ")。");
    }
    if (c.Unfit & kUnfitModel) {
        text += kBreak + ("・モデルIDが 42 ではありません (" + FormatHexByte(c.Model) + ")。");
    }
    if (c.Unfit & kUnfitLength) {
        text += kBreak + ("・アドレス3バイトとデータ1～4バイトではありません (合わせて " +
                          std::to_string(c.BodyLength) + " バイト)。");
    }
    return text + kBreak + kBreak + ChecksumLine(c.Given, c.Right);
}

// How the one message stood, when it stood without F0.
std::string Frame(const MessageCheck& c) {
    if (!c.NoStart) return {};
    return std::string(c.NoEnd ? "F0 と F7 のないリストをメッセージとして読みました。" : "F0 のないリストをメッセージとして読みました。") +
           kBreak + kBreak;
}

// The begun messages without F7, by the line they start on.
std::string Unended(const MessageCheck& c) {
    if (c.UnendedCount == 1) return std::to_string(c.UnendedLines[0]) + " 行目で始まるメッセージに F7 がありません。";
    std::string text = "F7 がありません: " + Count(c.UnendedCount);
    for (int i = 0; i < c.UnendedListed; ++i) {
        text += kBreak + ("・" + std::to_string(c.UnendedLines[static_cast<std::size_t>(i)]) + " 行目で始まるもの");
    }
    if (c.UnendedCount > c.UnendedListed) text += kBreak + ("ほか " + Count(c.UnendedCount - c.UnendedListed));
    return text;
}

// What the one message does, by the address map.
std::string Naming(std::span<const FoundMessage> messages) {
    if (messages.empty()) return {};
    const FoundMessage& m = messages.front();
    return kBreak + std::string(kBreak) + GsNamingText(m.Device, m.Model, m.Body);
}

// A line for each of the first messages, then the wrong ones after them.
std::string Several(const MessageCheck& c, std::span<const FoundMessage> messages) {
    std::string text = "データセット・メッセージが " + Count(c.Count) + "あります。" + kBreak +
                       "チェックサムが正しいもの: " + Count(c.Count - c.WrongCount);
    if (c.WrongCount > 0) text += kBreak + ("チェックサムが間違っているもの: " + Count(c.WrongCount));
    const std::size_t named = std::min(messages.size(), static_cast<std::size_t>(kNamedMessages));
    for (std::size_t i = 0; i < named; ++i) {
        const FoundMessage& m = messages[i];
        text += kBreak + ("・" + std::to_string(i + 1) + " 番目: " +
                          GsMessageLine(m.Device, m.Model, m.Body, m.Given, m.Right));
    }
    if (static_cast<int>(named) >= c.Count) return text;
    text += kBreak + ("ほか " + Count(c.Count - static_cast<int>(named)));
    // The wrong checksums among those not named, the first few of them.
    int listed = 0;
    for (std::size_t i = named; i < messages.size() && listed < kListedWrong; ++i) {
        const FoundMessage& m = messages[i];
        if (m.Given == m.Right) continue;
        ++listed;
        text += kBreak + ("・" + std::to_string(i + 1) + " 番目: " + FormatHexByte(m.Given) + " → 正しくは " +
                          FormatHexByte(m.Right));
    }
    return text;
}

// The text of the verdict, before what is said of the begun messages.
std::string Verdict(const MessageCheck& c, std::span<const FoundMessage> messages) {
    switch (c.Kind) {
        case MessageCheckKind::NoText: return "クリップボードにテキストがありません。";
        case MessageCheckKind::TooLong: return "クリップボードのテキストが長すぎます (2 MiB まで)。";
        case MessageCheckKind::NoMessage:
            return std::string("クリップボードに GS のデータセット・メッセージがありません。") + kBreak +
                   "(F0 41 <デバイス> <モデル> 12 <アドレスとデータ> <チェックサム> F7)";
        case MessageCheckKind::Unended: return {};
        case MessageCheckKind::Fillable: return Frame(c) + WrongFillable(c) + Naming(messages);
        case MessageCheckKind::Unfillable: return Frame(c) + Unfillable(c) + Naming(messages);
        case MessageCheckKind::Several: {
            std::string text = Several(c, messages);
            if (c.Unframed > 0) text += kBreak + ("F0 のないリストから読んだもの: " + Count(c.Unframed));
            return text;
        }
    }
    return {};
}

}  // namespace

bool MessageCheckShowsBox(const MessageCheck& c) {
    return c.Kind != MessageCheckKind::Fillable || c.WrongCount > 0 || c.UnendedCount > 0;
}

std::string MessageCheckText(const MessageCheck& c, std::span<const FoundMessage> messages) {
    std::string text = Verdict(c, messages);
    if (c.UnendedCount > 0) text += (text.empty() ? "" : std::string(kBreak) + kBreak) + Unended(c);
    if (MessageCheckAsksToMend(c)) text += std::string(kBreak) + kBreak + "修正したテキストをクリップボードに入れますか?";
    return text;
}

bool MessageCheckWarns(const MessageCheck& c) {
    const bool found = c.Kind == MessageCheckKind::Unfillable || c.Kind == MessageCheckKind::Several ||
                       c.Kind == MessageCheckKind::Fillable;
    return !found || c.WrongCount > 0 || c.UnendedCount > 0;
}

bool MessageCheckAsksToMend(const MessageCheck& c) { return c.WrongCount > 0; }

}  // namespace korvane
