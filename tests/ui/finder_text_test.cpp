// The finder's rows and the values menu as the user reads them.
#include "ui/finder_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

std::string FirstRow(const char* text) {
    const GsFindQuery q = ParseGsFind(text);
    const std::vector<GsFound> found = FindGsParams(q);
    return found.empty() ? "" : FinderRowText(found.front(), q);
}

TEST(FinderText, RowsNameAddressAndPlace) {
    const struct {
        const char* typed;
        const char* row;
    } cases[] = {
        {"reverb macro", "リバーブ・マクロ  REVERB MACRO  40 01 30  システム"},
        {"use for rhythm", "ユーズ・フォー・リズム・パート  USE FOR RHYTHM PART  40 1x 15  パート"},
        {"reverb send level 3", "リバーブ・センド・レベル  REVERB SEND LEVEL  40 13 22  パート 3"},
        {"reverb send level p10", "リバーブ・センド・レベル  REVERB SEND LEVEL  40 10 22  パート 10"},
        {"play note number", "プレイ・ノート・ナンバー (マップ 1)  PLAY NOTE NUMBER (MAP1)  41 01 rr  ドラム・マップ 1"},
        {"play note number map2 60", "プレイ・ノート・ナンバー (マップ 2)  PLAY NOTE NUMBER (MAP2)  41 11 3C  ドラム・マップ 2"},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstRow(c.typed), c.row) << c.typed;
}

std::vector<std::string> Captions(const std::array<std::string, 7>& fields) {
    std::vector<std::string> captions;
    for (const ValueItem& item : ValueItems(fields)) {
        captions.push_back((item.Checked ? "* " : "") + std::string(item.Enabled ? "" : "~ ") + item.Caption);
    }
    return captions;
}

TEST(FinderText, ValueMenus) {
    EXPECT_EQ(Captions({"40", "01", "30", "04", "", "", ""}),
              (std::vector<std::string>{"00 Room 1", "01 Room 2", "02 Room 3", "03 Hall 1", "* 04 Hall 2", "05 Plate",
                                        "06 Delay", "07 Panning Delay"}));
    EXPECT_EQ(Captions({"40", "00", "05", "", "", "", ""}),
              (std::vector<std::string>{"28 = -24 semitones", "40 = 0 semitones (default)", "58 = +24 semitones"}));
    EXPECT_EQ(Captions({"40", "7F", "70", "05", "", "", ""}),
              (std::vector<std::string>{"~ このアドレスのパラメーターはマップにありません"}));
    EXPECT_EQ(Captions({"40", "1", "30", "", "", "", ""}),
              (std::vector<std::string>{"~ このアドレスのパラメーターはマップにありません"}));
}

}  // namespace
}  // namespace korvane
