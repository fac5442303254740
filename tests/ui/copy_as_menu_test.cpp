// The menu of notations' words: its items for a message, the notations'
// names while Copy is unavailable, and the note that says why. The one
// layer that asserts them; the window's scenarios ask these functions.
#include "ui/copy_as_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/message_write.h"

namespace korvane {
namespace {

const MessageFields kReset = {"40", "00", "7F", "00", "", "", "", "41"};

std::vector<std::string> Captions(const std::vector<gui::TMenuItem>& items, bool enabled) {
    std::vector<std::string> out;
    for (const gui::TMenuItem& item : items) {
        EXPECT_EQ(item.Enabled, enabled) << item.Caption;
        out.push_back(item.Caption);
    }
    return out;
}

TEST(CopyAsMenu, ItemsAreTheTextsTheyCopy) {
    EXPECT_EQ(Captions(CopyAsItems(kReset, true), true),
              (std::vector<std::string>{"F0 41 10 42 12 40 00 7F 00 41 F7",
                                        "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7",
                                        "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H",
                                        "SysEx$=F0,41,10,42,12,{40,00,7F,00},F7;", "240 65 16 66 18 64 0 127 0 65 247",
                                        "\\xF0\\x41\\x10\\x42\\x12\\x40\\x00\\x7F\\x00\\x41\\xF7"}));
    EXPECT_EQ(CopyAsNote(true, "41"), "");
}

TEST(CopyAsMenu, UnavailableShowsTheNamesAndWhy) {
    EXPECT_EQ(Captions(CopyAsItems(kReset, false), false),
              (std::vector<std::string>{"16 進 (Copy と同じ)", "C・C++・JavaScript・Python の配列 (0x..)",
                                        "シーケンサーのモジュール定義 (@SYSEX, [ ] を合計)", "MML (SysEx$=, { } を合計)",
                                        "10 進 (Max, Pure Data)", "文字列のエスケープ (\\x..)"}));
    EXPECT_EQ(CopyAsNote(false, ""), "コピーできません: 先に GO を押してください。");
    EXPECT_EQ(CopyAsNote(false, "NG"), "コピーできません: GO は NG になります。F1 で誤りのある欄がわかります。");
}


TEST(CopyAsItems, UnavailableItemsNameEveryNotationOnce) {
    const std::vector<gui::TMenuItem> items = CopyAsItems(kReset, false);
    ASSERT_EQ(items.size(), kNotations.size());
    std::set<std::string> names;
    for (const gui::TMenuItem& item : items) {
        EXPECT_FALSE(item.Enabled) << item.Caption;
        EXPECT_FALSE(item.Caption.empty());
        EXPECT_EQ(item.Caption.find("F0"), std::string::npos) << "a name, not a message: " << item.Caption;
        names.insert(item.Caption);
    }
    EXPECT_EQ(names.size(), kNotations.size()) << "two notations share a name";
}

TEST(CopyAsItems, AvailableItemsAreTheTextsTheyCopy) {
    const std::vector<gui::TMenuItem> items = CopyAsItems(kReset, true);
    ASSERT_EQ(items.size(), kNotations.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(items[i].Enabled) << i;
        EXPECT_EQ(items[i].Caption, WriteExclusiveText(kNotations[i], kReset)) << i;
    }
    EXPECT_EQ(items[0].Caption, "F0 41 10 42 12 40 00 7F 00 41 F7");
}

}  // namespace
}  // namespace korvane
