// The naming built with a one-byte line break ("\n"): its lines are joined
// with the break, and no line is cut by the break's length.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/gs_text.h"
#include "ui/text.h"

namespace korvane {
namespace {

TEST(GsTextBreakTest, BuiltWithAOneByteBreak) { EXPECT_STREQ(kBreak, "\n"); }

// A message of warnings alone starts with its first warning, whole.
TEST(GsTextBreakTest, WarningsAloneStartWhole) {
    EXPECT_EQ(GsNamingText(0x10, 0x42, std::vector<std::uint8_t>{0x40, 0x30, 0x00, 0x00}),
              "注意: アドレス 40 30 00 は表にありません。");
    EXPECT_EQ(GsNamingText(0x11, 0x42, std::vector<std::uint8_t>{0x40, 0x30, 0x00, 0x00}),
              "注意: デバイスIDが 10 ではありません (11)。音源は自分のデバイスID (ふつうは 10) のメッセージだけを受け取ります。\n"
              "注意: アドレス 40 30 00 は表にありません。");
}

// A named parameter and its warning, one break between them.
TEST(GsTextBreakTest, NamingAndWarningJoinedByOneBreak) {
    EXPECT_EQ(GsNamingText(0x10, 0x42, std::vector<std::uint8_t>{0x40, 0x01, 0x30, 0x08}),
              "パラメーター: リバーブ・マクロ (REVERB MACRO)\n値: 08\n注意: 値 08 は範囲外です (範囲 00～07)。");
}

}  // namespace
}  // namespace korvane
