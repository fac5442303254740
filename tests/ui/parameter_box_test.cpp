// The F1 box's text for what the byte fields hold.
#include "ui/parameter_box.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

struct BoxCase {
    const char* name;
    ByteFields fields;
    const char* text;
};

class ParameterTextTest : public testing::TestWithParam<BoxCase> {};

TEST_P(ParameterTextTest, DescribesTheFields) { EXPECT_EQ(ParameterText(GetParam().fields), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterTextTest,
    testing::Values(
        BoxCase{"GsReset", {"40", "00", "7F", "00", "", "", ""},
                "F0 41 10 42 12 40 00 7F 00 41 F7\r\n"
                "パラメーター: モード・セット (MODE SET)\r\n"
                "値: 00 = GS Reset"},
        BoxCase{"PartWithWarning", {"40", "1A", "15", "03", "", "", ""},
                "F0 41 10 42 12 40 1A 15 03 0E F7\r\n"
                "パラメーター: ユーズ・フォー・リズム・パート (USE FOR RHYTHM PART)\r\n"
                "場所: パート 11\r\n"
                "値: 03\r\n"
                "注意: 値 03 は範囲外です (範囲 00～02)。"},
        BoxCase{"FourDataBytes", {"40", "00", "00", "00", "04", "00", "00"},
                "F0 41 10 42 12 40 00 00 00 04 00 00 3C F7\r\n"
                "パラメーター: マスター・チューン (MASTER TUNE)\r\n"
                "値: 00 04 00 00 = 0.0 cent"},
        BoxCase{"SkippedDataFieldAsCopyWritesIt", {"40", "01", "30", "04", "", "02", ""},
                "F0 41 10 42 12 40 01 30 04 02 09 F7\r\n"
                "パラメーター: リバーブ・マクロ (REVERB MACRO)\r\n"
                "値: 04 = Hall 2\r\n"
                "このあとに続くパラメーター: 1 個"},
        BoxCase{"NgNamesEveryWrongField", {"", "0", "G0", "80", "", "8", "AB"},
                "GO は NG になります。\r\n"
                "アドレス 1: 空です。\r\n"
                "アドレス 2: 1 桁です (0)。2 桁で書きます。\r\n"
                "アドレス 3: 16 進の数字 (0-9, A-F) ではありません (G0)。\r\n"
                "データ 1: 80 以上です (80)。00～7F で書きます。\r\n"
                "データ 3: 1 桁です (8)。2 桁で書きます。\r\n"
                "データ 4: 80 以上です (AB)。00～7F で書きます。"},
        BoxCase{"NgOnlyTheEmptyRequiredField", {"40", "00", "7F", "", "", "", ""},
                "GO は NG になります。\r\n"
                "データ 1: 空です。"},
        BoxCase{"NgOnAnOptionalField", {"40", "00", "7F", "00", "F7", "", ""},
                "GO は NG になります。\r\n"
                "データ 2: 80 以上です (F7)。00～7F で書きます。"}),
    [](const testing::TestParamInfo<BoxCase>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane
