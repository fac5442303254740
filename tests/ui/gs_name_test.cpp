// Naming data-set messages from the GS address map: one case per scope and
// kind of value, and each way a message can miss the map.
#include "core/gs_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/hex_byte.h"
#include "ui/gs_text.h"

namespace korvane {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    std::istringstream in(hex);
    for (std::string b; in >> b;) bytes.push_back(static_cast<std::uint8_t>(std::stoi(b, nullptr, 16)));
    return bytes;
}

// The naming in one line: name, @place, = value, +following, !warnings.
std::string Describe(const GsNaming& n, const std::vector<std::uint8_t>& body) {
    std::string s = n.Param ? n.Param->NameJa : "-";
    const std::string place = GsPlaceText(n.Place);
    if (!place.empty()) s += " @" + place;
    const std::string value = GsValueText(n, body);
    if (!value.empty()) s += " = " + value;
    if (n.Following) s += " +" + std::to_string(n.Following);
    using W = GsWarning;
    const struct {
        GsWarning flag;
        const char* name;
    } kFlags[] = {{W::Device, "device"},   {W::Model, "model"},     {W::NoAddress, "no-address"},
                  {W::NoData, "no-data"},  {W::Unknown, "unknown"}, {W::Inside, "inside"},
                  {W::Short, "short"},     {W::Range, "range"},     {W::Undefined, "undefined"},
                  {W::RunUnknown, "run-unknown"}, {W::Stray, "stray"}};
    for (const auto& f : kFlags) {
        if (n.Warns(f.flag)) s += std::string(" !") + f.name;
    }
    if (n.Wrong) s += " (" + std::string(n.Wrong->NameEn) + " " + FormatHexByte(n.WrongValue) + ")";
    if (n.ShortParam) s += " (" + std::to_string(n.ShortHave) + " of " + std::to_string(n.ShortParam->Size) + ")";
    if (n.StrayParam) s += " (" + std::to_string(n.StrayAt) + ": " + FormatHexByte(n.StrayByte) + ")";
    if (n.Warns(GsWarning::RunUnknown)) s += " (at " + std::to_string(n.UnknownAt >> 8 & 0xFF) + ")";
    return s;
}

// Sixteen bytes of dot data.
#define DOTS16(b) " " b " " b " " b " " b " " b " " b " " b " " b " " b " " b " " b " " b " " b " " b " " b " " b

struct NamingCase {
    const char* name;
    int device;
    int model;
    const char* body;  // address and data bytes in hex
    const char* naming;
};

const NamingCase kCases[] = {
    {"SystemNumber", 0x10, 0x42, "40 00 04 7F", "マスター・ボリューム = 127"},
    {"GsReset", 0x10, 0x42, "40 00 7F 00", "モード・セット = GS Reset"},
    {"ModeSetHasNoOtherValues", 0x10, 0x42, "40 00 7F 01", "モード・セット !undefined (MODE SET 01)"},
    {"SystemModeSet", 0x10, 0x42, "00 00 7F 01", "システム・モード・セット = Mode-2 (double module: ports A and B are two independent 16-part modules)"},
    {"ReverbMacroByName", 0x10, 0x42, "40 01 30 04", "リバーブ・マクロ = Hall 2"},
    {"ChorusMacroByName", 0x10, 0x42, "40 01 38 02", "コーラス・マクロ = Chorus 3"},
    {"ReverbCharacterByName", 0x10, 0x42, "40 01 31 07", "リバーブ・キャラクター = Panning Delay"},
    {"KeyShiftOffset", 0x10, 0x42, "40 00 05 28", "マスター・キー・シフト = -24 semitones"},
    {"EqGainInDecibels", 0x10, 0x42, "40 02 01 4C", "イコライザー・ロー・ゲイン = +12 dB"},
    {"MasterPanLeft", 0x10, 0x42, "40 00 06 01", "マスター・パン = L63"},
    {"MasterPanCentre", 0x10, 0x42, "40 00 06 40", "マスター・パン = Center"},
    {"MasterTuneZeroNibbles", 0x10, 0x42, "40 00 00 00 04 00 00", "マスター・チューン = 0.0 cent"},
    {"MasterTuneTop", 0x10, 0x42, "40 00 00 00 07 0E 08", "マスター・チューン = +100.0 cent"},
    {"MasterTuneBelowRange", 0x10, 0x42, "40 00 00 00 00 01 07", "マスター・チューン = -100.1 cent !range (MASTER TUNE 17)"},
    {"MasterTuneByteNotANibble", 0x10, 0x42, "40 00 00 10 04 00 00", "マスター・チューン !range (MASTER TUNE 10)"},
    {"EfxTypeByName", 0x10, 0x42, "40 03 00 01 20", "EFX・タイプ = Phaser"},
    {"EfxTypeUnknown", 0x10, 0x42, "40 03 00 01 7F", "EFX・タイプ !undefined (EFX TYPE 7F)"},
    {"EfxControlSourceNumbered", 0x10, 0x42, "40 03 1B 05", "EFX・コントロール・ソース 1 = CC#5"},
    {"EfxControlDepthScaled", 0x10, 0x42, "40 03 1C 7F",
     "EFX・コントロール・デプス 1 = +63 (00..40..7F = -100 %..0..+100 %)"},
    {"DelayTimeTable", 0x10, 0x42, "40 01 52 61", "ディレイ・タイム・センター = 340 ms"},
    {"DelayTimeTenths", 0x10, 0x42, "40 01 52 13", "ディレイ・タイム・センター = 1.9 ms"},
    {"PredelayInMilliseconds", 0x10, 0x42, "40 01 37 64", "リバーブ・プリディレイ・タイム = 100 ms"},
    {"PatchNameText", 0x10, 0x42, "40 01 00 4B 6F 72", "パッチ・ネーム = 「Kor」"},
    {"RxChannelOfPart10", 0x10, 0x42, "40 10 02 09", "Rx.チャンネル @パート 10 = MIDI ch 10"},
    {"RxChannelOff", 0x10, 0x42, "40 11 02 10", "Rx.チャンネル @パート 1 = OFF"},
    {"OnOff", 0x10, 0x42, "40 1A 0B 00", "Rx.モジュレーション @パート 11 = Off"},
    {"OnOffAboveOne", 0x10, 0x42, "40 1A 0B 02", "Rx.モジュレーション @パート 11 !range (Rx. MODULATION 02)"},
    {"PartPanRandom", 0x10, 0x42, "40 11 1C 00", "パート・パンポット @パート 1 = Random"},
    {"PartPanLeft", 0x10, 0x42, "40 11 1C 20", "パート・パンポット @パート 1 = L32"},
    {"KeyboardRangeNote", 0x10, 0x42, "40 1F 1D 3C", "キーボード・レンジ・ロー @パート 16 = C4 (60)"},
    {"KeyboardRangeLowest", 0x10, 0x42, "40 1F 1D 00", "キーボード・レンジ・ロー @パート 16 = C-1 (0)"},
    {"ToneNumber", 0x10, 0x42, "40 11 00 08 05", "トーン・ナンバー @パート 1 = variation 8 / prog 6"},
    {"PitchOffsetFineNibbles", 0x10, 0x42, "40 12 17 0F 08", "ピッチ・オフセット・ファイン @パート 2 = +12.0 Hz"},
    {"PitchFineTunePair", 0x10, 0x42, "40 11 2A 7F 7F", "ピッチ・ファイン・チューン @パート 1 = +99.99 cent"},
    {"PitchFineTuneCentre", 0x10, 0x42, "40 11 2A 40 00", "ピッチ・ファイン・チューン @パート 1 = 0.00 cent"},
    {"PartExtraBlock", 0x10, 0x42, "40 40 22 01", "パート EFX・アサイン @パート 10 = EFX (part through the insertion effect)"},
    {"ControllerBlock", 0x10, 0x42, "40 2A 10 42", "ピッチ・ベンド・ピッチ・コントロール @パート 11 = +2 semitones"},
    {"ControllerDepthScaled", 0x10, 0x42, "40 23 04 7F", "モジュレーション・LFO1・ピッチ・デプス @パート 3 = 127 (00..7F = 0-600 cent)"},
    {"DrumNoteAndNoteValue", 0x10, 0x42, "41 01 3C 3E",
     "プレイ・ノート・ナンバー (マップ 1) @ドラム・マップ 1 ノート C4 (60) = D4 (62)"},
    {"DrumMap2Pan", 0x10, 0x42, "41 14 24 00", "ドラム・パンポット (マップ 2) @ドラム・マップ 2 ノート C2 (36) = Random"},
    {"DrumAssignGroupNone", 0x10, 0x42, "41 03 24 00", "アサイン・グループ・ナンバー (マップ 1) @ドラム・マップ 1 ノート C2 (36) = none"},
    {"DrumAssignGroupNumber", 0x10, 0x42, "41 03 24 05", "アサイン・グループ・ナンバー (マップ 1) @ドラム・マップ 1 ノート C2 (36) = 5"},
    {"DrumMapName", 0x10, 0x42, "41 10 00 41 42", "ドラム・マップ・ネーム (マップ 2) @ドラム・マップ 2 = 「AB」"},
    {"DrumParameterTen", 0x10, 0x42, "41 0A 24 00", "- !unknown"},
    {"PortBPart", 0x10, 0x42, "50 11 15 01", "ユーズ・フォー・リズム・パート @ポート B パート 1 = Drum Map 1"},
    {"PortBBlock0", 0x10, 0x42, "50 10 15 00", "ユーズ・フォー・リズム・パート @ポート B パート 10 = Off (normal part)"},
    {"PortBSystem", 0x10, 0x42, "50 01 30 00", "リバーブ・マクロ @ポート B = Room 1"},
    {"PortBDrum", 0x10, 0x42, "51 11 24 01", "プレイ・ノート・ナンバー (マップ 2) @ポート B ドラム・マップ 2 ノート C2 (36) = C#-1 (1)"},
    {"RxPortOfAPart", 0x10, 0x42, "00 01 1A 01", "チャンネル・メッセージ・レシーブ・ポート @ポート B パート 11 = Port B"},
    {"BulkDumpNameOnly", 0x10, 0x42, "48 00 00 01 02", "バルク・ダンプ"},
    {"DisplayText", 0x10, 0x45, "10 00 00 48 69", "ディスプレイ・レター = 「Hi」"},
    {"DisplayType", 0x10, 0x45, "10 08 00 07", "ディスプレイ・タイプ = Type 8 (bar display style)"},
    {"DisplayPage", 0x10, 0x45, "10 20 00 03", "ディスプレイ・ページ = show dot-data page 3"},
    {"DotDataShort", 0x10, 0x45, "10 01 00 1F 1F 1F 1F",
     "ディスプレイ・ドット・データ (ページ 1) !short (4 of 64)"},
    {"DotDataPage2Carries", 0x10, 0x45, "10 01 40 01",
     "ディスプレイ・ドット・データ (ページ 2) !short (1 of 64)"},
    {"ReverbMacroOutOfRange", 0x10, 0x42, "40 01 30 08", "リバーブ・マクロ !range (REVERB MACRO 08)"},
    {"MasterPanZeroInvalid", 0x10, 0x42, "40 00 06 00", "マスター・パン !range (MASTER PAN 00)"},
    {"RhythmPartOutOfRange", 0x10, 0x42, "40 1A 15 03", "ユーズ・フォー・リズム・パート @パート 11 !range (USE FOR RHYTHM PART 03)"},
    {"UnknownAddress", 0x10, 0x42, "40 30 00 00", "- !unknown"},
    {"UnknownGap", 0x10, 0x42, "40 01 20 00", "- !unknown"},
    {"UnknownRxPortPart", 0x10, 0x42, "00 01 40 00", "- !unknown"},
    {"ModelAddressesDiffer", 0x10, 0x45, "40 00 7F 00", "- !unknown"},
    {"StartInsideMasterTune", 0x10, 0x42, "40 00 01 04 00 00", "マスター・チューン !inside"},
    {"StartInsideEfxType", 0x10, 0x42, "40 03 01 20", "EFX・タイプ !inside"},
    {"MasterTuneTooShort", 0x10, 0x42, "40 00 00 00 04", "マスター・チューン !short (2 of 4)"},
    {"RunScaleTuning", 0x10, 0x42, "40 11 40 40 40 40 40 40 40 40 40 40 40 40 40",
     "スケール・チューニング C @パート 1 = 0 cent +11"},
    {"RunVoiceReserveNamesTheWrongOne", 0x10, 0x42,
     "40 01 10 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 7F",
     "ボイス・リザーブ (パート 10) = 2 +15 !range (VOICE RESERVE PART 16 7F)"},
    {"RunCarriesIntoTheMiddleByte", 0x10, 0x42, "40 00 7F 00 41", "モード・セット = GS Reset +1"},
    {"RunOverDrumNotes", 0x10, 0x42, "41 02 24 10 20 30", "ドラム・レベル (マップ 1) @ドラム・マップ 1 ノート C2 (36) = 16 +2"},
    {"RunIntoAGap", 0x10, 0x42, "40 01 1F 00 00", "ボイス・リザーブ (パート 16) = 0 !run-unknown (at 1)"},
    {"RunOverPartBlockEnd", 0x10, 0x42, "40 11 4B 40 00", "スケール・チューニング B @パート 1 = 0 cent !run-unknown (at 17)"},
    {"RunIntoAPartGap", 0x10, 0x42, "40 11 2C 00 00 01", "ディレイ・センド・レベル @パート 1 = 0 !run-unknown (at 17)"},
    {"EfxTypeNameWithASlash", 0x10, 0x42, "40 03 00 11 00", "EFX・タイプ = Cho/Delay"},
    {"EfxTypeNameWithASlashLast", 0x10, 0x42, "40 03 00 11 08", "EFX・タイプ = PH/AutoWah"},
    {"ChorusMacroNameWithBrackets", 0x10, 0x42, "40 01 38 07", "コーラス・マクロ = Short Delay (FB)"},
    {"MeaningWithASlashInBrackets", 0x10, 0x42, "40 11 13 01", "モノ／ポリ・モード @パート 1 = Poly (same as CC#126 / CC#127)"},
    {"MeaningInsideBrackets", 0x10, 0x42, "40 01 31 07", "リバーブ・キャラクター = Panning Delay"},
    {"StartInsideDisplayedLetter", 0x10, 0x45, "10 00 03 41 42", "ディスプレイ・レター !inside"},
    {"DotsCountedByTheLayout", 0x10, 0x45, "10 01 00" DOTS16("1F") DOTS16("1F") DOTS16("1F") DOTS16("10"),
     "ディスプレイ・ドット・データ (ページ 1) = 16×16 ドット、点灯 256"},
    {"DotsSetOutsideTheLayout", 0x10, 0x45, "10 01 00" DOTS16("1F") DOTS16("1F") DOTS16("1F") DOTS16("1F"),
     "ディスプレイ・ドット・データ (ページ 1) = 16×16 ドット、点灯 256 !stray (49: 1F)"},
    {"DelayTimeRatioInPercent", 0x10, 0x42, "40 01 53 18", "ディレイ・タイム・レシオ・レフト = 100 % (18)"},
    {"DisplayTimeInSeconds", 0x10, 0x45, "10 20 01 06", "ディスプレイ・タイム = 2.88 s (06)"},
    {"DeviceNot10", 0x11, 0x42, "40 00 7F 00", "モード・セット = GS Reset !device"},
    {"ModelNoMapHolds", 0x10, 0x57, "40 00 7F 00", "- !model"},
    {"NoAddress", 0x10, 0x42, "40 00", "- !no-address"},
    {"NoData", 0x10, 0x42, "40 00 7F", "モード・セット !no-data"},
};

class NameGsMessageTest : public testing::TestWithParam<NamingCase> {};

TEST_P(NameGsMessageTest, NamesTheMessage) {
    const NamingCase& c = GetParam();
    const std::vector<std::uint8_t> body = Bytes(c.body);
    EXPECT_EQ(Describe(NameGsMessage(c.device, c.model, body), body), c.naming);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameGsMessageTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<NamingCase>& p) { return p.param.name; });

// Block x of 40 1x is part 10 for x = 0, part x for 1-9 and part x + 1
// for A-F; the controller and part-extra blocks follow the same rule.
TEST(NameGsMessageTest, EveryBlockNamesItsPart) {
    const int kPartOfBlock[16] = {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};
    for (int block = 0; block < 16; ++block) {
        for (const int group : {0x10, 0x20, 0x40}) {
            const std::vector<std::uint8_t> body{0x40, static_cast<std::uint8_t>(group | block), 0x00, 0x40};
            const GsNaming n = NameGsMessage(0x10, 0x42, body);
            ASSERT_NE(n.Param, nullptr) << FormatHexByte(group | block);
            EXPECT_EQ(n.Place.Part, kPartOfBlock[block]) << FormatHexByte(group | block);
            EXPECT_EQ(GsPlaceText(n.Place), "パート " + std::to_string(kPartOfBlock[block]));
        }
    }
}

}  // namespace
}  // namespace korvane
