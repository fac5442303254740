// The Japanese texts of a message named by the maps: the lines of the F1
// box and the one line per message of the check's box.
#include "ui/gs_text.h"

#include <algorithm>

#include "core/concat.h"
#include "core/data_set.h"
#include "core/hex_byte.h"
#include "ui/text.h"

namespace korvane {
namespace {

std::string HexBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) text = Concat({text, text.empty() ? "" : " ", FormatHexByte(b)});
    return text;
}

std::string HexAddress(int address) {
    return Concat({FormatHexByte(address >> 16), " ", FormatHexByte(address >> 8 & 0xFF), " ",
                   FormatHexByte(address & 0xFF)});
}

std::string Hex4(int v) { return Concat({FormatHexByte(v >> 8), FormatHexByte(v)}); }

std::string WrongValue(const GsNaming& n) {
    const int v = n.WrongValue;
    if (n.WrongDigits == 2) return FormatHexByte(v);
    if (n.Wrong->Kind == GsKind::PairEnum) return Concat({FormatHexByte(v >> 8), " ", FormatHexByte(v)});
    return Hex4(v);
}

std::string RangeText(const GsNaming& n) {
    if (n.WrongDigits == 2) return Concat({FormatHexByte(n.WrongMin), "～", FormatHexByte(n.WrongMax)});
    return Concat({Hex4(n.WrongMin), "～", Hex4(n.WrongMax)});
}

// The wrong value's owner when it may not be the first parameter.
std::string Whose(const GsNaming& n) {
    return n.Wrong == n.Param && n.Following == 0 ? "" : WithParticle(n.Wrong->NameJa, "の");
}

// Two blocks of lines, one break between them when both hold some.
std::string JoinLines(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) return first.empty() ? second : first;
    return Concat({first, kBreak, second});
}

// One sentence per warning, each on a line of its own, in a fixed order.
std::string Warnings(const GsNaming& n, int device, int model) {
    std::string out;
    auto add = [&out](std::initializer_list<std::string_view> line) {
        out = JoinLines(out, Concat({"注意: ", Concat(line)}));
    };
    if (n.Warns(GsWarning::Device)) {
        add({DeviceSentence(device), "音源は自分のデバイスID (ふつうは 10) のメッセージだけを受け取ります。"});
    }
    if (n.Warns(GsWarning::Model)) {
        add({"モデルIDが 42 (GS) でも 45 (表示) でも 16 (MT-32) でもありません (", FormatHexByte(model), ")。アドレスは調べていません。"});
    }
    if (n.Warns(GsWarning::NoAddress)) add({"アドレスが 3 バイトありません。"});
    if (n.Warns(GsWarning::NoData)) add({"データがありません。"});
    if (n.Warns(GsWarning::Unknown)) add({"アドレス ", HexAddress(n.Address), " は表にありません。"});
    if (n.Warns(GsWarning::Inside)) {
        add({n.Param->NameJa, " (", Decimal(n.Param->Size), " バイト) の途中 (", Decimal(n.Offset + 1),
             " バイト目) から始まっています。"});
    }
    if (n.Warns(GsWarning::Short)) {
        add({"データが足りません。", WithParticle(n.ShortParam->NameJa, "は "), Decimal(n.ShortParam->Size), " バイトですが、",
             Decimal(n.ShortHave), " バイトしかありません。"});
    }
    if (n.Warns(GsWarning::Range)) add({Whose(n), "値 ", WrongValue(n), " は範囲外です (範囲 ", RangeText(n), ")。"});
    if (n.Warns(GsWarning::Undefined)) add({Whose(n), "値 ", WrongValue(n), " には表で意味が決まっていません。"});
    if (n.Warns(GsWarning::RunUnknown)) add({"データは表にないアドレス ", HexAddress(n.UnknownAt), " まで続いています。"});
    if (n.Warns(GsWarning::Stray)) {
        add({WithParticle(n.StrayParam->NameJa, "の "), Decimal(n.StrayAt), " バイト目 (", FormatHexByte(n.StrayByte),
             ") は、ドットにならないビットを立てています (このバイトでドットになるのは ", FormatHexByte(n.StrayMask),
             " のビットだけです)。"});
    }
    return out;
}

std::string ValueLine(const GsNaming& n, std::span<const std::uint8_t> body, std::size_t bodySize) {
    if (n.Param->Kind == GsKind::Block) {
        const std::size_t whole = std::max(body.size(), bodySize);
        return Concat({"値: 中身は解読しません (", Decimal(static_cast<int>(whole) - 3), " バイト)"});
    }
    if (!n.HasValue) return "";
    const std::string meaning = GsValueText(n, body);
    // Letters, dots and even steps say their bytes themselves.
    const GsKind kind = n.Param->Kind;
    if (kind == GsKind::Text || kind == GsKind::Dots || kind == GsKind::Scaled || kind == GsKind::Identity) {
        return Concat({"値: ", meaning});
    }
    const std::string hex = HexBytes(body.subspan(3, static_cast<std::size_t>(n.Taken)));
    return Concat({"値: ", hex, meaning.empty() ? "" : " = ", meaning});
}

// The short form of the warnings, for one line.
std::string Tags(const GsNaming& n, int device, int model) {
    std::string tags;
    auto tag = [&tags](std::string_view t, std::string_view more = "") { tags = Concat({tags, " [", t, more, "]"}); };
    if (n.Warns(GsWarning::Device)) tag("デバイスID ", FormatHexByte(device));
    if (n.Warns(GsWarning::Model)) tag("モデルID ", FormatHexByte(model));
    if (n.Warns(GsWarning::NoAddress)) tag("アドレス不足");
    if (n.Warns(GsWarning::NoData)) tag("データなし");
    if (n.Warns(GsWarning::Unknown)) tag("表にないアドレス");
    if (n.Warns(GsWarning::Inside)) tag("パラメーターの途中から");
    if (n.Warns(GsWarning::Short)) tag("データ不足");
    if (n.Warns(GsWarning::Range)) tag("範囲外 ", WrongValue(n));
    if (n.Warns(GsWarning::Undefined)) tag("意味のない値 ", WrongValue(n));
    if (n.Warns(GsWarning::RunUnknown)) tag("表にないアドレスへ続く");
    if (n.Warns(GsWarning::Stray)) tag("ドットにならないビット");
    return tags;
}

// The family a line names, before its address: "XG ", "MT-32 "; "" for GS.
const char* FamilyLabel(int maker, int model) {
    if (maker == kYamahaId) return "XG ";
    return maker == kRolandId && model == kMt32Model ? "MT-32 " : "";
}

}  // namespace

std::string MapWarningLines(const GsNaming& naming, int device, int model) { return Warnings(naming, device, model); }

std::string MapWarningTags(const GsNaming& naming, int device, int model) { return Tags(naming, device, model); }

std::string MapNamingText(int maker, int device, int model, std::span<const std::uint8_t> body,
                          std::size_t bodySize) {
    return GsNamingText(NameMapMessage(maker, device, model, body), device, model, body, bodySize);
}

std::string GsNamingText(const GsNaming& n, int device, int model, std::span<const std::uint8_t> body,
                         std::size_t bodySize) {
    std::string text;
    if (n.Param) {
        text = Concat({"パラメーター: ", n.Param->NameJa, " (", n.Param->NameEn, ")"});
        if (n.Block) text = Concat({text, kBreak, "ブロック: ", n.Block->NameJa});
        const std::string place = GsPlaceText(n.Place);
        if (!place.empty()) text = Concat({text, kBreak, "場所: ", place});
        const std::string value = ValueLine(n, body, bodySize);
        if (!value.empty()) text = Concat({text, kBreak, value});
        if (n.Following > 0) text = Concat({text, kBreak, "このあとに続くパラメーター: ", Decimal(n.Following), " 個"});
    }
    return JoinLines(text, Warnings(n, device, model));
}

std::string GsNamingText(int device, int model, std::span<const std::uint8_t> body, std::size_t bodySize) {
    return MapNamingText(kRolandId, device, model, body, bodySize);
}

std::string MapMessageLine(int maker, int device, int model, std::span<const std::uint8_t> body) {
    const GsNaming n = NameMapMessage(maker, device, model, body);
    std::string line = body.size() >= 3 ? HexAddress(n.Address) : HexBytes(body);
    if (const char* label = FamilyLabel(maker, model); *label) line.insert(0, label);
    if (n.Param) {
        const std::string place = GsPlaceText(n.Place);
        const std::string value = GsValueText(n, body);
        line = Concat({line, " ", n.Param->NameJa, place.empty() ? "" : " (", place, place.empty() ? "" : ")",
                       value.empty() ? "" : " = ", value});
        if (n.Following > 0) line = Concat({line, " ほか ", Decimal(n.Following), " 個"});
    }
    return Concat({line, Tags(n, device, model)});
}

std::string GsMessageLine(int device, int model, std::span<const std::uint8_t> body) {
    return MapMessageLine(kRolandId, device, model, body);
}

}  // namespace korvane
