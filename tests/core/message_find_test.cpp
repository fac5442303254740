#include "core/message_find.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

struct FindCase {
    const char* name;
    std::string text;
    // Per message: the texts of its tokens joined by |, the checksum's in [].
    std::vector<std::string> tokens;
    ByteNotation notation;  // of the first message
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

std::string TokenTexts(std::string_view text, const FoundMessage& m) {
    std::string s;
    for (std::size_t i = 0; i < m.Tokens.size(); ++i) {
        const std::string t(text.substr(m.Tokens[i].Offset, m.Tokens[i].Length));
        if (i > 0) s += "|";
        s += i == m.ChecksumIndex ? "[" + t + "]" : t;
    }
    return s;
}

class FindExclusiveMessagesTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindExclusiveMessagesTest, GivesEveryTokenItsPlace) {
    const std::vector<FoundMessage> found = FindExclusiveMessages(GetParam().text);
    std::vector<std::string> tokens;
    for (const FoundMessage& m : found) tokens.push_back(TokenTexts(GetParam().text, m));
    EXPECT_EQ(tokens, GetParam().tokens);
    if (!found.empty()) {
        EXPECT_EQ(found.front().Notation, GetParam().notation);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindExclusiveMessagesTest,
    testing::Values(
        FindCase{"Plain", "x F0 41 10 42 12 40 00 7F 00 41 F7 y", {"F0|41|10|42|12|40|00|7F|00|[41]|F7"},
                 ByteNotation::Plain},
        FindCase{"RunTogether", "F0411042124000 7F0041F7", {"F0|41|10|42|12|40|00|7F|00|[41]|F7"}, ByteNotation::Plain},
        FindCase{"ZeroXAndCasts", "(byte) 0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, (byte) 0xF7",
                 {"0xF0|0x41|0x10|0x42|0x12|0x40|0x00|0x7F|0x00|[0x41]|0xF7"}, ByteNotation::ZeroX},
        FindCase{"Mixed", "F0 0x41 $10 42h #12 \\x40&H00 7F 00,41 F7", {"F0|0x41|$10|42h|#12|\\x40|&H00|7F|00|[41]|F7"},
                 ByteNotation::Mixed},
        FindCase{"DecimalAmongZeroX", "0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0, 100, 0xf7",
                 {"0xf0|0x41|0x10|0x42|0x12|0x40|0x01|0x30|0|[100]|0xf7"}, ByteNotation::Mixed},
        FindCase{"Decimal", "240,65,16,66,18,64,0,127,0,65,247", {"240|65|16|66|18|64|0|127|0|[65]|247"},
                 ByteNotation::Decimal},
        FindCase{"Unframed", "{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41}",
                 {"0x41|0x10|0x42|0x12|0x40|0x00|0x7F|0x00|[0x41]"}, ByteNotation::ZeroX},
        FindCase{"Two", "F0 41 10 42 12 40 00 7F 00 41 F7;F0 41 10 42 12 40 00 7F 00 41 F7",
                 {"F0|41|10|42|12|40|00|7F|00|[41]|F7", "F0|41|10|42|12|40|00|7F|00|[41]|F7"}, ByteNotation::Plain},
        FindCase{"TwoAcrossLines", "F0 41 10 42 12 40 00 7F 00 41 F7\n$F0 $41 $10 $42 $12 $40 $00 $7F $00 $41 $F7",
                 {"F0|41|10|42|12|40|00|7F|00|[41]|F7", "$F0|$41|$10|$42|$12|$40|$00|$7F|$00|[$41]|$F7"},
                 ByteNotation::Plain}),
    [](const testing::TestParamInfo<FindCase>& p) { return p.param.name; });

TEST(FindExclusiveMessagesTest, GivesTheBytesAndTheFrame) {
    const std::vector<FoundMessage> found = FindExclusiveMessages(
        "F0 41 11 45 12 10 00 00 48 65 6C 6C 6F 20 F7\n"
        "41 10 42 12 40 00 00 40 80 F7\n"
        "new byte[] {0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x3a, 0x05}");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Device, 0x11);
    EXPECT_EQ(found[0].Model, 0x45);
    EXPECT_EQ(found[0].Body, (std::vector<std::uint8_t>{0x10, 0x00, 0x00, 0x48, 0x65, 0x6C, 0x6C, 0x6F}));
    EXPECT_EQ(found[0].Given, 0x20);
    EXPECT_EQ(found[0].Right, 0x7C);
    EXPECT_FALSE(found[0].NoStart || found[0].NoEnd);
    EXPECT_EQ(found[1].Given, 0x80);
    EXPECT_EQ(found[1].Right, 0x00);
    EXPECT_TRUE(found[1].NoStart);
    EXPECT_FALSE(found[1].NoEnd);
    EXPECT_EQ(found[2].Body, (std::vector<std::uint8_t>{0x40, 0x01, 0x3A}));
    EXPECT_TRUE(found[2].NoStart && found[2].NoEnd);
    EXPECT_TRUE(found[2].LowerCase);
    EXPECT_EQ(found[2].Given, found[2].Right);
}

TEST(FindExclusiveMessagesTest, TellsWhereBegunMessagesStand) {
    const std::string text = "line 1\n  F0 41 10 42 12 40 x\n\nF0 41 10 42 12 40 00 F0 41 10 42 12 40 00 7F 00 41 F7\n"
                             "F0 41 10 42 12 40 00 7F 00 41";
    const FoundMessages found = FindAllExclusiveMessages(text);
    ASSERT_EQ(found.Messages.size(), 1u);
    ASSERT_EQ(found.Unended.size(), 3u);
    EXPECT_EQ(found.Unended[0].Offset, text.find("F0"));
    EXPECT_EQ(found.Unended[0].Line, 2);
    EXPECT_EQ(found.Unended[1].Line, 4);
    EXPECT_EQ(found.Unended[2].Line, 5);
    EXPECT_EQ(found.Unended[2].Offset, text.rfind("F0"));
}

}  // namespace
}  // namespace korvane
