#include "gui/field_text.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

struct FitCase {
    const char* name;
    std::u16string text;
    std::size_t limit;
    std::u16string expected;
};

class WholeCharactersTest : public testing::TestWithParam<FitCase> {};

TEST_P(WholeCharactersTest, CutsToWholeCharacters) {
    EXPECT_EQ(WholeCharacters(GetParam().text, GetParam().limit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeCharactersTest,
    testing::Values(FitCase{"ShortTextStays", u"4", 2, u"4"},
                    FitCase{"LongTextCut", u"ABCD", 2, u"AB"},
                    FitCase{"PairThatFits", u"\U0001F600", 2, u"\U0001F600"},
                    FitCase{"PairSplitByLimitGoes", u"4\U0001F600", 2, u"4"},
                    FitCase{"LoneHighSurrogateGoes", u"4\xD83D", 2, u"4"},
                    FitCase{"LoneLowSurrogateGoes", u"\xDE00" u"7F", 2, u"7F"},
                    FitCase{"NoLimit", u"F0 41 10 42 12", 0, u"F0 41 10 42 12"},
                    FitCase{"Empty", u"", 2, u""}),
    [](const testing::TestParamInfo<FitCase>& p) { return p.param.name; });

}  // namespace
}  // namespace gui
