// The form library carries keys, not the program's shortcuts: a key the
// program gives a meaning to in ui alone reaches the form's handler as the
// key and modifiers pressed, wherever the focus is, and the control gets
// neither the key nor its character.
#include <gtest/gtest.h>

#include "tests/window/driver.h"

namespace korvane::test {
namespace {

struct KeyCase {
    const char* name;
    Key key;
    Mods mods;
    gui::TKey expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ShortCutKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(ShortCutKeyTest, ReachesTheFormAsPressed) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    int seen = 0;
    const gui::TShortCutEvent original = form.OnShortCut;
    form.OnShortCut = [&](const gui::TKey& key, bool& handled) {
        if (key == GetParam().expected) {
            ++seen;
            handled = true;
            return;
        }
        if (original) original(key, handled);
    };
    for (const char* focus : {"Edit2", "Button4"}) {
        form.FindControl(focus)->SetFocus();
        driver->PressKey(GetParam().key, GetParam().mods);
        EXPECT_EQ(form.ActiveControl()->Name(), focus);
    }
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(form.Edit2->Text(), "");
    form.OnShortCut = original;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortCutKeyTest,
    testing::Values(KeyCase{"CtrlShiftN", Key::N, {true, true, false}, gui::KeyOf('N', gui::ssCtrlShift)},
                    KeyCase{"CtrlDigit", Key::D7, {false, true, false}, gui::KeyOf('7', gui::ssCtrl)},
                    KeyCase{"PlainLetter", Key::M, {}, gui::KeyOf('M')},
                    KeyCase{"F4", Key::F4, {}, gui::KeyOf(gui::TNamedKey::F4)},
                    KeyCase{"PageDownWithShift", Key::PageDown, {true, false, false},
                            gui::KeyOf(gui::TNamedKey::PageDown, gui::ssShift)}),
    [](const testing::TestParamInfo<KeyCase>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane::test
