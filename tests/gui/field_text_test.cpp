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

// A platform's capitals as the rule is handed them: ASCII, and the sharp s
// that becomes two letters, so that a cut after the capitals shows.
void TestCapitals(std::u16string& text) {
    std::u16string out;
    for (const char16_t c : text) {
        if (c == u'\u00DF') out += u"SS";
        else out += (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
    }
    text = out;
}

struct FieldCase {
    const char* name;
    std::u16string text;
    bool upperCase;
    int limit;
    std::u16string expected;
};

class FieldTextTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldTextTest, CapitalsThenTheLimit) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(FieldText(c.text, c.upperCase, c.limit, TestCapitals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldTextTest,
    testing::Values(FieldCase{"CapitalsAndCut", u"4f7", true, 2, u"4F"},
                    FieldCase{"CutCountsTheCapitals", u"\u00DFa", true, 2, u"SS"},
                    FieldCase{"NormalCaseStays", u"ab", false, 2, u"ab"},
                    FieldCase{"PairSplitByLimitGoes", u"a\U0001F600", true, 2, u"A"},
                    FieldCase{"NoLimitCutsNothing", u"f0 \xD83D", true, 0, u"F0 \xD83D"},
                    FieldCase{"NegativeLimitIsNone", u"abc", false, -1, u"abc"}),
    [](const testing::TestParamInfo<FieldCase>& p) { return p.param.name; });

}  // namespace
}  // namespace gui
