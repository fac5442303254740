#include "ui/message_check_box.h"

#include <algorithm>

#include "core/hex_byte.h"
#include "core/data_set.h"
#include "ui/gs_text.h"
#include "ui/message_line.h"
#include "ui/text.h"

namespace korvane {
namespace {

constexpr int kListedWrong = 10;  // wrong checksums listed after the named messages
const std::string kOrder = "チェックサムは正しくても、バイトの順序の違いはチェックサムでは分かりません。表と合わない所があります:";

std::string Count(int n) { return std::to_string(n) + " 個"; }

std::string Paragraphs(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        if (!text.empty()) text += std::string(kBreak) + kBreak;
        text += p;
    }
    return text;
}

// How the one message stood, when it stood without F0 or with a length.
std::string Frame(const ReadMessage& m) {
    if (!m.NoStart) return LengthSentence(m);
    return m.NoEnd ? "F0 と F7 のないリストをメッセージとして読みました。" : "F0 のないリストをメッセージとして読みました。";
}

std::string Naming(const ReadMessage& m) { return GsNamingText(m.Device, m.Model, m.Body(), m.BodySize); }

std::string Filled(const ReadMessage& m) {
    const std::string filled = m.Range ? "バイトを欄に入れて GO を実行しました。Sum はプログラムが付けるチェックサムです。"
                                       : "バイトを欄に入れて GO を実行しました。Sum は正しいチェックサムです。";
    const std::string warnings = MessageWarnings(m);
    return ChecksumSentence(m) + (warnings.empty() ? "" : kBreak + warnings) + kBreak + kBreak + filled;
}

std::string Unfillable(const MessageCheck& c) {
    const ReadMessage& m = *c.Subject();
    if (c.UnfitBy(Unfit::Kind) || c.UnfitBy(Unfit::Template)) return Paragraphs({Frame(m), MessageKindText(m)});
    if (c.UnfitBy(Unfit::Unsure)) return Paragraphs({Frame(m), m.ModelSize == 1 ? Naming(m) : "", ChecksumSentence(m)});
    std::string text = "このメッセージは欄に入りません。";
    if (c.UnfitBy(Unfit::Device)) text += kBreak + ("・" + DeviceSentence(m.Device));
    if (c.UnfitBy(Unfit::Model)) {
        text += kBreak + ("・モデルIDが 42 ではありません (" + ModelText(m) + ")。");
    }
    if (c.UnfitBy(Unfit::Length)) {
        text += kBreak + ("・アドレス 3 バイトとデータ 1～4 バイトではありません (合わせて " + std::to_string(m.BodySize) + " バイト)。");
    }
    const std::string warnings = MessageWarnings(m);
    // The device is said once: the naming is the GS map's for device 10.
    const int device = c.UnfitBy(Unfit::Device) ? kGsDevice : m.Device;
    return Paragraphs({Frame(m), text, ChecksumSentence(m) + (warnings.empty() ? "" : kBreak + warnings),
                       m.ModelSize == 1 ? GsNamingText(device, m.Model, m.Body(), m.BodySize) : ""});
}

// The begun messages without F7, by the line they start on.
std::string Unended(const MessageReading& r) {
    if (r.UnendedCount == 0) return {};
    if (r.UnendedCount == 1) return std::to_string(r.UnendedLines[0]) + " 行目で始まるメッセージに F7 がありません。";
    std::string text = "F7 がありません: " + Count(r.UnendedCount);
    for (int line : r.UnendedLines) text += kBreak + ("・" + std::to_string(line) + " 行目で始まるもの");
    const int listed = static_cast<int>(r.UnendedLines.size());
    if (r.UnendedCount > listed) text += kBreak + ("ほか " + Count(r.UnendedCount - listed));
    return text;
}

// The counts of a text of several messages.
std::string Counts(const MessageReading& r) {
    std::string text = "システム・エクスクルーシブ・メッセージが " + Count(r.Count) + "あります";
    text += r.DataSets == r.Count ? " (すべて Roland のデータ・セット)。" : " (Roland のデータ・セット " + Count(r.DataSets) + ")。";
    if (r.Checked > 0) text += kBreak + ("チェックサムが正しいもの: " + Count(r.Checked - r.WrongCount()));
    if (r.WrongCount() > 0) text += kBreak + ("チェックサムが間違っているもの: " + Count(r.WrongCount()));
    if (r.Missing > 0) text += kBreak + ("チェックサムがないもの: " + Count(r.Missing));
    if (r.Ranges > 0) text += kBreak + ("チェックサムをプログラムが付けるもの: " + Count(r.Ranges));
    if (r.Templates > 0) text += kBreak + ("テンプレート: " + Count(r.Templates));
    if (r.Warned > 0) text += kBreak + ("注意のあるもの: " + Count(r.Warned));
    return text;
}

// A line for each of the first messages, then the wrong ones after them.
std::string Several(const MessageReading& r) {
    std::string text = Counts(r);
    const std::size_t named = std::min(r.Messages.size(), static_cast<std::size_t>(kNamedMessages));
    for (std::size_t i = 0; i < named; ++i) {
        const ReadMessage& m = r.Messages[i];
        text += kBreak + ("・" + std::to_string(m.Number) + " 番目: " + MessageLine(m));
    }
    if (static_cast<int>(named) < r.Count) {
        text += kBreak + ("ほか " + Count(r.Count - static_cast<int>(named)));
        int listed = 0;
        for (const ChecksumMend& w : r.Mends) {
            if (w.Number <= static_cast<int>(named)) continue;
            if (++listed > kListedWrong) break;
            const std::string verdict = w.Insert ? "チェックサムがありません (" + FormatHexByte(w.Right) + ")。"
                                                 : FormatHexByte(w.Given) + " → 正しくは " + FormatHexByte(w.Right);
            text += kBreak + ("・" + std::to_string(w.Number) + " 番目: " + verdict);
        }
    }
    if (r.Unframed > 0) text += kBreak + ("F0 のないリストから読んだもの: " + Count(r.Unframed));
    return text;
}

std::string Verdict(const MessageCheck& c) {
    const MessageReading& r = c.Reading;
    switch (c.Kind) {
        case MessageCheckKind::NoText: return "クリップボードにテキストがありません。";
        case MessageCheckKind::TooLong: return "クリップボードのテキストが長すぎます (2 MiB まで)。";
        case MessageCheckKind::NoMessage:
            return std::string("クリップボードにシステム・エクスクルーシブ・メッセージがありません。") + kBreak +
                   "(F0 41 <デバイス> <モデル> 12 <アドレスとデータ> <チェックサム> F7 など)";
        case MessageCheckKind::Unended: return {};
        case MessageCheckKind::Fillable: {
            const ReadMessage& m = r.DataSet;
            const std::string named = GsNamingText(c.Naming, m.Device, m.Model, m.Body());
            // Bytes in the wrong order add up the same: the map may see what the checksum cannot.
            const std::string naming = c.MapWarns && !m.Wrong() ? kOrder + (kBreak + named) : named;
            if (r.Count > 1) return Paragraphs({Several(r), Filled(m), c.MapWarns ? naming : ""});
            return Paragraphs({Frame(m), Filled(m), naming});
        }
        case MessageCheckKind::Unfillable: return Unfillable(c);
        case MessageCheckKind::Several: return Several(r);
    }
    return {};
}

// What was left as it was, and what to do, where the check filled nothing.
std::string NextStep(const MessageCheck& c) {
    const std::string kept = "欄は変えていません。";
    switch (c.Kind) {
        case MessageCheckKind::NoText:
            return kept + "メッセージのテキストをコピーしてから、もう一度 Ctrl+Shift+V を押してください。";
        case MessageCheckKind::TooLong: return kept + "メッセージの所だけをコピーしてください。";
        case MessageCheckKind::NoMessage: return kept + "F0 から F7 までのメッセージをコピーしてください。";
        case MessageCheckKind::Unended: return kept + "メッセージの終わりに F7 があるか確かめてください。";
        case MessageCheckKind::Unfillable:
        case MessageCheckKind::Several: return kept;
        case MessageCheckKind::Fillable: return {};
    }
    return {};
}

}  // namespace

bool MessageCheckShowsBox(const MessageCheck& c) {
    const MessageReading& r = c.Reading;
    return c.Kind != MessageCheckKind::Fillable || r.Count > 1 || r.WrongCount() > 0 || r.Missing > 0 ||
           r.UnendedCount > 0 || r.Warned > 0 || c.MapWarns || r.DataSet.LengthBytes != 0;
}

std::string MessageCheckText(const MessageCheck& c, bool offerMend) {
    std::string text = Paragraphs({Verdict(c), Unended(c.Reading), NextStep(c)});
    if (offerMend && MessageCheckAsksToMend(c)) text += std::string(kBreak) + kBreak + "修正したテキストをクリップボードに入れますか？";
    if (!c.Reading.Mends.empty() && !c.MendSafe) {
        text += std::string(kBreak) + kBreak + kMendUnsafeText;
    }
    return text;
}

bool MessageCheckWarns(const MessageCheck& c) {
    const bool found = c.Kind == MessageCheckKind::Unfillable || c.Kind == MessageCheckKind::Several ||
                       c.Kind == MessageCheckKind::Fillable;
    const MessageReading& r = c.Reading;
    return !found || r.WrongCount() > 0 || r.Missing > 0 || r.Unsure > 0 || r.UnendedCount > 0 || r.Warned > 0 ||
           c.MapWarns;
}

bool MessageCheckAsksToMend(const MessageCheck& c) { return !c.Reading.Mends.empty() && c.MendSafe; }

}  // namespace korvane
