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
    const char* text;  // lines joined by CR LF
    bool warns;
};

std::string Lines(int n, const std::string& line) {
    std::string text;
    for (int i = 0; i < n; ++i) text += line + "\n";
    return text;
}

class MessageCheckBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageCheckBoxTest, SaysWhatTheCheckFound) {
    const MessageCheck check = CheckExclusiveText(GetParam().clipboard);
    EXPECT_EQ(MessageCheckText(check), GetParam().text);
    EXPECT_EQ(MessageCheckWarns(check), GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageCheckBoxTest,
    testing::Values(
        BoxCase{"ElevenWrongOfTwelve",
                "F0 41 10 42 12 40 00 7F 00 41 F7\n" + Lines(12, "F0 41 10 42 12 40 00 7F 00 00 F7"),
                "データセット・メッセージが 13 個あります。\r\nチェックサムが正しいもの: 1 個\r\n"
                "チェックサムが間違っているもの: 12 個\r\n"
                "・2 番目: 00 → 正しくは 41\r\n・3 番目: 00 → 正しくは 41\r\n・4 番目: 00 → 正しくは 41\r\n"
                "・5 番目: 00 → 正しくは 41\r\n・6 番目: 00 → 正しくは 41\r\n・7 番目: 00 → 正しくは 41\r\n"
                "・8 番目: 00 → 正しくは 41\r\n・9 番目: 00 → 正しくは 41\r\n・10 番目: 00 → 正しくは 41\r\n"
                "・11 番目: 00 → 正しくは 41\r\nほか 2 個",
                true},
        BoxCase{"SeveralAllRight", Lines(3, "F0 41 10 42 12 40 00 7F 00 41 F7"),
                "データセット・メッセージが 3 個あります。\r\nチェックサムが正しいもの: 3 個", false},
        BoxCase{"FiveDataBytesRight", "F0 41 10 42 12 40 01 30 01 02 03 04 05 00 F7",
                "このメッセージは欄に入りません。\r\n"
                "・アドレス3バイトとデータ1～4バイトではありません (合わせて 8 バイト)。\r\n\r\n"
                "チェックサム 00 は正しいです。",
                false},
        BoxCase{"ModelAndNoData", "F0 41 10 45 12 10 01 00 6F F7",
                "このメッセージは欄に入りません。\r\n・モデルIDが 42 ではありません (45)。\r\n"
                "・アドレス3バイトとデータ1～4バイトではありません (合わせて 3 バイト)。\r\n\r\n"
                "チェックサム 6F は正しいです。",
                false},
        BoxCase{"TooLong", std::string(kMaxMessageText + 1, ' '),
                "クリップボードのテキストが長すぎます (64 KiB まで)。", true}),
    [](const testing::TestParamInfo<BoxCase>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane
