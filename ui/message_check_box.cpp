#include "ui/message_check_box.h"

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

std::string Several(const MessageCheck& c) {
    std::string text = "データセット・メッセージが " + Count(c.Count) + "あります。" + kBreak +
                       "チェックサムが正しいもの: " + Count(c.Count - c.WrongCount);
    if (c.WrongCount == 0) return text;
    text += kBreak + ("チェックサムが間違っているもの: " + Count(c.WrongCount));
    for (int i = 0; i < c.Listed; ++i) {
        const WrongChecksum& w = c.Wrong[static_cast<std::size_t>(i)];
        text += kBreak + ("・" + std::to_string(w.Number) + " 番目: " + FormatHexByte(w.Given) + " → 正しくは " +
                          FormatHexByte(w.Right));
    }
    if (c.WrongCount > c.Listed) text += kBreak + ("ほか " + Count(c.WrongCount - c.Listed));
    return text;
}

}  // namespace

std::string MessageCheckText(const MessageCheck& c) {
    switch (c.Kind) {
        case MessageCheckKind::NoText: return "クリップボードにテキストがありません。";
        case MessageCheckKind::TooLong: return "クリップボードのテキストが長すぎます (64 KiB まで)。";
        case MessageCheckKind::NoMessage:
            return std::string("クリップボードに GS のデータセット・メッセージがありません。") + kBreak +
                   "(F0 41 <デバイス> <モデル> 12 <アドレスとデータ> <チェックサム> F7)";
        case MessageCheckKind::Fillable: return WrongFillable(c);
        case MessageCheckKind::Unfillable: return Unfillable(c);
        case MessageCheckKind::Several: return Several(c);
    }
    return {};
}

bool MessageCheckWarns(const MessageCheck& c) {
    const bool found = c.Kind == MessageCheckKind::Unfillable || c.Kind == MessageCheckKind::Several ||
                       c.Kind == MessageCheckKind::Fillable;
    return !found || c.WrongCount > 0;
}

}  // namespace korvane
