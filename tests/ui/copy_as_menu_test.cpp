// The items of Ctrl+Shift+C's menu: one per notation, whether Copy is
// available or not.
#include "ui/copy_as_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/message_write.h"

namespace korvane {
namespace {

const MessageFields kAfterGo = {"40", "00", "7F", "00", "", "", "", "41"};

TEST(CopyAsItems, UnavailableItemsNameEveryNotationOnce) {
    const std::vector<gui::TMenuItem> items = CopyAsItems(kAfterGo, false);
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
    const std::vector<gui::TMenuItem> items = CopyAsItems(kAfterGo, true);
    ASSERT_EQ(items.size(), kNotations.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(items[i].Enabled) << i;
        EXPECT_EQ(items[i].Caption, WriteExclusiveText(kNotations[i], kAfterGo)) << i;
    }
    EXPECT_EQ(items[0].Caption, "F0 41 10 42 12 40 00 7F 00 41 F7");
}

}  // namespace
}  // namespace korvane
