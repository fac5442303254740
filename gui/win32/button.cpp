// The Win32 push button behind TButton: it presses on a click and shows
// the default-button frame while it has the focus (Enter itself is handled
// by the form library).
#include "gui/win32/control.h"

#include "gui/controls.h"

namespace gui::native::win32 {
namespace {

constexpr ChildWindow::Kind kButton{L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, false};

class Win32Button final : public ChildControl<Control> {
public:
    Win32Button(TButton& owner, FormWindow& form) : ChildControl(owner, form, kButton), button_(owner) {}

    void OnCommand(WORD code) override {
        if (code == BN_CLICKED) InputClick(button_);
    }

private:
    void OnFocusIn() override { SendMessageW(Window(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE); }
    void OnFocusOut() override { SendMessageW(Window(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE); }

    TButton& button_;
};

}  // namespace

std::unique_ptr<Control> MakeButton(TButton& owner, FormWindow& form) {
    return std::make_unique<Win32Button>(owner, form);
}

}  // namespace gui::native::win32
