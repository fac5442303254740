// Message boxes on the real backend: which key answers a Yes/No box how,
// what Ctrl+C in a box puts on the clipboard, and F1, a key of the whole
// window that reaches the form wherever the focus is, but not through a box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_check.h"
#include "gui/forms.h"
#include "tests/window/driver.h"
#include "tests/window/scenarios.h"
#include "ui/message_check_box.h"

namespace korvane::test {
namespace {

constexpr Mods kCtrl{false, true, false};
constexpr Mods kShift{true, false, false};

int AskYesNo() {
    return gui::Application->MessageBox("書き換えますか？", "確認", gui::mbYesNo | gui::mbTaskModal | gui::mbIconWarning);
}

struct AnswerCase {
    const char* name;
    std::vector<KeyPress> keys;
    int expected;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class YesNoBoxTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(YesNoBoxTest, KeysGiveTheAnswer) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    int result = -1;
    const ModalBox box = driver->AnswerModalOpenedBy([&] { result = AskYesNo(); }, {false, GetParam().keys});
    ASSERT_TRUE(box.found) << "the box gave " << result;
    EXPECT_EQ(box.caption, "確認");
    EXPECT_EQ(box.text, "書き換えますか？");
    EXPECT_EQ(box.buttons.size(), 2u);
    EXPECT_EQ(result, GetParam().expected);
    EXPECT_TRUE(driver->WindowOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, YesNoBoxTest,
    testing::Values(AnswerCase{"ReturnIsYes", {{Key::Return, {}}}, gui::idYes},
                    AnswerCase{"KeypadEnterIsYes", {{Key::Enter, {}}}, gui::idYes},
                    AnswerCase{"SpaceIsYes", {{Key::Space, {}}}, gui::idYes},
                    AnswerCase{"TabThenReturnIsNo", {{Key::Tab, {}}, {Key::Return, {}}}, gui::idNo},
                    AnswerCase{"TabTwiceThenReturnIsYes", {{Key::Tab, {}}, {Key::Tab, {}}, {Key::Return, {}}},
                               gui::idYes},
                    AnswerCase{"BacktabThenReturnIsNo", {{Key::Tab, kShift}, {Key::Return, {}}}, gui::idNo},
                    AnswerCase{"RightThenReturnIsNo", {{Key::Right, {}}, {Key::Return, {}}}, gui::idNo},
                    AnswerCase{"NIsNo", {{Key::N, {}}}, gui::idNo},
                    AnswerCase{"EscapeDoesNotAnswer", {{Key::Escape, {}}, {Key::Return, {}}}, gui::idYes},
                    AnswerCase{"CtrlCDoesNotAnswer", {{Key::C, kCtrl}, {Key::Tab, {}}, {Key::Return, {}}},
                               gui::idNo}),
    [](const testing::TestParamInfo<AnswerCase>& p) { return p.param.name; });

// A box with OK alone only tells: Escape closes it, as OK does, and the
// window takes the keys again.
TEST(OkBox, EscapeClosesIt) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    int result = -1;
    const ModalBox box = driver->AnswerModalOpenedBy(
        [&] { result = gui::Application->MessageBox("書き換えました。", "確認", gui::mbOK | gui::mbTaskModal); },
        {false, {{Key::Escape, {}}}});
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(result, gui::idOK);
    EXPECT_TRUE(driver->WindowOpen());
}

// A button's text as the box draws it, without its accelerator mark.
std::string Drawn(std::string label) {
    for (std::size_t at = label.find('&'); at != std::string::npos; at = label.find('&', at + 1)) label.erase(at, 1);
    return label;
}

constexpr char kRule[] = "---------------------------\n";

// The platform's line breaks (CR LF on Windows, LF on X11) as LF.
std::string WithLineFeeds(std::string s) {
    for (std::size_t at = s.find("\r\n"); at != std::string::npos; at = s.find("\r\n", at)) s.erase(at, 1);
    return s;
}

// Ctrl+C in a box: the caption, the text and the buttons between lines of
// dashes, each button followed by three blanks.
TEST(BoxCopy, InfoBoxCopiesCaptionTextAndOk) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    driver->SetClipboardText("before");
    const ModalBox box = driver->AnswerModalOpenedBy(
        [&] { driver->Click(*driver->Form().FindControl("Button3")); }, {true, {}});
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(WithLineFeeds(box.copied), std::string(kRule) + "バージョン情報\n" + kRule +
                                             WithLineFeeds(ExpectedInfoText()) + "\n" + kRule + "OK   \n" + kRule);
    EXPECT_EQ(driver->ClipboardText(), box.copied);
}

TEST(BoxCopy, MessageCheckBoxCopiesItsLines) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string clip = "F0 41 10 42 12 40 00 7F 00 41 F7\nF0 41 10 42 12 40 00 7F 00 7F F7";
    driver->SetClipboardText(clip);
    const ModalBox box = driver->AnswerModalOpenedBy([&] { driver->PressKey(Key::V, {true, true, false}); },
                                                     {true, {{Key::Tab, {}}, {Key::Return, {}}}});
    ASSERT_TRUE(box.found);
    ASSERT_EQ(box.buttons.size(), 2u);
    EXPECT_EQ(WithLineFeeds(box.copied),
              // The words are the text table's to check (tests/ui): here the frame.
              std::string(kRule) + "メッセージの確認\n" + kRule +
                  WithLineFeeds(MessageCheckText(CheckExclusiveText(clip))) + "\n" + kRule + Drawn(box.buttons[0]) + "   " + Drawn(box.buttons[1]) + "   \n" + kRule);
    // No keeps the clipboard as Ctrl+C left it.
    EXPECT_EQ(driver->ClipboardText(), box.copied);
}

TEST(BoxCopy, YesNoBoxCopiesBothButtonsAndStaysOpen) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    int result = -1;
    const ModalBox box = driver->AnswerModalOpenedBy([&] { result = AskYesNo(); }, {true, {{Key::Return, {}}}});
    ASSERT_TRUE(box.found);
    ASSERT_EQ(box.buttons.size(), 2u);
    EXPECT_EQ(WithLineFeeds(box.copied), std::string(kRule) + "確認\n" + kRule + "書き換えますか？\n" + kRule +
                                             Drawn(box.buttons[0]) + "   " + Drawn(box.buttons[1]) + "   \n" + kRule);
    EXPECT_EQ(result, gui::idYes);
}

// A box whose text is taller than the screen's work area keeps within it:
// its text scrolls, down to the last line, and Ctrl+C still copies all of
// it. A box of a few lines shows all of them, without scrolling.
std::string Lines(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += (n > 1 ? "\r\n" : "") + std::string("・") + std::to_string(n) + " 行目";
    return text;
}

struct TallCase {
    const char* name;
    int lines;
    bool scrolls;
};

void PrintTo(const TallCase& c, std::ostream* os) { *os << c.name; }

class BoxHeightTest : public testing::TestWithParam<TallCase> {};

TEST_P(BoxHeightTest, KeepsWithinTheWorkArea) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string text = Lines(GetParam().lines);
    const ModalBox box = driver->AnswerModalOpenedBy(
        [&] {
            gui::Application->MessageBox(text, "ファイルの確認", gui::mbOK | gui::mbTaskModal | gui::mbIconInformation);
        },
        {true, {}});
    ASSERT_TRUE(box.found);
    EXPECT_TRUE(box.withinWorkArea);
    EXPECT_EQ(box.scrolls, GetParam().scrolls);
    EXPECT_TRUE(box.lastLineShown);
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(WithLineFeeds(box.copied),
              std::string(kRule) + "ファイルの確認\n" + kRule + WithLineFeeds(text) + "\n" + kRule + "OK   \n" + kRule);
}

INSTANTIATE_TEST_SUITE_P(Lines, BoxHeightTest,
                         testing::Values(TallCase{"FewLines", 5, false}, TallCase{"TwoHundredLines", 200, true}),
                         [](const testing::TestParamInfo<TallCase>& p) { return p.param.name; });

// F1 wherever the focus is in the window reaches the form's shortcut
// handler, and the control does not get it.
struct F1Case {
    const char* name;
    const char* focus;
};

void PrintTo(const F1Case& c, std::ostream* os) { *os << c.name; }

class F1Test : public testing::TestWithParam<F1Case> {};

TEST_P(F1Test, ReachesTheForm) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    int f1 = 0;
    const gui::TShortCutEvent original = form.OnShortCut;
    form.OnShortCut = [&](const gui::TKey& key, bool& handled) {
        if (key == gui::KeyOf(gui::TNamedKey::F1)) {
            ++f1;
            handled = true;
            return;
        }
        if (original) original(key, handled);
    };
    form.FindControl(GetParam().focus)->SetFocus();
    driver->PressKey(Key::F1);
    EXPECT_EQ(f1, 1);
    EXPECT_EQ(form.ActiveControl()->Name(), GetParam().focus);
    // Not while a box shows: the box has the key.
    const ModalBox box = driver->AnswerModalOpenedBy([&] { (void)AskYesNo(); },
                                                     {false, {{Key::F1, {}}, {Key::Return, {}}}});
    EXPECT_TRUE(box.found);
    EXPECT_EQ(f1, 1);
    form.OnShortCut = original;
}

INSTANTIATE_TEST_SUITE_P(Focus, F1Test,
                         testing::Values(F1Case{"InAField", "Edit3"}, F1Case{"OnAButton", "Button4"},
                                         F1Case{"OnTheChecksum", "Edit8"}),
                         [](const testing::TestParamInfo<F1Case>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane::test
