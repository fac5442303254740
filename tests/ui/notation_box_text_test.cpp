// What the message check's box says of the notations of dumps, templates,
// and bytes of 80 or more inside a message (rows of
// tests/ui/message_check_box_text_test.cpp's test).
#include <gtest/gtest.h>

#include "tests/ui/box_text_case.h"

namespace korvane {
namespace {

using namespace box_text;

// The notations of dumps, templates, and bytes of 80 or more inside.
INSTANTIATE_TEST_SUITE_P(
    Notations, MessageCheckBoxTextTest,
    testing::Values(
        BoxTextCase{"LengthForm", "F0 0A 41 10 42 12 40 00 7F 00 41 F7",
                    "F0 のあとの 0A (長さ) を読み飛ばしました。\r\n\r\nチェックサム 41 は正しいです。\r\n\r\n" + kFilled +
                        kGsReset,
                    true, false, false},
        BoxTextCase{"LengthFormWrong", "F0 0A 41 10 42 12 40 00 7F 00 00 F7",
                    "F0 のあとの 0A (長さ) を読み飛ばしました。\r\n\r\nチェックサム 00 は間違いです。正しくは 41 です。\r\n\r\n" +
                        kFilled + kGsReset + kAsk,
                    true, true, true},
        // Missing in the length form: the checksum is given, never added.
        BoxTextCase{"LengthFormMissingChecksum", "F0 09 41 10 42 12 40 00 7F 00 F7",
                    "F0 のあとの 09 (長さ) を読み飛ばしました。\r\n\r\nチェックサムがありません。"
                    "F0 のあとの長さが変わるため、チェックサムは付けません。付けるチェックサムは 41 です。\r\n\r\n" +
                        kFilled + kGsReset,
                    true, true, false},
        BoxTextCase{"LengthFormMissingChecksumListed", "F0 09 41 10 42 12 40 00 7F 00 F7\nF0 41 10 42 12 40 00 7F 00 41 F7",
                    "システム・エクスクルーシブ・メッセージが 2 個あります (すべて Roland のデータ・セット)。\r\n"
                    "チェックサムが正しいもの: 1 個\r\nチェックサムがないもの: 1 個\r\n"
                    "・1 番目: " + kReset + "チェックサムがありません (41)。F0 のあとの長さが変わるため、チェックサムは付けません。"
                    " F0 のあとの 09 (長さ) を読み飛ばしました。\r\n"
                    "・2 番目: " + kReset + "チェックサム 41 は正しいです。\r\n\r\n欄は変えていません。",
                    true, true, false},
        BoxTextCase{"PythonBytesMissingChecksum", "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00\\xf7'",
                    "チェックサムがありません。付けるチェックサムは 41 です。\r\n\r\n" + kFilled + kGsReset + kAsk, true, true, true},
        BoxTextCase{"LengthFormsListed", "F0 0A 41 10 42 12 40 00 7F 00 41 F7\nF0 05 7E 7F 09 01 F7",
                    "システム・エクスクルーシブ・メッセージが 2 個あります (Roland のデータ・セット 1 個)。\r\n"
                    "チェックサムが正しいもの: 1 個\r\n"
                    "・1 番目: " + kReset + "チェックサム 41 は正しいです。 F0 のあとの 0A (長さ) を読み飛ばしました。\r\n"
                    "・2 番目: GM システム・オン (GM System On) F0 のあとの 05 (長さ) を読み飛ばしました。\r\n\r\n"
                    "チェックサム 41 は正しいです。\r\n\r\n" + kFilled,
                    true, false, false},
        BoxTextCase{"RealTimeInside", "F0 41 10 42 12 40 00 7F FE 00 41 F7",
                    "チェックサム 41 は正しいです。\r\n"
                    "・FE (リアルタイム・メッセージ) が間にあります。モジュールはメッセージを続けて受けます。\r\n\r\n" +
                        kFilled + kGsReset,
                    true, true, false},
        BoxTextCase{"StatusInside", "F0 41 10 42 12 40 00 90 7F 00 41 F7",
                    "F0 41 10 42 12 … のメッセージ\r\n"
                    "・90 はステータス・バイトです。モジュールはここでメッセージを終えます。\r\n\r\n欄は変えていません。",
                    true, true, false},
        BoxTextCase{"EveryMessageListed", "F0 21 00 FE F7\nF0 21 00 28 F7",
                    "システム・エクスクルーシブ・メッセージが 2 個あります (Roland のデータ・セット 0 個)。\r\n"
                    "注意のあるもの: 1 個\r\n"
                    "・1 番目: ほかのシステム・エクスクルーシブ・メッセージ (メーカーID 21) "
                    "FE (リアルタイム・メッセージ) が間にあります。モジュールはメッセージを続けて受けます。\r\n"
                    "・2 番目: ほかのシステム・エクスクルーシブ・メッセージ (メーカーID 21)\r\n\r\n欄は変えていません。",
                    true, true, false},
        BoxTextCase{"TemplateOfTwoNames", "F0 41 10 42 12 40 01 30 XX CS F7",
                    "パラメーター: リバーブ・マクロ (REVERB MACRO)\r\n"
                    "テンプレートです: ?? の所には、プログラムが名前に代わるバイトを入れます。\r\n"
                    "F0 41 10 42 12 40 01 30 ?? ?? F7\r\nチェックサムの所に名前があります。\r\n\r\n欄は変えていません。",
                    true, false, false},
        BoxTextCase{"PythonBytesWrong", "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00B\\xf7'",
                    "チェックサム 42 は間違いです。正しくは 41 です。\r\n\r\n" + kFilled + kGsReset + kAsk, true, true, true},
        BoxTextCase{"MidicsvRowRight", "1, 0, System_exclusive, 10, 65, 16, 66, 18, 64, 0, 127, 0, 65, 247", "", false,
                    false, false}),
    [](const testing::TestParamInfo<BoxTextCase>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane
