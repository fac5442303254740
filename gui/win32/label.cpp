// The Win32 label behind TStaticText: sunken border, centred bold text on
// the button face.
#include "gui/win32/control.h"

#include "gui/controls.h"

namespace gui::native::win32 {
namespace {

constexpr ChildWindow::Kind kLabel{L"STATIC", SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN | SS_NOPREFIX, 0, true};

class Win32StaticText final : public ChildControl<Control> {
public:
    Win32StaticText(TStaticText& owner, FormWindow& form) : ChildControl(owner, form, kLabel) {}

    HBRUSH OnColor(HDC dc) override {
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return GetSysColorBrush(COLOR_BTNFACE);
    }
};

}  // namespace

std::unique_ptr<Control> MakeStaticText(TStaticText& owner, FormWindow& form) {
    return std::make_unique<Win32StaticText>(owner, form);
}

}  // namespace gui::native::win32
