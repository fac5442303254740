// On Qt a field's own context menu is Qt's: its items read in the program's
// language (Qt's Japanese translation), like the rest of the window.
// Windows words the menu of its edit controls in the system's language.
#include <gtest/gtest.h>

#include "tests/window/driver.h"
#include "tests/window/scenarios.h"

namespace korvane::test {
namespace {

TEST(QtFieldMenu, ItemsInJapanese) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    // Text on the clipboard, so that Paste is available whatever ran before.
    const std::string failures = RunScenario(*driver, R"(
        setclip "7F"; type "40"
        menu Escape rclick Edit1
        menulines "元に戻す(&U)\tCtrl+Z\n~ やり直す(&R)\tCtrl+Y\n~ 切り取り(&T)\tCtrl+X\n~ コピー(&C)\tCtrl+C\n貼り付け(&P)\tCtrl+V\n~ 削除\nすべてを選択\tCtrl+A"
        focus Edit1; text Edit1 "40"
    )");
    EXPECT_TRUE(failures.empty()) << failures;
}

}  // namespace
}  // namespace korvane::test
