#include "core/checksum.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

namespace korvane {
namespace {

struct CheckSumCase {
    const char* name;
    ByteFields fields;
    const char* expected;
};

class CalcCheckSumTest : public testing::TestWithParam<CheckSumCase> {};

TEST_P(CalcCheckSumTest, GivesChecksumOrNG) {
    const CheckSumCase& c = GetParam();
    const CheckSumResult result = CalcCheckSum(c.fields);
    EXPECT_EQ(result.Text, c.expected);
    EXPECT_EQ(result.Success, result.Text != "NG");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcCheckSumTest,
    testing::Values(
        CheckSumCase{"TypicalOneDataByte", {"40", "00", "7F", "00", "", "", ""}, "41"},
        CheckSumCase{"Address400004Data7F", {"40", "00", "04", "7F", "", "", ""}, "3D"},
        CheckSumCase{"SumIsMultipleOf128", {"40", "00", "00", "40", "", "", ""}, "00"},
        CheckSumCase{"AllZero", {"00", "00", "00", "00", "", "", ""}, "00"},
        CheckSumCase{"LargestSum", {"7F", "7F", "7F", "7F", "7F", "7F", "7F"}, "07"},
        CheckSumCase{"FourDataBytes", {"40", "01", "30", "01", "02", "03", "04"}, "05"},
        CheckSumCase{"GapInOptionalData", {"40", "00", "7F", "00", "", "10", ""}, "31"},
        CheckSumCase{"AddressHighEmpty", {"", "00", "7F", "00", "", "", ""}, "NG"},
        CheckSumCase{"AddressMiddleEmpty", {"40", "", "7F", "00", "", "", ""}, "NG"},
        CheckSumCase{"AddressLowEmpty", {"40", "00", "", "00", "", "", ""}, "NG"},
        CheckSumCase{"DataByte1Empty", {"40", "00", "7F", "", "01", "", ""}, "NG"},
        CheckSumCase{"AllEmpty", {"", "", "", "", "", "", ""}, "NG"},
        CheckSumCase{"OneCharacterRequired", {"4", "00", "7F", "00", "", "", ""}, "NG"},
        CheckSumCase{"OneCharacterOptional", {"40", "00", "7F", "00", "", "", "5"}, "NG"},
        CheckSumCase{"EightBitByte", {"40", "00", "80", "00", "", "", ""}, "NG"},
        CheckSumCase{"FF", {"40", "00", "7F", "00", "FF", "", ""}, "NG"},
        CheckSumCase{"BadSecondDigit", {"40", "00", "1G", "00", "", "", ""}, "NG"},
        CheckSumCase{"SmallLetters", {"40", "00", "7f", "00", "", "", ""}, "NG"},
        CheckSumCase{"TooLong", {"400", "00", "7F", "00", "", "", ""}, "NG"}),
    [](const testing::TestParamInfo<CheckSumCase>& p) { return p.param.name; });

// An independent reading of one field: standard hex parsing, bounded to 7 bits,
// upper-case digits only, exactly two characters.
std::string Oracle(const std::string& text) {
    if (text.empty()) return "";
    if (text.size() != 2) return "NG";
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool capital = c >= 'A' && c <= 'F';
        if (!digit && !capital) return "NG";
    }
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + 2, value, 16);
    if (ec != std::errc() || end != text.data() + 2 || value > 0x7F) return "NG";
    return std::to_string(value);
}

TEST(CheckByteTextTest, MatchesOracleOnEveryStringUpToTwoBytes) {
    EXPECT_EQ(CheckByteText(""), Oracle(""));
    for (int a = 0; a < 256; ++a) {
        const std::string one(1, static_cast<char>(a));
        ASSERT_EQ(CheckByteText(one), Oracle(one)) << "byte " << a;
        for (int b = 0; b < 256; ++b) {
            const std::string two{static_cast<char>(a), static_cast<char>(b)};
            ASSERT_EQ(CheckByteText(two), Oracle(two)) << "bytes " << a << ", " << b;
        }
    }
}

TEST(CheckByteTextTest, ConvertsToDecimalWithoutLeadingZeros) {
    EXPECT_EQ(CheckByteText("7F"), "127");
    EXPECT_EQ(CheckByteText("0A"), "10");
    EXPECT_EQ(CheckByteText("00"), "0");
    EXPECT_EQ(CheckByteText("ABC"), "NG");
}

std::string Hex(int v) {
    static const char* digits = "0123456789ABCDEF";
    return {digits[v >> 4], digits[v & 15]};
}

TEST(CalcCheckSumTest, MessageBytesSumToMultipleOf128) {
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> byte(0, 127);
    std::uniform_int_distribution<int> optional(0, 1);
    for (int round = 0; round < 20000; ++round) {
        ByteFields fields;
        int sum = 0;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i >= 4 && optional(rng) == 0) continue;
            const int v = byte(rng);
            fields[i] = Hex(v);
            sum += v;
        }
        const CheckSumResult result = CalcCheckSum(fields);
        ASSERT_TRUE(result.Success);
        ASSERT_EQ(result.Text.size(), 2u);
        const int checksum = std::stoi(result.Text, nullptr, 16);
        ASSERT_LE(checksum, 0x7F);
        ASSERT_EQ((sum + checksum) % 128, 0) << "round " << round;
    }
}

}  // namespace
}  // namespace korvane
