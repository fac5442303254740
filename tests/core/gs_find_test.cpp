// The finder's filter: what each spelling of a name finds, how a part, a
// drum map and a note are chosen, and the order of the rows.
#include "core/gs_find.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace korvane {
namespace {

struct FindCase {
    const char* name;
    const char* text;
    // The first row's English name and its address (0xHHMMLL); "" for no row.
    const char* first;
    int address;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

const FindCase kFindCases[] = {
    {"WordsInEnglish", "reverb macro", "REVERB MACRO", 0x400130},
    {"CapitalsAndHyphen", "REVERB-MACRO", "REVERB MACRO", 0x400130},
    {"MixedCaseOneWord", "ReverbMacro", "REVERB MACRO", 0x400130},
    {"KatakanaWithoutDot", "リバーブマクロ", "REVERB MACRO", 0x400130},
    {"KatakanaWithDot", "リバーブ・マクロ", "REVERB MACRO", 0x400130},
    {"IdeographicSpace", "リバーブ　マクロ", "REVERB MACRO", 0x400130},
    {"FullWidthLetters", "ＲＥＶＥＲＢ　ＭＡＣＲＯ", "REVERB MACRO", 0x400130},
    {"WordInsideTheName", "macro", "REVERB MACRO", 0x400130},
    {"PartAsANumber", "reverb send 3", "REVERB SEND LEVEL", 0x401322},
    {"PartInKatakana", "reverb send パート10", "REVERB SEND LEVEL", 0x401022},
    {"PartInKatakanaApart", "reverb send パート 10", "REVERB SEND LEVEL", 0x401022},
    {"PartInEnglishApart", "reverb send part 10", "REVERB SEND LEVEL", 0x401022},
    {"PartInEnglishTogether", "reverb send part10", "REVERB SEND LEVEL", 0x401022},
    {"PartShort", "reverb send p10", "REVERB SEND LEVEL", 0x401022},
    {"PartBeforeTheWords", "3 reverb send", "REVERB SEND LEVEL", 0x401322},
    {"PartElevenIsBlockA", "part level 11", "PART LEVEL", 0x401A19},
    {"PartSixteenIsBlockF", "part level 16", "PART LEVEL", 0x401F19},
    {"PartControllerRow", "mod lfo1 rate 2", "MOD LFO1 RATE CONTROL", 0x402203},
    {"NoPartTypedIsPartOne", "part level", "PART LEVEL", 0x401119},
    {"SystemBeforePartWithoutPart", "chorus", "CHORUS MACRO", 0x400138},
    {"PartBeforeSystemWithPart", "chorus 5", "CHORUS SEND LEVEL", 0x401521},
    {"BeginningBeforeInside", "level", "LEVEL (MAP1)", 0x410200},
    {"DrumMapTwo", "play note map2", "PLAY NOTE NUMBER (MAP2)", 0x411100},
    {"DrumMapTwoInKatakana", "play note マップ2", "PLAY NOTE NUMBER (MAP2)", 0x411100},
    {"DrumMapTwoApart", "play note map 2", "PLAY NOTE NUMBER (MAP2)", 0x411100},
    {"DrumNote", "play note 60", "PLAY NOTE NUMBER (MAP1)", 0x41013C},
    {"DrumMapAndNote", "pan map2 36", "PANPOT (MAP2)", 0x411424},
    {"NothingTypedListsTheFirstSystemRow", "", "SYSTEM MODE SET", 0x00007F},
    {"NoMatch", "xyzzy", "", 0},
    {"NoMatchForOneOfTwoWords", "reverb xyzzy", "", 0},
};

class FindTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTest, FirstRow) {
    const FindCase& c = GetParam();
    const std::vector<GsFound> found = FindGsParams(ParseGsFind(c.text));
    if (*c.first == '\0') {
        EXPECT_TRUE(found.empty()) << found.front().Param->NameEn;
        return;
    }
    ASSERT_FALSE(found.empty());
    EXPECT_STREQ(found.front().Param->NameEn, c.first);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", found.front().Address);
    char want[16];
    std::snprintf(want, sizeof want, "%06X", c.address);
    EXPECT_STREQ(hex, want);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindTest, testing::ValuesIn(kFindCases),
                         [](const testing::TestParamInfo<FindCase>& p) { return p.param.name; });

// Every spelling of one name finds the same rows, in the same order.
TEST(Find, SpellingsFindTheSameRows) {
    const std::vector<GsFound> base = FindGsParams(ParseGsFind("reverb macro"));
    for (const char* text : {"REVERB-MACRO", "リバーブマクロ", "リバーブ・マクロ", "Reverb  Macro"}) {
        const std::vector<GsFound> found = FindGsParams(ParseGsFind(text));
        ASSERT_EQ(found.size(), base.size()) << text;
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].Param, base[i].Param) << text;
    }
}

// With nothing typed the list holds every row of model 42 with data, each
// drum parameter once (map 1), and no name-only or port-B row.
TEST(Find, NothingTypedListsEveryComposableRowOnce) {
    const std::vector<GsFound> all = FindGsParams(ParseGsFind(""));
    std::size_t map2 = 0;
    for (const GsParam* row : GsFindRows()) map2 += row->Scope == GsScope::DrumMap2;
    EXPECT_EQ(all.size(), GsFindRows().size() - map2);
    for (const GsFound& f : all) {
        EXPECT_EQ(f.Param->Model, 0x42);
        EXPECT_GT(f.Param->Size, 0);
        EXPECT_NE(f.Param->Scope, GsScope::DrumMap2);
        EXPECT_NE(f.Param->Scope, GsScope::PortB);
    }
}

struct BytesCase {
    int address;
    int value;
    std::vector<int> bytes;
};

TEST(Find, ValueBytesAsTheMessageWritesThem) {
    const BytesCase cases[] = {
        {0x400000, 0x0400, {0x00, 0x04, 0x00, 0x00}},  // MASTER TUNE: a nibble per byte
        {0x401117, 0x80, {0x08, 0x00}},                // PITCH OFFSET FINE: two nibbles
        {0x40112A, 0x2000, {0x40, 0x00}},              // PITCH FINE TUNE: seven bits per byte
        {0x400300, 0x0000, {0x00, 0x00}},              // EFX TYPE: a named pair
        {0x400130, 0x04, {0x04}},                      // REVERB MACRO
        {0x400100, 0x20, {}},                          // PATCH NAME: sixteen letters
        {0x401100, 0x00, {}},                          // TONE NUMBER: two independent bytes
    };
    for (const BytesCase& c : cases) {
        const GsParam* row = FindGsRow(0x42, c.address);
        ASSERT_NE(row, nullptr) << c.address;
        const std::vector<std::uint8_t> got = GsValueBytes(*row, c.value);
        EXPECT_EQ(std::vector<int>(got.begin(), got.end()), c.bytes) << row->NameEn;
    }
}

TEST(Find, ValueChoicesNamedOrMinimumDefaultMaximum) {
    EXPECT_EQ(GsValueChoices(*FindGsRow(0x42, 0x400130)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(GsValueChoices(*FindGsRow(0x42, 0x400133)), (std::vector<int>{0x00, 0x40, 0x7F}));
    EXPECT_EQ(GsValueChoices(*FindGsRow(0x42, 0x400005)), (std::vector<int>{0x28, 0x40, 0x58}));
    EXPECT_TRUE(GsValueChoices(*FindGsRow(0x42, 0x400100)).empty());
}

}  // namespace
}  // namespace korvane
