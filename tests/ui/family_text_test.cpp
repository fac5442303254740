// Every message of a setup block as the check names it, one case per kind
// a family's map or list names: XG parameter changes and requests, the
// MT-32 family, GM2 and universal messages, and other makers' messages.
// The line is the check box's line for the message; the text, the box's
// lines when the message stands alone. Read from the message's text.
#include "ui/family_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/message_read.h"
#include "ui/message_line.h"

namespace korvane {
namespace {

struct FamilyCase {
    const char* name;
    const char* message;
    const char* line;
    const char* text;  // "" where it is the line
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

class FamilyTextTest : public testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyTextTest, NamesTheMessage) {
    const FamilyCase& c = GetParam();
    const MessageReading r = ReadExclusiveText(c.message);
    ASSERT_EQ(r.Messages.size(), 1u);
    EXPECT_EQ(MessageLine(r.Messages[0]), c.line);
    EXPECT_EQ(MessageKindText(r.Messages[0]), *c.text ? c.text : c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyTextTest,
    testing::Values(
        FamilyCase{"XgAllParameterReset", "F0 43 10 4C 00 00 7F 00 F7",
                   "XG 00 00 7F オール・パラメーター・リセット = Reset",
                   "XG パラメーター・チェンジ\r\nパラメーター: オール・パラメーター・リセット (ALL PARAMETER RESET)\r\n値: 00 = Reset"},
        FamilyCase{"XgReverbType", "F0 43 10 4C 02 01 00 01 00 F7", "XG 02 01 00 リバーブ・タイプ = Hall 1",
                   "XG パラメーター・チェンジ\r\nパラメーター: リバーブ・タイプ (REVERB TYPE)\r\n値: 01 00 = Hall 1"},
        FamilyCase{"XgPartModeOfPart10", "F0 43 10 4C 08 09 07 02 F7",
                   "XG 08 09 07 パート・モード (パート 10) = Drum Setup 1",
                   "XG パラメーター・チェンジ\r\nパラメーター: パート・モード (PART MODE)\r\n場所: パート 10\r\n値: 02 = Drum Setup 1"},
        FamilyCase{"XgDrumSetup2Note", "F0 43 10 4C 31 24 02 50 F7",
                   "XG 31 24 02 レベル (ドラム・セットアップ 2 ノート C2 (36)) = 80",
                   "XG パラメーター・チェンジ\r\nパラメーター: レベル (LEVEL)\r\n場所: ドラム・セットアップ 2 ノート C2 (36)\r\n値: 50 = 80"},
        FamilyCase{"XgValueOutOfRange", "F0 43 10 4C 08 00 08 60 F7", "XG 08 00 08 ノート・シフト (パート 1) = +32 semitones [範囲外 60]",
                   "XG パラメーター・チェンジ\r\nパラメーター: ノート・シフト (NOTE SHIFT)\r\n場所: パート 1\r\n値: 60 = +32 semitones\r\n"
                   "注意: 値 60 は範囲外です (範囲 28～58)。"},
        FamilyCase{"XgAddressNotInTheMap", "F0 43 10 4C 02 01 42 00 F7", "XG 02 01 42 [表にないアドレス]",
                   "XG パラメーター・チェンジ\r\n注意: アドレス 02 01 42 は表にありません。"},
        FamilyCase{"XgDumpRequest", "F0 43 20 4C 08 00 00 F7", "XG ダンプ・リクエスト 08 00 00 (パート 1)", ""},
        FamilyCase{"XgParameterRequest", "F0 43 30 4C 00 00 04 F7", "XG パラメーター・リクエスト 00 00 04 マスター・ボリューム", ""},
        FamilyCase{"Gm2ReverbType", "F0 7F 7F 04 05 01 01 01 01 01 00 04 F7", "GM2 リバーブ・タイプ (GM2 Reverb Type) = Large Hall",
                   "メッセージ: GM2 リバーブ・タイプ (GM2 Reverb Type)\r\n値: Large Hall"},
        FamilyCase{"Gm2ChorusType", "F0 7F 7F 04 05 01 01 01 01 02 00 04 F7", "GM2 コーラス・タイプ (GM2 Chorus Type) = FB Chorus",
                   "メッセージ: GM2 コーラス・タイプ (GM2 Chorus Type)\r\n値: FB Chorus"},
        FamilyCase{"MasterVolumeHalf", "F0 7F 7F 04 01 00 40 F7", "マスター・ボリューム (Master Volume) = 8192/16383 (50 %)",
                   "メッセージ: マスター・ボリューム (Master Volume)\r\n値: 8192/16383 (50 %)"},
        FamilyCase{"MasterFineTuning", "F0 7F 7F 04 03 00 60 F7", "マスター・ファイン・チューニング (Master Fine Tuning) = +50.00 cent",
                   "メッセージ: マスター・ファイン・チューニング (Master Fine Tuning)\r\n値: +50.00 cent"},
        FamilyCase{"MasterCoarseTuning", "F0 7F 7F 04 04 00 3E F7", "マスター・コース・チューニング (Master Coarse Tuning) = -2 semitones",
                   "メッセージ: マスター・コース・チューニング (Master Coarse Tuning)\r\n値: -2 semitones"},
        FamilyCase{"MasterVolumeShort", "F0 7F 7F 04 01 00 F7", "マスター・ボリューム (Master Volume) [データ不足]",
                   "メッセージ: マスター・ボリューム (Master Volume)\r\n"
                   "注意: データが足りません。マスター・ボリュームは 2 バイトですが、1 バイトしかありません。"},
        FamilyCase{"MmcStop", "F0 7F 7F 06 01 F7", "MMC ストップ (MMC Stop)", "メッセージ: MMC ストップ (MMC Stop)"},
        FamilyCase{"IdentityReplyNamesTheMaker", "F0 7E 10 06 02 41 10 01 00 03 00 00 00 00 F7",
                   "アイデンティティ・リプライ (Identity Reply) = Roland、ファミリー 10 01、メンバー 00 03、バージョン 00 00 00 00",
                   "メッセージ: アイデンティティ・リプライ (Identity Reply)\r\n"
                   "値: Roland、ファミリー 10 01、メンバー 00 03、バージョン 00 00 00 00"},
        FamilyCase{"IdentityReplyOfAThreeByteMaker", "F0 7E 7F 06 02 00 20 29 01 02 03 04 01 00 00 00 F7",
                   "アイデンティティ・リプライ (Identity Reply) = Novation、ファミリー 01 02、メンバー 03 04、バージョン 01 00 00 00",
                   "メッセージ: アイデンティティ・リプライ (Identity Reply)\r\n"
                   "値: Novation、ファミリー 01 02、メンバー 03 04、バージョン 01 00 00 00"},
        FamilyCase{"MtcFullFrame", "F0 7F 7F 01 01 21 02 03 04 F7", "MTC フル・フレーム (MTC Full Frame) = 01:02:03:04 (25 fps)",
                   "メッセージ: MTC フル・フレーム (MTC Full Frame)\r\n値: 01:02:03:04 (25 fps)"},
        FamilyCase{"ScaleOctaveTuning", "F0 7E 7F 08 08 7F 7F 03 40 40 40 40 40 40 40 40 40 40 40 40 F7",
                   "スケール/オクターブ・チューニング (1 バイト) (Scale/Octave Tuning 1-byte)",
                   "メッセージ: スケール/オクターブ・チューニング (1 バイト) (Scale/Octave Tuning 1-byte)"},
        FamilyCase{"SampleDumpAck", "F0 7E 00 7F 05 F7", "サンプル・ダンプ ACK (Sample Dump ACK)",
                   "メッセージ: サンプル・ダンプ ACK (Sample Dump ACK)"},
        FamilyCase{"Mt32MasterVolume", "F0 41 10 16 12 10 00 16 64 76 F7",
                   "MT-32 10 00 16 マスター・ボリューム = 100: チェックサム 76 は正しいです。",
                   "データ・セット (DT1) モデル 16 アドレス 10 00 16、データ 64\r\nチェックサム 76 は正しいです。"},
        FamilyCase{"Mt32TimbreNameOfPart2", "F0 41 10 16 12 04 01 76 4B 6F 72 76 61 6E 65 20 20 20 4F F7",
                   "MT-32 04 01 76 音色ネーム (パート 2) = 「Korvane   」: チェックサム 4F は正しいです。",
                   "データ・セット (DT1) モデル 16 アドレス 04 01 76、データ 4B 6F 72 76 61 6E 65 20 20 20\r\nチェックサム 4F は正しいです。"},
        FamilyCase{"NovationByItsThreeByteId", "F0 00 20 29 00 33 00 4F 18 F7",
                   "ほかのシステム・エクスクルーシブ・メッセージ (Novation、メーカーID 00 20 29)", ""},
        FamilyCase{"Korg", "F0 42 30 19 12 F7", "ほかのシステム・エクスクルーシブ・メッセージ (Korg、メーカーID 42)", ""},
        FamilyCase{"MakerTheListDoesNotName", "F0 7D 01 02 F7", "ほかのシステム・エクスクルーシブ・メッセージ (メーカーID 7D)", ""}),
    [](const testing::TestParamInfo<FamilyCase>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane
