// On Qt a Yes/No box's buttons read as the program words them (Windows'
// own boxes word them in the system's language): Japanese, like the
// window's, with their accelerators, Yes first and the default; its copy
// shows them as drawn.
#include <gtest/gtest.h>

#include "gui/forms.h"
#include "tests/window/driver.h"

namespace korvane::test {
namespace {

TEST(QtYesNoBox, ButtonsInJapaneseWithAccelerators) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    int result = -1;
    const ModalBox box = driver->AnswerModalOpenedBy(
        [&] { result = gui::Application->MessageBox("書き換えますか？", "確認", gui::mbYesNo | gui::mbTaskModal); },
        {true, {{Key::Return, {}}}});
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.buttons, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)"}));
    EXPECT_NE(box.copied.find("\nはい(Y)   いいえ(N)   \n"), std::string::npos) << box.copied;
    EXPECT_EQ(result, gui::idYes);
}

}  // namespace
}  // namespace korvane::test
