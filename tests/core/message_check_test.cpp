#include "core/message_check.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/message_check_cases.h"

namespace korvane {
namespace {

// How the first message stood, and the begun messages without F7.
std::string Frame(const MessageCheck& c) {
    if (!c.NoStart) return {};
    return c.NoEnd ? " without F0 F7" : " without F0";
}

std::string Unended(const MessageCheck& c) {
    if (c.UnendedCount == 0) return {};
    std::string s = " unended ";
    s += std::to_string(c.UnendedCount);
    s += " at";
    for (int i = 0; i < c.UnendedListed; ++i) {
        s += ' ';
        s += std::to_string(c.UnendedLines[static_cast<std::size_t>(i)]);
    }
    return s;
}

std::string Verdict(const MessageCheck& c) {
    auto hex = [](int v) { return FormatHexByte(v); };
    switch (c.Kind) {
        case MessageCheckKind::NoText: return "no text";
        case MessageCheckKind::TooLong: return "too long";
        case MessageCheckKind::NoMessage: return "no message";
        case MessageCheckKind::Unended: return "none";
        case MessageCheckKind::Fillable: {
            std::string s = "fill";
            for (const std::string& f : c.Fields) s += " " + (f.empty() ? std::string("-") : f);
            return s + " given " + hex(c.Given) + " right " + hex(c.Right) + Frame(c);
        }
        case MessageCheckKind::Unfillable: {
            std::string s = "unfit";
            if (c.Unfit & kUnfitDevice) s += " device " + hex(c.Device);
            if (c.Unfit & kUnfitModel) s += " model " + hex(c.Model);
            if (c.Unfit & kUnfitLength) s += " body " + std::to_string(c.BodyLength);
            return s + " given " + hex(c.Given) + " right " + hex(c.Right) + Frame(c);
        }
        case MessageCheckKind::Several: {
            std::string s = "several " + std::to_string(c.Count) + " wrong " + std::to_string(c.WrongCount);
            for (int i = 0; i < c.Listed; ++i) {
                const WrongChecksum& w = c.Wrong[static_cast<std::size_t>(i)];
                s += " #" + std::to_string(w.Number) + " " + hex(w.Given) + ">" + hex(w.Right);
            }
            if (c.Unframed > 0) {
                s += " unframed ";
                s += std::to_string(c.Unframed);
            }
            return s;
        }
    }
    return "?";
}

// The verdict in one line, so that a case states all of it.
std::string Describe(const MessageCheck& c) {
    return Verdict(c) + Unended(c);
}

class CheckExclusiveTextTest : public testing::TestWithParam<MessageTextCase> {};

TEST_P(CheckExclusiveTextTest, GivesVerdict) {
    EXPECT_EQ(Describe(CheckExclusiveText(GetParam().text)), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckExclusiveTextTest, testing::ValuesIn(MessageTextCases()),
                         [](const testing::TestParamInfo<MessageTextCase>& p) { return p.param.name; });

const std::string kRight = "F0 41 10 42 12 40 00 7F 00 41 F7";
const std::string kWrong = "F0 41 10 42 12 40 00 7F 00 7F F7";

TEST(CheckExclusiveTextTest, ListsTenWrongOnesThenCountsTheRest) {
    std::string text = kRight + "\n";
    for (int i = 0; i < 12; ++i) text += kWrong + "\n";
    const MessageCheck c = CheckExclusiveText(text);
    EXPECT_EQ(Describe(c),
              "several 13 wrong 12 #2 7F>41 #3 7F>41 #4 7F>41 #5 7F>41 #6 7F>41 #7 7F>41 #8 7F>41 #9 7F>41"
              " #10 7F>41 #11 7F>41");
}

// A text of exactly size bytes: messages, the last one wrong, then blanks.
std::string TextOfSize(std::size_t size) {
    std::string text;
    while (text.size() + 2 * (kRight.size() + 1) <= size) text += kRight + "\n";
    text += kWrong;
    text.resize(size, ' ');
    return text;
}

TEST(CheckExclusiveTextTest, ReadsUpTo2MiBAndRefusesMore) {
    const std::string full = TextOfSize(kMaxMessageText);
    const int messages = static_cast<int>(kMaxMessageText / (kRight.size() + 1));
    const MessageCheck c = CheckExclusiveText(full);
    EXPECT_EQ(c.Kind, MessageCheckKind::Several);
    EXPECT_EQ(c.Count, messages);
    ASSERT_EQ(c.WrongCount, 1);
    EXPECT_EQ(c.Wrong[0].Number, messages);
    EXPECT_EQ(CheckExclusiveText(full + " ").Kind, MessageCheckKind::TooLong);
    EXPECT_EQ(CheckExclusiveText(std::string(10 * kMaxMessageText, 'F')).Kind, MessageCheckKind::TooLong);
}

TEST(CheckExclusiveTextTest, FilledFieldsGiveTheRightChecksum) {
    for (const MessageTextCase& c : MessageTextCases()) {
        const MessageCheck v = CheckExclusiveText(c.text);
        if (v.Kind != MessageCheckKind::Fillable) continue;
        const CheckSumResult sum = CalcCheckSum(v.Fields);
        EXPECT_TRUE(sum.Success) << c.name;
        EXPECT_EQ(sum.Text, FormatHexByte(v.Right)) << c.name;
    }
}

}  // namespace
}  // namespace korvane
