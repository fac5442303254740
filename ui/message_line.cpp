#include "ui/message_line.h"

#include <algorithm>
#include <array>

#include "core/checksum.h"
#include "core/hex_byte.h"
#include "ui/family_text.h"
#include "ui/gs_text.h"
#include "ui/text.h"

namespace korvane {
namespace {

std::string Hex(int v) { return FormatHexByte(v); }

// The kept bytes [begin, end) in hex, a name as "??".
std::string HexRun(const ReadMessage& m, std::size_t begin, std::size_t end) {
    std::string s;
    for (std::size_t i = begin; i < end && i < m.Kept; ++i) {
        if (!s.empty()) s += ' ';
        s += m.Slots[i] ? std::string("??") : Hex(m.Bytes[i]);
    }
    return s;
}

// A message with a status byte inside, which ends it for a module: by
// its first bytes.
std::string StatusMessageKind(const ReadMessage& m) {
    constexpr std::size_t kShown = 5;  // F0 and a Roland header
    const std::size_t shown = std::min(m.Kept, kShown);
    return "F0 " + HexRun(m, 1, shown) + (m.Size - 1 > shown ? " …" : "") + " のメッセージ";
}

// The bytes of 80 or more between F0 and F7, named.
std::string RealTimeSentence(const ReadMessage& m) {
    return Hex(m.RealTime) + " (リアルタイム・メッセージ) が間にあります。モジュールはメッセージを続けて受けます。";
}
std::string StatusSentence(const ReadMessage& m) {
    return Hex(m.Status) + " はステータス・バイトです。モジュールはここでメッセージを終えます。";
}

std::string KnownName(KnownMessage known) {
    switch (known) {
        case KnownMessage::None: return {};
        case KnownMessage::GmSystemOn: return "GM システム・オン (GM System On)";
        case KnownMessage::GmSystemOff: return "GM システム・オフ (GM System Off)";
        case KnownMessage::Gm2SystemOn: return "GM2 システム・オン (GM2 System On)";
        case KnownMessage::XgSystemOn: return "XG システム・オン (XG System On)";
        case KnownMessage::MasterVolume: return "マスター・ボリューム (Master Volume)";
        case KnownMessage::MasterBalance: return "マスター・バランス (Master Balance)";
        case KnownMessage::MasterFineTuning: return "マスター・ファイン・チューニング (Master Fine Tuning)";
        case KnownMessage::MasterCoarseTuning: return "マスター・コース・チューニング (Master Coarse Tuning)";
        case KnownMessage::IdentityRequest: return "アイデンティティ・リクエスト (Identity Request)";
    }
    return {};
}

bool GsModel(const ReadMessage& m) { return m.ModelSize == 1; }

// The map's name of the parameter at a request's address, as " (name)".
std::string RequestedName(const ReadMessage& m) {
    if (!GsModel(m) || m.Address().size() != 3 || m.Slots.any()) return {};
    const GsNaming n = NameGsMessage(m.Device, m.Model, m.Address());
    return n.Param ? " (" + std::string(n.Param->NameJa) + ")" : std::string();
}

// A Roland message's address and the bytes after it, or its body whole
// where its model's address length is not known.
std::string RolandBody(const ReadMessage& m, const char* after) {
    if (m.AddressEnd() == m.AddressBegin()) return " バイト " + HexRun(m, m.BodyBegin, m.BodyEnd());
    return " アドレス " + HexRun(m, m.AddressBegin(), m.AddressEnd()) +
           (m.Kind == ExclusiveKind::RolandRequest ? RequestedName(m) : "") + after +
           HexRun(m, m.AddressEnd(), m.BodyEnd());
}

std::string Kind(const ReadMessage& m) {
    if (std::string named = FamilyLine(m); !named.empty()) return named;
    const std::string known = KnownName(m.Known);
    switch (m.Kind) {
        case ExclusiveKind::RolandDataSet: return "データ・セット (DT1) モデル " + ModelText(m) + RolandBody(m, "、データ ");
        case ExclusiveKind::RolandRequest: return "データ・リクエスト (RQ1)" + RolandBody(m, "、サイズ ");
        case ExclusiveKind::XgParameter:
            return (known.empty() ? "" : known + ": ") + "XG パラメーター・チェンジ、アドレス " +
                   HexRun(m, m.AddressBegin(), m.AddressEnd()) + "、データ " + HexRun(m, m.AddressEnd(), m.BodyEnd());
        case ExclusiveKind::XgBulk:
            if (m.Warns(ReadWarning::BulkCount)) return "F0 43 " + HexRun(m, 2, 4) + " のメッセージ";
            return "XG バルク・ダンプ、アドレス " + HexRun(m, m.AddressBegin(), m.AddressEnd()) + "、データ " +
                   std::to_string(m.BodyEnd() - m.AddressEnd()) + " バイト";
        case ExclusiveKind::Universal:
            if (!known.empty()) return known;
            return "ユニバーサル・メッセージ (" + HexRun(m, 1, 5) + ")";
        case ExclusiveKind::Other: break;
    }
    if (m.Warns(ReadWarning::StatusInside)) return StatusMessageKind(m);
    return "ほかのシステム・エクスクルーシブ・メッセージ (" + MakerPrefix(m) + "メーカーID " + HexRun(m, 1, 1 + m.MakerSize()) + ")";
}

// The parameter of a template whose address bytes are written out.
std::string TemplateParameter(const ReadMessage& m) {
    if (m.Kind != ExclusiveKind::RolandDataSet || !GsModel(m) || m.Slots[2] || m.Slots[3]) return {};
    for (std::size_t i = m.BodyBegin; i < m.BodyBegin + 3; ++i) {
        if (i >= m.Kept || m.Slots[i]) return {};
    }
    const GsNaming n = NameGsMessage(m.Device, m.Model, m.Address());
    if (!n.Param) return {};
    return "パラメーター: " + std::string(n.Param->NameJa) + " (" + n.Param->NameEn + ")" + kBreak;
}

}  // namespace

std::string ModelText(const ReadMessage& m) { return HexRun(m, 3, 3 + static_cast<std::size_t>(m.ModelSize)); }

namespace {

// The two readings of a final byte that may be a wrong checksum or data.
std::string UnsureSentence(const ReadMessage& m) {
    return "最後のバイト " + Hex(m.Given) + " がチェックサムなら間違いで、正しくは " + Hex(m.Right) +
           " です。チェックサムがないのなら、付けるチェックサムは " + Hex(m.RightIfData) + " です。";
}

}  // namespace

// Inserted, a missing checksum would make the length after F0 wrong.
constexpr const char* kLengthKept = "F0 のあとの長さが変わるため、チェックサムは付けません。";

std::string ChecksumSentence(const ReadMessage& m) {
    if (m.Range) {
        if (!m.RightKnown) return "チェックサムはプログラムが付けます。";
        return "チェックサムはプログラムが付けます: " + Hex(m.Right) + " になります。";
    }
    if (m.ChecksumSlot) {
        return m.RightKnown ? "チェックサムの所に名前があります。正しいチェックサムは " + Hex(m.Right) + " です。"
                            : "チェックサムの所に名前があります。";
    }
    switch (m.Final) {
        case FinalByte::Checksum: break;
        case FinalByte::Data:
            return std::string("チェックサムがありません。") + (m.LengthBytes != 0 ? kLengthKept : "") +
                   "付けるチェックサムは " + Hex(m.Right) + " です。";
        case FinalByte::Address: return "データとチェックサムがありません。";
        case FinalByte::Unsure: return UnsureSentence(m) + "どちらか分からないため、欄にもテキストにも書きません。";
    }
    if (!m.HasChecksum) return {};
    if (!m.RightKnown) return "チェックサム " + Hex(m.Given) + " は確かめられません。";
    return ChecksumVerdict(m.Given, m.Right);
}

std::string LengthSentence(const ReadMessage& m) {
    if (m.LengthBytes == 0) return {};
    std::string length;
    for (std::size_t i = 0; i < m.LengthBytes; ++i) length += (i == 0 ? "" : " ") + Hex(m.Length[i]);
    return "F0 のあとの " + length + " (長さ) を読み飛ばしました。";
}

namespace {

// The checksum's verdict in a list line: as in the box, shorter where it is long.
std::string ChecksumLineSentence(const ReadMessage& m) {
    if (m.Final == FinalByte::Data) {
        return "チェックサムがありません (" + Hex(m.Right) + ")。" + (m.LengthBytes != 0 ? kLengthKept : "");
    }
    if (m.Final == FinalByte::Unsure) return UnsureSentence(m);
    return ChecksumSentence(m);
}

}  // namespace

namespace {

std::string SecondChecksumSentence(const ReadMessage& m) {
    return "チェックサム " + Hex(m.Given) + " のあとにバイト " + Hex(m.ByteAfter) +
           " があります。チェックサムを 2 回書いたか、余分なバイトです。テキストは修正しません。";
}

// Each warning's sentence (a fixed one, or one made of the message) and
// the tag its list line gets (none: the sentence itself), one row each,
// in the order of the bits.
struct WarningWords {
    ReadWarning Warning;
    const char* Sentence;
    std::string (*Made)(const ReadMessage&);
    const char* Tag;
};

constexpr std::array<WarningWords, kReadWarnings> kWarningWords{{
    {ReadWarning::RealTimeInside, nullptr, RealTimeSentence, nullptr},
    {ReadWarning::StatusInside, nullptr, StatusSentence, nullptr},
    {ReadWarning::RequestForDataSet,
     "コマンドは 11 (RQ1) ですが、中身はリクエストではなく、最後のバイトはデータ・セットとして正しいチェックサムです。12 (DT1) のつもりではありませんか？",
     nullptr, " [DT1 のつもり？]"},
    {ReadWarning::BulkCount, "バイト数が長さと合わないため、バルク・ダンプではありません (パラメーター・チェンジなら 1n)。", nullptr,
     " [バルク・ダンプではない]"},
    {ReadWarning::ByteAfterRange, "かっこと F7 の間にバイトがあります。プログラムの付けるチェックサムが 2 つ目のチェックサムになります。",
     nullptr, " [チェックサムが 2 つ]"},
    {ReadWarning::ChecksumInRange,
     "かっこの中の最後のバイトは、その前のバイトの正しいチェックサムです。プログラムの付けるチェックサムが 2 つ目になります。", nullptr,
     " [チェックサムが 2 つ]"},
    {ReadWarning::SecondChecksum, nullptr, SecondChecksumSentence, " [チェックサムが 2 つ]"},
}};

constexpr bool RowsInOrder() {
    for (int i = 0; i < kReadWarnings; ++i) {
        if (static_cast<unsigned>(kWarningWords[static_cast<std::size_t>(i)].Warning) != 1u << i) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "one row per ReadWarning, in the order of its bits");

}  // namespace

std::string MessageWarnings(const ReadMessage& m) {
    std::string text;
    for (const WarningWords& w : kWarningWords) {
        if (!m.Warns(w.Warning)) continue;
        text += (text.empty() ? "・" : std::string(kBreak) + "・") + (w.Made ? w.Made(m) : std::string(w.Sentence));
    }
    return text;
}

std::string MessageLine(const ReadMessage& m) {
    std::string line;
    if (m.Kind == ExclusiveKind::RolandDataSet && GsModel(m) && !m.Template) {
        line = GsMessageLine(m.Device, m.Model, m.Body()) + ": " + ChecksumLineSentence(m);
    } else {
        line = Kind(m);
        if (m.Template) line = "テンプレート: " + line;
        const std::string sum = ChecksumLineSentence(m);
        if (!sum.empty()) line += ": " + sum;
    }
    for (const WarningWords& w : kWarningWords) {
        if (m.Warns(w.Warning)) line += w.Tag ? std::string(w.Tag) : " " + w.Made(m);
    }
    if (m.LengthBytes != 0) line += " " + LengthSentence(m);
    return line;
}

std::string MessageKindText(const ReadMessage& m) {
    std::string text = FamilyText(m);
    if (text.empty()) text = Kind(m);
    if (m.Template) {
        text = TemplateParameter(m) + "テンプレートです: ?? の所には、プログラムが名前に代わるバイトを入れます。" + std::string(kBreak) + HexRun(m, 0, m.Kept) +
               (m.Kept < m.Size - 1 ? " …" : "") + " F7";
    }
    const std::string sum = ChecksumSentence(m);
    if (!sum.empty()) text += kBreak + sum;
    if (m.Template && !m.Range && !m.ChecksumSlot) text += kBreak + std::string("テンプレートのチェックサムは修正しません。");
    const std::string warnings = MessageWarnings(m);
    if (!warnings.empty()) text += kBreak + warnings;
    return text;
}

}  // namespace korvane
