// What the message check's box says for each kind of outcome: begun
// messages without F7, lists without F0, the messages named by the GS map,
// several messages a line each, the 2 MiB limit and the closing question of
// a text with a wrong checksum. Pure texts; no window.
#include <gtest/gtest.h>

#include <string>

#include "core/message_check.h"
#include "tests/ui/box_text_case.h"
#include "ui/message_check_box.h"

namespace korvane {
namespace {

using namespace box_text;

TEST_P(MessageCheckBoxTextTest, SaysWhatTheFinderFound) {
    MessageCheck check = CheckExclusiveText(GetParam().clipboard);
    CheckMendReadsTheSame(GetParam().clipboard, check);
    EXPECT_EQ(MessageCheckShowsBox(check), GetParam().shows);
    if (GetParam().shows) {
        EXPECT_EQ(MessageCheckText(check), GetParam().text);
    }
    EXPECT_EQ(MessageCheckWarns(check), GetParam().warns);
    EXPECT_EQ(MessageCheckAsksToMend(check), GetParam().asks);
}

std::string Begun(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "F0 41 10 42 12 40 00\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageCheckBoxTextTest,
    testing::Values(
        BoxTextCase{"RightInALineOfCode", "{ 0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7 };", "",
                    false, false, false},
        BoxTextCase{"WrongInALabelledLine", "GS reset: F0 41 10 42 12 40 00 7F 00 7F F7",
                    "チェックサム 7F は間違いです。正しくは 41 です。\r\n\r\n" + kFilled + kGsReset + kAsk, true, true, true},
        BoxTextCase{"BegunOnly", "F0 41 10 42 12 40 00 7F 00 41", "1 行目で始まるメッセージに F7 がありません。\r\n\r\n欄は変えていません。メッセージの終わりに F7 があるか確かめてください。",
                    true, true, false},
        BoxTextCase{"BegunTwice", "a\nF0 41 10 42 12 40 00\nb\nF0 41 10 42 12 40 01 x",
                    "F7 がありません: 2 個\r\n・2 行目で始まるもの\r\n・4 行目で始まるもの\r\n\r\n欄は変えていません。メッセージの終わりに F7 があるか確かめてください。", true, true, false},
        BoxTextCase{"BegunTwelveTimes", Begun(12),
                    "F7 がありません: 12 個\r\n・1 行目で始まるもの\r\n・2 行目で始まるもの\r\n・3 行目で始まるもの\r\n"
                    "・4 行目で始まるもの\r\n・5 行目で始まるもの\r\n・6 行目で始まるもの\r\n・7 行目で始まるもの\r\n"
                    "・8 行目で始まるもの\r\n・9 行目で始まるもの\r\n・10 行目で始まるもの\r\nほか 2 個\r\n\r\n欄は変えていません。メッセージの終わりに F7 があるか確かめてください。",
                    true, true, false},
        BoxTextCase{"RightBesideABegunOne", "F0 41 10 42 12 40 00 7F 00 41 F7\nF0 41 10 42 12 40 00",
                    "チェックサム 41 は正しいです。\r\n\r\n" + kFilled + kGsReset +
                        "\r\n\r\n2 行目で始まるメッセージに F7 がありません。",
                    true, true, false},
        BoxTextCase{"UnframedWrong", "{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00}",
                    "F0 と F7 のないリストをメッセージとして読みました。\r\n\r\n"
                    "チェックサム 00 は間違いです。正しくは 41 です。\r\n\r\n" +
                        kFilled + kGsReset + kAsk,
                    true, true, true},
        // The display's dots may be written in part: the final byte may be a dot byte.
        BoxTextCase{"UnframedWithF7Unsure", "41 10 45 12 10 01 00 00 00 F7",
                    "F0 のないリストをメッセージとして読みました。\r\n\r\n"
                    "パラメーター: ディスプレイ・ドット・データ (ページ 1) (DISPLAYED DOT DATA PAGE 1)\r\n"
                    "注意: データが足りません。ディスプレイ・ドット・データ (ページ 1) は 64 バイトですが、1 バイトしかありません。\r\n\r\n"
                    "最後のバイト 00 がチェックサムなら間違いで、正しくは 6F です。チェックサムがないのなら、付けるチェックサムは 6F です。"
                    "どちらか分からないため、欄にもテキストにも書きません。\r\n\r\n欄は変えていません。",
                    true, true, false},
        BoxTextCase{"SeveralWrongAndUnframed",
                    "F0 41 10 42 12 40 00 7F 00 00 F7\n41 10 42 12 40 00 7F 00 41\nF0 41 10 42 12 40 00 7F",
                    "システム・エクスクルーシブ・メッセージが 2 個あります (すべて Roland のデータ・セット)。\r\nチェックサムが正しいもの: 1 個\r\n"
                    "チェックサムが間違っているもの: 1 個\r\n"
                    "・1 番目: 40 00 7F モード・セット = GS Reset: チェックサム 00 は間違いです。正しくは 41 です。\r\n"
                    "・2 番目: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。\r\n"
                    "F0 のないリストから読んだもの: 1 個\r\n\r\n3 行目で始まるメッセージに F7 がありません。\r\n\r\n欄は変えていません。" +
                        kAsk,
                    true, true, true},
        BoxTextCase{"TwentyFourWrongOfTwentyFive",
                "F0 41 10 42 12 40 00 7F 00 41 F7\n" + Lines(24, "F0 41 10 42 12 40 00 7F 00 00 F7"),
                "システム・エクスクルーシブ・メッセージが 25 個あります (すべて Roland のデータ・セット)。\r\nチェックサムが正しいもの: 1 個\r\n"
                "チェックサムが間違っているもの: 24 個\r\n"
                "・1 番目: " + kReset + "チェックサム 41 は正しいです。\r\n" +
                    Numbered(2, 20, kReset + "チェックサム 00 は間違いです。正しくは 41 です。") +
                    "\r\nほか 5 個\r\n" + Numbered(21, 25, "00 → 正しくは 41") + "\r\n\r\n欄は変えていません。" + kAsk,
                    true, true, true},
        BoxTextCase{"MissingAfterTheTwentyNamed",
                Lines(21, "F0 41 10 42 12 40 00 7F 00 41 F7") + "F0 41 10 42 12 40 00 7F 00 F7",
                "システム・エクスクルーシブ・メッセージが 22 個あります (すべて Roland のデータ・セット)。\r\nチェックサムが正しいもの: 21 個\r\n"
                "チェックサムがないもの: 1 個\r\n" +
                    Numbered(1, 20, kReset + "チェックサム 41 は正しいです。") +
                    "\r\nほか 2 個\r\n・22 番目: チェックサムがありません (41)。\r\n\r\n欄は変えていません。" + kAsk,
                    true, true, true},
        BoxTextCase{"SeveralAllRight", Lines(3, "F0 41 10 42 12 40 00 7F 00 41 F7"),
                "システム・エクスクルーシブ・メッセージが 3 個あります (すべて Roland のデータ・セット)。\r\nチェックサムが正しいもの: 3 個\r\n" +
                    Numbered(1, 3, kReset + "チェックサム 41 は正しいです。") + "\r\n\r\n欄は変えていません。",
                    true, false, false},
        BoxTextCase{"FiveDataBytesRight", "F0 41 10 42 12 40 01 30 01 02 03 04 05 00 F7",
                "このメッセージは欄に入りません。\r\n"
                "・アドレス 3 バイトとデータ 1～4 バイトではありません (合わせて 8 バイト)。\r\n\r\n"
                "チェックサム 00 は正しいです。\r\n\r\n"
                "パラメーター: リバーブ・マクロ (REVERB MACRO)\r\n値: 01 = Room 2\r\n"
                "このあとに続くパラメーター: 4 個\r\n\r\n欄は変えていません。",
                    true, false, false},
        // An address and one byte: the byte is data, the checksum missing.
        BoxTextCase{"ModelAndMissingChecksum", "F0 41 10 45 12 10 01 00 6F F7",
                "このメッセージは欄に入りません。\r\n・モデルIDが 42 ではありません (45)。\r\n\r\n"
                "チェックサムがありません。付けるチェックサムは 00 です。\r\n\r\n"
                "パラメーター: ディスプレイ・ドット・データ (ページ 1) (DISPLAYED DOT DATA PAGE 1)\r\n"
                "注意: データが足りません。ディスプレイ・ドット・データ (ページ 1) は 64 バイトですが、1 バイトしかありません。\r\n\r\n欄は変えていません。" + kAsk,
                    true, true, true},
        BoxTextCase{"NoData", "F0 41 10 42 12 40 00 7F F7",
                "このメッセージは欄に入りません。\r\n・アドレス 3 バイトとデータ 1～4 バイトではありません (合わせて 3 バイト)。\r\n\r\n"
                "データとチェックサムがありません。\r\n\r\nパラメーター: モード・セット (MODE SET)\r\n注意: データがありません。\r\n\r\n欄は変えていません。",
                    true, false, false},
        // A message pasted without its checksum gets it; no data byte is taken for one.
        BoxTextCase{"MissingChecksum", "F0 41 10 42 12 40 00 7F 00 F7",
                    "チェックサムがありません。付けるチェックサムは 41 です。\r\n\r\n" + kFilled + kGsReset + kAsk, true, true, true},
        BoxTextCase{"MissingChecksumOfATwoByteParameter", "F0 41 10 42 12 40 11 00 08 00 F7",
                    "チェックサムがありません。付けるチェックサムは 27 です。\r\n\r\n" + kFilled +
                        "\r\n\r\nパラメーター: トーン・ナンバー (TONE NUMBER)\r\n場所: パート 1\r\n値: 08 00 = variation 8 / prog 1" + kAsk,
                    true, true, true},
        BoxTextCase{"MissingChecksumInAList", "F0 41 10 42 12 40 00 7F 00 41 F7\nF0 41 10 42 12 40 11 00 08 00 F7",
                    "システム・エクスクルーシブ・メッセージが 2 個あります (すべて Roland のデータ・セット)。\r\n"
                    "チェックサムが正しいもの: 1 個\r\nチェックサムがないもの: 1 個\r\n"
                    "・1 番目: " + kReset + "チェックサム 41 は正しいです。\r\n"
                    "・2 番目: 40 11 00 トーン・ナンバー (パート 1) = variation 8 / prog 1: チェックサムがありません (27)。\r\n\r\n欄は変えていません。" + kAsk,
                    true, true, true},
        BoxTextCase{"RequestMissingChecksum", "F0 41 10 42 11 40 00 7F 00 00 01 F7",
                    "データ・リクエスト (RQ1) アドレス 40 00 7F (モード・セット)、サイズ 00 00 01\r\n"
                    "チェックサムがありません。付けるチェックサムは 40 です。\r\n\r\n欄は変えていません。" + kAsk,
                    true, true, true},
        // Letters, whose writes may be shorter (the MT-32 display): the final
        // byte may be a wrong checksum or data.
        BoxTextCase{"TwoReadings", "F0 41 10 16 12 20 00 00 2C 06 F7",
                    "パラメーター: ディスプレイ (DISPLAY)\r\n値: 「,」\r\n\r\n"
                    "最後のバイト 06 がチェックサムなら間違いで、正しくは 34 です。チェックサムがないのなら、付けるチェックサムは 2E です。"
                    "どちらか分からないため、欄にもテキストにも書きません。\r\n\r\n欄は変えていません。",
                    true, true, false},
        BoxTextCase{"ChecksumTwice", "F0 41 10 42 12 40 00 7F 00 41 41 F7",
                    "チェックサム 41 は正しいです。\r\n"
                    "・チェックサム 41 のあとにバイト 41 があります。チェックサムを 2 回書いたか、余分なバイトです。テキストは修正しません。\r\n\r\n" +
                        kFilled + kGsReset,
                    true, true, false},
        BoxTextCase{"ByteAfterChecksum", "F0 41 10 42 12 40 00 7F 00 41 00 F7",
                    "チェックサム 41 は正しいです。\r\n"
                    "・チェックサム 41 のあとにバイト 00 があります。チェックサムを 2 回書いたか、余分なバイトです。テキストは修正しません。\r\n\r\n" +
                        kFilled + kGsReset,
                    true, true, false},
        // Roland messages that are not GS: addresses by the model table.
        BoxTextCase{"RequestOfAFourByteModel", "F0 41 10 6A 11 03 00 00 00 00 00 00 48 35 F7",
                    "データ・リクエスト (RQ1) アドレス 03 00 00 00、サイズ 00 00 00 48\r\nチェックサム 35 は正しいです。\r\n\r\n欄は変えていません。",
                    true, false, false},
        BoxTextCase{"RequestOfAnUnlistedModelShownWhole", "F0 41 10 14 11 01 00 00 00 10 6F F7",
                    "データ・リクエスト (RQ1) バイト 01 00 00 00 10\r\nチェックサム 6F は正しいです。\r\n\r\n欄は変えていません。", true, false, false},
        BoxTextCase{"ThreeByteMakerId", "F0 00 20 29 00 33 00 4F 18 F7",
                    "ほかのシステム・エクスクルーシブ・メッセージ (Novation、メーカーID 00 20 29)\r\n\r\n欄は変えていません。", true, false, false},
        // Mended, the first list's 12 and the 41 after it look like two
        // headers: the later one splits, so the mended text reads the same.
        BoxTextCase{"MendKeepsTwoListsApart", "41 10 42 12 40 1B 41 10 42 00 41 10 42 12 40 00 7F 00 41",
                    "システム・エクスクルーシブ・メッセージが 2 個あります (すべて Roland のデータ・セット)。\r\n"
                    "チェックサムが正しいもの: 1 個\r\nチェックサムが間違っているもの: 1 個\r\n"
                    "・1 番目: 40 1B 41 スケール・チューニング C# (パート 12) = -48 cent ほか 1 個: チェックサム 00 は間違いです。正しくは 12 です。\r\n"
                    "・2 番目: " + kReset + "チェックサム 41 は正しいです。\r\nF0 のないリストから読んだもの: 2 個\r\n\r\n欄は変えていません。" + kAsk,
                    true, true, true},
        // Overlapping headers the rules do not see through: the mended text
        // would read as other messages, so no mend is offered.
        BoxTextCase{"MendWouldReadOtherwise", "41104212401101004141011212",
                    "F0 と F7 のないリストをメッセージとして読みました。\r\n\r\n"
                    "チェックサムがありません。付けるチェックサムは 2E です。\r\n\r\n" + kFilled +
                        "\r\n\r\nチェックサムは正しくても、バイトの順序の違いはチェックサムでは分かりません。表と合わない所があります:\r\n"
                        "パラメーター: トーン・ナンバー (TONE NUMBER)\r\n場所: パート 1\r\n"
                        "注意: トーン・ナンバー (2 バイト) の途中 (2 バイト目) から始まっています。\r\n\r\n"
                        "修正すると別のメッセージとして読めてしまうため、修正しません。",
                    true, true, false},
        // A range's checksum is the program's: no box for a right one, a
        // warning for a second checksum, never a question.
        BoxTextCase{"MmlRange", "SysEx$=f0,41,10,42,12,{40,00,7f,00},f7;", "", false, false, false},
        BoxTextCase{"RangeThenAByte", "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] 41H F7H",
                    "チェックサムはプログラムが付けます: 41 になります。\r\n"
                    "・かっこと F7 の間にバイトがあります。プログラムの付けるチェックサムが 2 つ目のチェックサムになります。\r\n\r\n"
                    "バイトを欄に入れて GO を実行しました。Sum はプログラムが付けるチェックサムです。" + kGsReset,
                    true, true, false},
        BoxTextCase{"Template", "<Data>@SYSEX F0H 41H 10H 42H 12H [ 40H 01H 30H #VL ] F7H</Data>",
                    "パラメーター: リバーブ・マクロ (REVERB MACRO)\r\n"
                    "テンプレートです: ?? の所には、プログラムが名前に代わるバイトを入れます。\r\n"
                    "F0 41 10 42 12 40 01 30 ?? F7\r\nチェックサムはプログラムが付けます。\r\n\r\n欄は変えていません。",
                    true, false, false},
        BoxTextCase{"ChecksumName", "F0 41 10 42 12 40 00 7F 00 cs F7",
                    "パラメーター: モード・セット (MODE SET)\r\n"
                    "テンプレートです: ?? の所には、プログラムが名前に代わるバイトを入れます。\r\n"
                    "F0 41 10 42 12 40 00 7F 00 ?? F7\r\nチェックサムの所に名前があります。正しいチェックサムは 41 です。\r\n\r\n欄は変えていません。",
                    true, false, false},
        // Two names before a list's closing bracket: its data byte and its checksum.
        BoxTextCase{"TemplateList", "msg = [0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, reverb_type, checksum]",
                    "F0 と F7 のないリストをメッセージとして読みました。\r\n\r\n"
                    "パラメーター: リバーブ・マクロ (REVERB MACRO)\r\n"
                    "テンプレートです: ?? の所には、プログラムが名前に代わるバイトを入れます。\r\n"
                    "F0 41 10 42 12 40 01 30 ?? ?? F7\r\nチェックサムの所に名前があります。\r\n\r\n欄は変えていません。",
                    true, false, false},
        // Every message of a setup block, the one data set in the fields.
        BoxTextCase{"SetupBlock", "F0 7E 7F 09 01 F7 F0 41 10 42 12 40 00 7F 00 41 F7 F0 43 10 4C 00 00 7E 00 F7",
                    "システム・エクスクルーシブ・メッセージが 3 個あります (Roland のデータ・セット 1 個)。\r\n"
                    "チェックサムが正しいもの: 1 個\r\n・1 番目: GM システム・オン (GM System On)\r\n"
                    "・2 番目: " + kReset + "チェックサム 41 は正しいです。\r\n"
                    "・3 番目: XG 00 00 7E XG システム・オン = On\r\n\r\n"
                    "チェックサム 41 は正しいです。\r\n\r\n" + kFilled,
                    true, false, false},
        // A setup block of every family: GM, GS, XG, GM2 and MT-32, each named by its map.
        BoxTextCase{"MixedSetupBlock",
                    "F0 7E 7F 09 01 F7\nF0 41 10 42 12 40 00 7F 00 41 F7\nF0 43 10 4C 00 00 7E 00 F7\n"
                    "F0 43 10 4C 02 01 00 01 00 F7\nF0 7F 7F 04 05 01 01 01 01 01 00 04 F7\nF0 41 10 16 12 10 00 16 64 76 F7",
                    "システム・エクスクルーシブ・メッセージが 6 個あります (Roland のデータ・セット 2 個)。\r\n"
                    "チェックサムが正しいもの: 2 個\r\n・1 番目: GM システム・オン (GM System On)\r\n"
                    "・2 番目: " + kReset + "チェックサム 41 は正しいです。\r\n"
                    "・3 番目: XG 00 00 7E XG システム・オン = On\r\n"
                    "・4 番目: XG 02 01 00 リバーブ・タイプ = Hall 1\r\n"
                    "・5 番目: GM2 リバーブ・タイプ (GM2 Reverb Type) = Large Hall\r\n"
                    "・6 番目: MT-32 10 00 16 マスター・ボリューム = 100: チェックサム 76 は正しいです。\r\n\r\n欄は変えていません。",
                    true, false, false},
        BoxTextCase{"XgPartModeAlone", "F0 43 10 4C 08 09 07 02 F7",
                    "XG パラメーター・チェンジ\r\nパラメーター: パート・モード (PART MODE)\r\n場所: パート 10\r\n値: 02 = Drum Setup 1\r\n\r\n欄は変えていません。",
                    true, false, false},
        BoxTextCase{"Mt32MasterVolumeAlone", "F0 41 10 16 12 10 00 16 64 76 F7",
                    "このメッセージは欄に入りません。\r\n・モデルIDが 42 ではありません (16)。\r\n\r\nチェックサム 76 は正しいです。\r\n\r\n"
                    "パラメーター: マスター・ボリューム (MASTER VOLUME)\r\n値: 64 = 100\r\n\r\n欄は変えていません。",
                    true, false, false},
        BoxTextCase{"RequestMeantDataSet", "F0 41 10 42 11 40 01 3A 5A 2B F7",
                    "データ・リクエスト (RQ1) アドレス 40 01 3A (コーラス・レベル)、サイズ 5A\r\nチェックサム 2B は正しいです。\r\n"
                    "・コマンドは 11 (RQ1) ですが、中身はリクエストではなく、最後のバイトはデータ・セットとして正しいチェックサムです。"
                    "12 (DT1) のつもりではありませんか？\r\n\r\n欄は変えていません。",
                    true, true, false},
        BoxTextCase{"XgBulkWrong", "F0 43 00 4C 00 02 00 00 00 01 02 00 F7",
                    "XG バルク・ダンプ、アドレス 00 00 00、データ 2 バイト\r\nチェックサム 00 は間違いです。正しくは 7B です。\r\n\r\n欄は変えていません。" + kAsk,
                    true, true, true},
        // Bytes in the wrong order add up the same: the map tells.
        BoxTextCase{"SwappedAddressAddsUpTheSame", "F0 41 10 42 12 40 7F 00 00 41 F7",
                    "チェックサム 41 は正しいです。\r\n\r\n" + kFilled +
                        "\r\n\r\nチェックサムは正しくても、バイトの順序の違いはチェックサムでは分かりません。表と合わない所があります:\r\n"
                        "注意: アドレス 40 7F 00 は表にありません。",
                    true, true, false},
        BoxTextCase{"UnfitDeviceWrong", "F0 41 11 42 12 40 00 7F 00 00 F7",
                    "このメッセージは欄に入りません。\r\n・デバイスIDが 10 ではありません (11)。\r\n\r\nチェックサム 00 は間違いです。正しくは 41 です。\r\n\r\nパラメーター: モード・セット (MODE SET)\r\n値: 00 = GS Reset\r\n\r\n欄は変えていません。\r\n\r\n修正したテキストをクリップボードに入れますか？",
                    true, true, true},
        BoxTextCase{"SeveralOneWrongAmongReverb", "F0 41 10 42 12 40 00 7F 00 41 F7\r\nF0 41 10 42 12 40 00 7F 00 7F F7\r\nF0 41 10 42 12 40 01 30 04 0B F7",
                    "システム・エクスクルーシブ・メッセージが 3 個あります (すべて Roland のデータ・セット)。\r\nチェックサムが正しいもの: 2 個\r\nチェックサムが間違っているもの: 1 個\r\n・1 番目: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。\r\n・2 番目: 40 00 7F モード・セット = GS Reset: チェックサム 7F は間違いです。正しくは 41 です。\r\n・3 番目: 40 01 30 リバーブ・マクロ = Hall 2: チェックサム 0B は正しいです。\r\n\r\n欄は変えていません。\r\n\r\n修正したテキストをクリップボードに入れますか？",
                    true, true, true},
        BoxTextCase{"BegunOnTheSecondLine", "reset\nF0 41 10 42 12 40 00 7F // end",
                    "2 行目で始まるメッセージに F7 がありません。\r\n\r\n欄は変えていません。メッセージの終わりに F7 があるか確かめてください。",
                    true, true, false},
        BoxTextCase{"TooLong", std::string(kMaxMessageText + 1, ' '),
                    "クリップボードのテキストが長すぎます (2 MiB まで)。\r\n\r\n欄は変えていません。メッセージの所だけをコピーしてください。", true, true, false},
        BoxTextCase{"HeaderOnly", "F0 41 10 42 12",
                    "クリップボードにシステム・エクスクルーシブ・メッセージがありません。\r\n"
                    "(F0 41 <デバイス> <モデル> 12 <アドレスとデータ> <チェックサム> F7 など)\r\n\r\n欄は変えていません。F0 から F7 までのメッセージをコピーしてください。",
                    true, true, false}),
    [](const testing::TestParamInfo<BoxTextCase>& p) { return p.param.name; });

// A long bulk packet's bytes are counted whole, not only those kept to name it.
TEST(MessageCheckBoxText, BulkPacketCountsItsOwnBytes) {
    std::string text = "F0 41 10 42 12 48 00 00";
    for (int i = 0; i < 128; ++i) text += " 01";
    text += " 38 F7";
    const std::string box = MessageCheckText(CheckExclusiveText(text));
    EXPECT_NE(box.find("値: 中身は解読しません (128 バイト)"), std::string::npos) << box;
}

}  // namespace
}  // namespace korvane
