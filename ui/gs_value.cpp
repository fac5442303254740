// The value of a named parameter in the terms of the address map.
#include <cstdlib>
#include <string>

#include "core/concat.h"
#include "core/maker_names.h"
#include "core/hex_byte.h"
#include "ui/gs_text.h"

namespace korvane {
namespace {

// A signed whole number: "0", "+2", "-12".
std::string Signed(int value) { return Concat({value > 0 ? "+" : "", Decimal(value)}); }

long long PowerOfTen(int decimals) {
    long long unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    return unit;
}

// A number >= 0 given in 10^-decimals units: "100", "2.88".
std::string Unsigned(long long scaled, int decimals) {
    const long long unit = PowerOfTen(decimals);
    if (decimals == 0) return Decimal(scaled);
    std::string fraction = Decimal(scaled % unit);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return Concat({Decimal(scaled / unit), ".", fraction});
}

// A signed number given in 10^-decimals units: "0.0", "+99.99", "-100.0".
std::string Fixed(long long scaled, int decimals) {
    return Concat({scaled > 0 ? "+" : scaled < 0 ? "-" : "", Unsigned(std::llabs(scaled), decimals)});
}

// Rounds num / den to the nearest whole number, halves away from zero.
long long Rounded(long long num, long long den) { return (num >= 0 ? num + den / 2 : num - den / 2) / den; }

// (v - Centre) * Mul / Div in 10^-Decimals units.
long long ScaledValue(const GsParam& row, int v) {
    return Rounded(static_cast<long long>(v - row.Centre) * row.Mul * PowerOfTen(row.Decimals), row.Div);
}

std::string WithUnit(const std::string& number, const char* unit) {
    return *unit ? Concat({number, " ", unit}) : number;
}

std::string WithScale(const std::string& number, const GsParam& row, const char* span) {
    return *GsScale(row) ? Concat({number, " (", span, " = ", GsScale(row), ")"}) : WithUnit(number, GsUnit(row));
}

std::string EntryText(const GsParam& row, int value) {
    const GsEntry* e = GsEntryFor(row, value);
    if (!e) return row.Listed ? "" : Decimal(value);
    if (e->First < 0) return e->Text;
    return Concat({e->Text, Decimal(e->First + value - e->Low), e->Suffix});
}

std::string PanText(const GsParam& row, int value) {
    if (value == 0) return row.Min == 0 ? "Random" : "";
    if (value == 0x40) return "Center";
    return Concat({value < 0x40 ? "L" : "R", Decimal(value < 0x40 ? 0x40 - value : value - 0x40)});
}

std::string StepsText(const GsParam& row, int value) {
    for (int i = 0; i < row.StepCount; ++i) {
        const GsStep& s = row.Steps[i];
        if (value < s.Low || value > s.High) continue;
        const int tenths = s.Start + (value - s.Low) * s.Step;
        return Concat({tenths % 10 ? Fixed(tenths, 1).substr(1) : Decimal(tenths / 10), " ms"});
    }
    return "";
}

std::string TextOf(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) text += b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '?';
    return Concat({"「", text, "」"});
}

// The dots lit: only the bits each byte's run uses.
std::string DotsText(const GsParam& row, std::span<const std::uint8_t> bytes) {
    int lit = 0;
    for (int r = 0; r < row.DotRunCount; ++r) {
        const GsDotRun& run = row.DotRuns[r];
        for (int i = run.Low; i <= run.High && i < static_cast<int>(bytes.size()); ++i) {
            for (int bit = 0; bit < 8; ++bit) lit += (bytes[i] & run.Mask) >> bit & 1;
        }
    }
    return Concat({"16×16 ドット、点灯 ", Decimal(lit)});
}

// "C4 (60)".
std::string NoteText(int note) { return Concat({GsNoteName(note), " (", Decimal(note), ")"}); }

std::string Decoded(const GsParam& row, int v) { return WithUnit(Fixed(ScaledValue(row, v), row.Decimals), GsUnit(row)); }

// "100 % (18)": a step that is no whole number, so the byte stands beside.
std::string SteppedText(const GsParam& row, int v) {
    return Concat({WithUnit(Unsigned(ScaledValue(row, v), row.Decimals), GsUnit(row)), " (", FormatHexByte(v), ")"});
}

// "8192/16383 (50 %)" for a 14-bit level from 0; "+0.00 cent" about a centre.
std::string LsbPairText(const GsParam& row, int v) {
    if (row.Centre != 0) return Decoded(row, v);
    return Concat({Decimal(v), "/", Decimal(row.Max), " (", Decimal(Rounded(v * 100LL, row.Max)), " %)"});
}

std::string HexRun(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) text = Concat({text, text.empty() ? "" : " ", FormatHexByte(b)});
    return text;
}

// "Roland、ファミリー 10 01、メンバー 00 03、バージョン 00 01 00 00": the
// maker's ID is one byte, or three that begin with 00.
std::string IdentityText(std::span<const std::uint8_t> bytes) {
    const std::size_t id = !bytes.empty() && bytes[0] == 0 ? 3 : 1;
    if (bytes.size() < id + 4) return "";
    const char* maker = MakerName(bytes.first(id));
    std::string text = maker ? std::string(maker) : Concat({"メーカーID ", HexRun(bytes.first(id))});
    text = Concat({text, "、ファミリー ", HexRun(bytes.subspan(id, 2)), "、メンバー ", HexRun(bytes.subspan(id + 2, 2))});
    return bytes.size() > id + 4 ? Concat({text, "、バージョン ", HexRun(bytes.subspan(id + 4))}) : text;
}

// "01:02:03:04 (25 fps)": the hour byte carries the frame rate in bits 6-5.
std::string TimecodeText(std::span<const std::uint8_t> b) {
    static constexpr const char* kRates[] = {"24 fps", "25 fps", "30 fps drop", "30 fps"};
    auto two = [](int v) { return Concat({v < 10 ? "0" : "", Decimal(v)}); };
    return Concat({two(b[0] & 0x1F), ":", two(b[1]), ":", two(b[2]), ":", two(b[3]), " (", kRates[b[0] >> 5 & 3], ")"});
}

}  // namespace

std::string GsNoteName(int note) {
    static constexpr const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return Concat({kNames[note % 12], Decimal(note / 12 - 1)});
}

std::string GsPlaceText(const GsPlace& p) {
    std::string text;
    auto add = [&text](const char* word, const std::string& what) {
        text = Concat({text, text.empty() ? "" : " ", word, " ", what});
    };
    if (p.Port) add("ポート", std::string(1, p.Port));
    if (p.Part) add("パート", Decimal(p.Part));
    if (p.DrumMap) add("ドラム・マップ", Decimal(p.DrumMap));
    if (p.DrumSetup) add("ドラム・セットアップ", Decimal(p.DrumSetup));
    if (p.Note >= 0) add("ノート", NoteText(p.Note));
    return text;
}

std::string GsValueText(const GsNaming& n, std::span<const std::uint8_t> body) {
    if (!n.HasValue || !n.Param) return "";
    const GsParam& row = *n.Param;
    const std::span<const std::uint8_t> bytes = body.subspan(3, static_cast<std::size_t>(n.Taken));
    const int v = n.Value;
    switch (row.Kind) {
        case GsKind::Block: return "";
        case GsKind::OnOff: return v == 0 ? "Off" : v == 1 ? "On" : "";
        case GsKind::Number: return WithScale(Decimal(v), row, "00..7F");
        case GsKind::Offset: return WithScale(Signed(v - row.Centre), row, "00..40..7F");
        case GsKind::Pan: return PanText(row, v);
        case GsKind::Note: return NoteText(v);
        case GsKind::Enum:
        case GsKind::PairEnum: return EntryText(row, v);
        case GsKind::Nibble:
        case GsKind::Pair: return Decoded(row, v);
        case GsKind::Tone: return Concat({"variation ", Decimal(bytes[0]), " / prog ", Decimal(bytes[1] + 1)});
        case GsKind::Text: return TextOf(bytes);
        case GsKind::Dots: return DotsText(row, bytes);
        case GsKind::Steps: return StepsText(row, v);
        case GsKind::Scaled: return SteppedText(row, v);
        case GsKind::LsbPair: return LsbPairText(row, v);
        case GsKind::Command: return "";
        case GsKind::Identity: return IdentityText(bytes);
        case GsKind::Timecode: return TimecodeText(bytes);
    }
    return "";
}

}  // namespace korvane
