// The texts of the message check's box for what the window scenarios do
// not bring up.
#include <gtest/gtest.h>

#include <string>

#include "core/message_check.h"
#include "ui/message_check_box.h"

namespace korvane {
namespace {

struct BoxCase {
    const char* name;
    std::string clipboard;
    std::string text;  // lines joined by CR LF
    bool warns;
};

const std::string kReset = "40 00 7F モード・セット = GS Reset: ";
const std::string kAsk = "\r\n\r\n修正したテキストをクリップボードに入れますか?";

// "・from 番目: line" to "・to 番目: line", each ending in CR LF but the last.
std::string Numbered(int from, int to, const std::string& line) {
    std::string text;
    for (int n = from; n <= to; ++n) text += "・" + std::to_string(n) + " 番目: " + line + (n < to ? "\r\n" : "");
    return text;
}

std::string Lines(int n, const std::string& line) {
    std::string text;
    for (int i = 0; i < n; ++i) text += line + "\n";
    return text;
}

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class MessageCheckBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageCheckBoxTest, SaysWhatTheCheckFound) {
    const MessageCheck check = CheckExclusiveText(GetParam().clipboard);
    EXPECT_EQ(MessageCheckText(check, FindExclusiveMessages(GetParam().clipboard)), GetParam().text);
    EXPECT_EQ(MessageCheckWarns(check), GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageCheckBoxTest,
    testing::Values(
        BoxCase{"TwentyFourWrongOfTwentyFive",
                "F0 41 10 42 12 40 00 7F 00 41 F7\n" + Lines(24, "F0 41 10 42 12 40 00 7F 00 00 F7"),
                "データセット・メッセージが 25 個あります。\r\nチェックサムが正しいもの: 1 個\r\n"
                "チェックサムが間違っているもの: 24 個\r\n"
                "・1 番目: " + kReset + "チェックサム 41 は正しいです。\r\n" +
                    Numbered(2, 20, kReset + "チェックサム 00 は間違いです。正しくは 41 です。") +
                    "\r\nほか 5 個\r\n" + Numbered(21, 25, "00 → 正しくは 41") + kAsk,
                true},
        BoxCase{"SeveralAllRight", Lines(3, "F0 41 10 42 12 40 00 7F 00 41 F7"),
                "データセット・メッセージが 3 個あります。\r\nチェックサムが正しいもの: 3 個\r\n" +
                    Numbered(1, 3, kReset + "チェックサム 41 は正しいです。"),
                false},
        BoxCase{"FiveDataBytesRight", "F0 41 10 42 12 40 01 30 01 02 03 04 05 00 F7",
                "このメッセージは欄に入りません。\r\n"
                "・アドレス3バイトとデータ1～4バイトではありません (合わせて 8 バイト)。\r\n\r\n"
                "チェックサム 00 は正しいです。\r\n\r\n"
                "パラメーター: リバーブ・マクロ (REVERB MACRO)\r\n値: 01 = Room 2\r\n"
                "このあとに続くパラメーター: 4 個",
                false},
        BoxCase{"ModelAndNoData", "F0 41 10 45 12 10 01 00 6F F7",
                "このメッセージは欄に入りません。\r\n・モデルIDが 42 ではありません (45)。\r\n"
                "・アドレス3バイトとデータ1～4バイトではありません (合わせて 3 バイト)。\r\n\r\n"
                "チェックサム 6F は正しいです。\r\n\r\n"
                "パラメーター: ディスプレイ・ドット・データ（ページ1） (DISPLAYED DOT DATA PAGE 1)\r\n"
                "注意: データがありません。",
                false},
        BoxCase{"TooLong", std::string(kMaxMessageText + 1, ' '),
                "クリップボードのテキストが長すぎます (2 MiB まで)。", true}),
    [](const testing::TestParamInfo<BoxCase>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane
