// The Japanese texts of a named message: the lines of the F1 box and the
// one line per message of the check's box, as the user reads them.
#include "ui/gs_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/hex_byte.h"
#include "core/message_read.h"
#include "ui/message_line.h"
#include <vector>

namespace korvane {
namespace {

struct TextCase {
    const char* name;
    int device;
    int model;
    std::vector<std::uint8_t> body;
    const char* text;
};

// A whole page of dot data at 10 01 00, every byte the same.
std::vector<std::uint8_t> DotPage(std::uint8_t each) {
    std::vector<std::uint8_t> body(3 + 64, each);
    body[0] = 0x10;
    body[1] = 0x01;
    body[2] = 0x00;
    return body;
}

class GsNamingTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(GsNamingTextTest, SaysWhatTheMessageDoes) {
    const TextCase& c = GetParam();
    EXPECT_EQ(GsNamingText(c.device, c.model, c.body), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GsNamingTextTest,
    testing::Values(
        TextCase{"PartParameter", 0x10, 0x42, {0x40, 0x1A, 0x15, 0x02},
                 "パラメーター: ユーズ・フォー・リズム・パート (USE FOR RHYTHM PART)\r\n"
                 "場所: パート 11\r\n"
                 "値: 02 = Drum Map 2"},
        TextCase{"PortBBlock", 0x10, 0x42, {0x50, 0x10, 0x15, 0x01},
                 "パラメーター: ユーズ・フォー・リズム・パート (USE FOR RHYTHM PART)\r\n"
                 "ブロック: パッチ・パート (ポート B)\r\n"
                 "場所: ポート B パート 10\r\n"
                 "値: 01 = Drum Map 1"},
        TextCase{"MasterTune", 0x10, 0x42, {0x40, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00},
                 "パラメーター: マスター・チューン (MASTER TUNE)\r\n"
                 "値: 00 04 00 00 = 0.0 cent"},
        TextCase{"RunWithAWrongValue", 0x10, 0x42, {0x40, 0x01, 0x1E, 0x02, 0x19},
                 "パラメーター: ボイス・リザーブ (パート 15) (VOICE RESERVE PART 15)\r\n"
                 "値: 02 = 2\r\n"
                 "このあとに続くパラメーター: 1 個\r\n"
                 "注意: ボイス・リザーブ (パート 16) の値 19 は範囲外です (範囲 00～18)。"},
        TextCase{"OutOfRange", 0x10, 0x42, {0x40, 0x01, 0x30, 0x08},
                 "パラメーター: リバーブ・マクロ (REVERB MACRO)\r\n"
                 "値: 08\r\n"
                 "注意: 値 08 は範囲外です (範囲 00～07)。"},
        TextCase{"DecodedRange", 0x10, 0x42, {0x40, 0x00, 0x00, 0x00, 0x07, 0x0E, 0x09},
                 "パラメーター: マスター・チューン (MASTER TUNE)\r\n"
                 "値: 00 07 0E 09 = +100.1 cent\r\n"
                 "注意: 値 07E9 は範囲外です (範囲 0018～07E8)。"},
        TextCase{"StartInside", 0x10, 0x42, {0x40, 0x00, 0x02, 0x00, 0x00},
                 "パラメーター: マスター・チューン (MASTER TUNE)\r\n"
                 "注意: マスター・チューン (4 バイト) の途中 (3 バイト目) から始まっています。"},
        TextCase{"Short", 0x10, 0x42, {0x40, 0x11, 0x2A, 0x40},
                 "パラメーター: ピッチ・ファイン・チューン (PITCH FINE TUNE)\r\n"
                 "場所: パート 1\r\n"
                 "注意: データが足りません。ピッチ・ファイン・チューンは 2 バイトですが、1 バイトしかありません。"},
        TextCase{"UnknownAddressSaidPlainly", 0x10, 0x42, {0x40, 0x30, 0x00, 0x00},
                 "注意: アドレス 40 30 00 は表にありません。"},
        TextCase{"DeviceAndModel", 0x11, 0x57, {0x40, 0x00, 0x7F, 0x00},
                 "注意: デバイスIDが 10 ではありません (11)。音源は自分のデバイスID (ふつうは 10) のメッセージだけを受け取ります。\r\n"
                 "注意: モデルIDが 42 (GS) でも 45 (表示) でも 16 (MT-32) でもありません (57)。アドレスは調べていません。"},
        TextCase{"DisplayLetters", 0x10, 0x45, {0x10, 0x00, 0x00, 0x4B, 0x6F, 0x72, 0x76},
                 "パラメーター: ディスプレイ・レター (DISPLAYED LETTER)\r\n"
                 "値: 「Korv」"},
        TextCase{"BulkDump", 0x10, 0x42, {0x49, 0x00, 0x00, 0x01, 0x02, 0x03},
                 "パラメーター: バルク・ダンプ (ドラム・セットアップ) (BULK DUMP (DRUM SETUP))\r\n"
                 "値: 中身は解読しません (3 バイト)"},
        TextCase{"EvenStepsSayTheirByte", 0x10, 0x42, {0x40, 0x01, 0x53, 0x18},
                 "パラメーター: ディレイ・タイム・レシオ・レフト (DELAY TIME RATIO LEFT)\r\n"
                 "値: 100 % (18)"},
        TextCase{"DotsOutsideTheLayout", 0x10, 0x45, DotPage(0x1F),
                 "パラメーター: ディスプレイ・ドット・データ (ページ 1) (DISPLAYED DOT DATA PAGE 1)\r\n"
                 "値: 16×16 ドット、点灯 256\r\n"
                 "注意: ディスプレイ・ドット・データ (ページ 1) の 49 バイト目 (1F) は、ドットにならないビットを立てています"
                 " (このバイトでドットになるのは 10 のビットだけです)。"},
        TextCase{"RunsOutOfTheMap", 0x10, 0x42, {0x40, 0x01, 0x3F, 0x00, 0x00, 0x00},
                 "パラメーター: コーラス・センド・レベル・トゥ・リバーブ (CHORUS SEND LEVEL TO REVERB)\r\n"
                 "値: 00 = 0\r\n"
                 "このあとに続くパラメーター: 1 個\r\n"
                 "注意: データは表にないアドレス 40 01 41 まで続いています。"}),
    [](const testing::TestParamInfo<TextCase>& p) { return p.param.name; });

struct LineCase {
    const char* name;
    int device;
    int model;
    std::vector<std::uint8_t> body;
    int given;
    int right;
    const char* line;
};

class GsMessageLineTest : public testing::TestWithParam<LineCase> {};

// The line of the message as the check's box shows it, read from its text.
TEST_P(GsMessageLineTest, NamesOneMessageInOneLine) {
    const LineCase& c = GetParam();
    std::string text = "F0 41";
    for (const int b : std::vector<int>{c.device, c.model, 0x12}) text.append(" ").append(FormatHexByte(b));
    for (const std::uint8_t b : c.body) text.append(" ").append(FormatHexByte(b));
    text.append(" ").append(FormatHexByte(c.given)).append(" F7");
    const MessageReading r = ReadExclusiveText(text);
    ASSERT_EQ(r.Messages.size(), 1u);
    EXPECT_EQ(r.Messages[0].Right, c.right);
    EXPECT_EQ(MessageLine(r.Messages[0]), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GsMessageLineTest,
    testing::Values(
        LineCase{"Right", 0x10, 0x42, {0x40, 0x00, 0x7F, 0x00}, 0x41, 0x41,
                 "40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。"},
        LineCase{"WrongGivesTheRightOne", 0x10, 0x42, {0x40, 0x1A, 0x15, 0x02}, 0x7F, 0x0F,
                 "40 1A 15 ユーズ・フォー・リズム・パート (パート 11) = Drum Map 2: "
                 "チェックサム 7F は間違いです。正しくは 0F です。"},
        LineCase{"DrumNote", 0x10, 0x42, {0x41, 0x01, 0x3C, 0x3E}, 0x44, 0x44,
                 "41 01 3C プレイ・ノート・ナンバー (マップ 1) (ドラム・マップ 1 ノート C4 (60)) = D4 (62): "
                 "チェックサム 44 は正しいです。"},
        LineCase{"Run", 0x10, 0x42, {0x40, 0x11, 0x40, 0x40, 0x40, 0x40}, 0x2F, 0x2F,
                 "40 11 40 スケール・チューニング C (パート 1) = 0 cent ほか 2 個: チェックサム 2F は正しいです。"},
        LineCase{"WarningsInBrackets", 0x11, 0x42, {0x40, 0x01, 0x30, 0x08}, 0x07, 0x07,
                 "40 01 30 リバーブ・マクロ [デバイスID 11] [範囲外 08]: チェックサム 07 は正しいです。"},
        LineCase{"Unknown", 0x10, 0x42, {0x40, 0x30, 0x00, 0x00}, 0x10, 0x10,
                 "40 30 00 [表にないアドレス]: チェックサム 10 は正しいです。"},
        LineCase{"OtherModel", 0x10, 0x57, {0x12, 0x00, 0x00, 0x00}, 0x6E, 0x6E,
                 "12 00 00 [モデルID 57]: チェックサム 6E は正しいです。"},
        LineCase{"StrayDotsTagged", 0x10, 0x45, DotPage(0x1F), 0x2F, 0x2F,
                 "10 01 00 ディスプレイ・ドット・データ (ページ 1) = 16×16 ドット、点灯 256 [ドットにならないビット]: "
                 "チェックサム 2F は正しいです。"},
        LineCase{"NoAddress", 0x10, 0x42, {0x40}, 0x40, 0x40, "40 [アドレス不足]: チェックサム 40 は正しいです。"}),
    [](const testing::TestParamInfo<LineCase>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane
