// What a clipboard reading makes of the text a backend read: cut at its
// first NUL, and too long by its whole length.
#include <gtest/gtest.h>

#include <string>

#include "gui/native.h"

namespace gui {
namespace {

using namespace std::string_literals;

struct ReadCase {
    const char* name;
    std::string text;
    std::size_t limit;
    std::string expected;
    bool cutAtNul;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ClipboardTextReadCase : public testing::TestWithParam<ReadCase> {};

TEST_P(ClipboardTextReadCase, KeepsWhatTheRulesSay) {
    const ReadCase& c = GetParam();
    const TClipboardText read = native::ClipboardTextRead(c.text, c.limit, true);
    EXPECT_EQ(read.State, TClipboardState::Text);
    EXPECT_EQ(read.Text, c.expected);
    EXPECT_EQ(read.CutAtNul, c.cutAtNul);
}

const std::string kWrong = "F0 41 10 42 12 40 00 7F 00 7F F7";

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardTextReadCase,
    testing::Values(ReadCase{"Plain", kWrong, 64, kWrong, false},
                    ReadCase{"NulsAtTheEnd", kWrong + "\0\0"s, 64, kWrong, false},
                    ReadCase{"NulThenMore", kWrong + "\0tail"s, 64, kWrong, true},
                    ReadCase{"LongerThanTheLimit", kWrong + kWrong, 20, (kWrong + kWrong).substr(0, 21), false},
                    // Too long by the whole length, though its text ends early.
                    ReadCase{"NulsPastTheLimitThenATail", kWrong + std::string(64, '\0') + "tail", 64,
                             (kWrong + std::string(64, '\0')).substr(0, 65), false}),
    [](const testing::TestParamInfo<ReadCase>& p) { return p.param.name; });

}  // namespace
}  // namespace gui
