// The native settings of the main window on Win32: window styles, fonts,
// the byte fields' limits and case, the labels' look, the placement.
#include "gui/win32/backend.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "gui/win32/control.h"
#include "tests/win32/icon_mask.h"
#include "ui/form_unit.h"
#include "ui/icon.h"

namespace {

using gui::native::win32::ControlOf;
using gui::native::win32::Narrow;
using gui::native::win32::CreateWindowIfNeeded;
using gui::native::win32::WindowOf;

// The screen's resolution the test runs on (scripts/wine-run.sh makes it).
int ScreenDpi() {
    const char* dpi = std::getenv("KORVANE_WINE_DPI");
    return dpi && *dpi ? std::atoi(dpi) : 96;
}

// A length of the 96-dpi design on this screen.
LONG Px(int designLength) { return MulDiv(designLength, ScreenDpi(), 96); }

class WindowSettings : public testing::Test {
protected:
    // The control's window, made now if the form has not needed it yet: a
    // child of the form that knows its control.
    HWND Child(const gui::TControl* control) const { return Child(control, form_hwnd); }
    static HWND Child(const gui::TControl* control, HWND parent) {
        const HWND c = CreateWindowIfNeeded(*control);
        EXPECT_EQ(GetParent(c), parent) << control->Name();
        EXPECT_EQ(ControlOf(c), control) << control->Name();
        return c;
    }
    static LONG_PTR Style(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_STYLE); }
    static LOGFONTW FontOf(HWND hwnd) {
        LOGFONTW lf{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof lf, &lf);
        return lf;
    }

    TForm1 form;
    HWND form_hwnd = WindowOf(form);
};

TEST_F(WindowSettings, FixedBorderSystemMenuMinimizeOnlyAndTopmost) {
    const LONG_PTR style = Style(form_hwnd);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    RECT client{};
    GetClientRect(form_hwnd, &client);
    EXPECT_EQ(client.right, Px(239));
    EXPECT_EQ(client.bottom, Px(94));
}

// A control the system does not make (here its parent window is gone):
// the form shows nothing, says which call failed and why, and Run would end
// the start with a failure.
TEST_F(WindowSettings, FailedControlWindowShowsNothingAndIsReported) {
    DestroyWindow(form_hwnd);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(form.Show());
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("CreateWindowExW"), std::string::npos) << report;
    EXPECT_NE(report.find("error 1400"), std::string::npos) << report;  // ERROR_INVALID_WINDOW_HANDLE
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.Edit1->Native().Focused(), false);
}

TEST_F(WindowSettings, FirstShownTopmostCentredOnTheDesktop) {
    form.Show();
    EXPECT_NE(GetWindowLongPtrW(form_hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    RECT r{};
    GetWindowRect(form_hwnd, &r);
    const LONG desktopWidth = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const LONG desktopHeight = GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    EXPECT_EQ(r.left, std::max(0L, (desktopWidth - (r.right - r.left)) / 2));
    EXPECT_EQ(r.top, std::max(0L, (desktopHeight - (r.bottom - r.top)) / 2));
}

TEST_F(WindowSettings, ShiftJisGothicTwelvePixelsBoldOnLabels) {
    for (const auto& c : form.Controls()) {
        if (!c->Visible()) continue;
        const LOGFONTW lf = FontOf(Child(c.get()));
        EXPECT_STREQ(lf.lfFaceName, L"ＭＳ Ｐゴシック") << c->Name();
        EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET) << c->Name();
        EXPECT_EQ(lf.lfHeight, -Px(12)) << c->Name();
        const bool label = c->Kind() == gui::TControlKind::StaticText;
        EXPECT_EQ(lf.lfWeight, label ? FW_BOLD : FW_NORMAL) << c->Name();
    }
}

// Where a family of the form's list is missing, the next installed one is
// taken, and it is a proportional face: asked for a missing family, the
// font mapper would pick a monospaced gothic by the character set alone.
TEST_F(WindowSettings, FontIsTheFirstInstalledFamilyAndProportional) {
    gui::TFont font = form.Font();
    for (const char* missing : {"", "Korvane Missing Gothic"}) {
        if (*missing) font.Families.insert(font.Families.begin(), missing);
        gui::TForm other;
        other.SetFont(font);
        const HWND label = Child(other.Add<gui::TStaticText>("Label"), WindowOf(other));
        const HFONT hfont = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
        const std::string face = Narrow(FontOf(label).lfFaceName);
        EXPECT_NE(face, "Korvane Missing Gothic");
        EXPECT_NE(std::find(font.Families.begin(), font.Families.end(), face), font.Families.end()) << face;
        const HDC dc = GetDC(label);
        const HGDIOBJ old = SelectObject(dc, hfont);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SIZE narrow{};
        SIZE wide{};
        GetTextExtentPoint32W(dc, L"iiii", 4, &narrow);
        GetTextExtentPoint32W(dc, L"WWWW", 4, &wide);
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        // The bit's name says the opposite of what it means: set is proportional.
        EXPECT_NE(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << face;
        EXPECT_LT(narrow.cx * 3, wide.cx * 2) << face;  // "i" well narrower than "W"
    }
}

TEST_F(WindowSettings, LayoutScaledWithTheFont) {
    struct Case {
        const gui::TControl* control;
        RECT design;  // left, top, right, bottom at 96 dpi
    };
    for (const Case& c : {Case{form.Edit1, {64, 0, 89, 20}}, Case{form.Edit7, {160, 24, 185, 44}},
                          Case{form.Button3, {152, 75, 185, 92}}, Case{form.StaticText3, {0, 58, 57, 75}}}) {
        RECT r{};
        GetWindowRect(Child(c.control), &r);
        MapWindowPoints(nullptr, form_hwnd, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, Px(c.design.left)) << c.control->Name();
        EXPECT_EQ(r.top, Px(c.design.top)) << c.control->Name();
        EXPECT_EQ(r.right - r.left, Px(c.design.right - c.design.left)) << c.control->Name();
        EXPECT_EQ(r.bottom - r.top, Px(c.design.bottom - c.design.top)) << c.control->Name();
    }
}

TEST_F(WindowSettings, LabelsCentredAndSunken) {
    for (const gui::TControl* label : {form.StaticText1, form.StaticText2, form.StaticText3}) {
        const LONG_PTR style = Style(Child(label));
        EXPECT_EQ(style & SS_TYPEMASK, SS_CENTER) << label->Name();
        EXPECT_NE(style & SS_SUNKEN, 0) << label->Name();
        EXPECT_EQ(style & WS_TABSTOP, 0) << label->Name();
    }
}

TEST_F(WindowSettings, ByteFieldsTwoCapitalsChecksumReadOnlyCarrierFree) {
    for (const gui::TEdit* e : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7,
                                form.Edit8}) {
        const HWND h = Child(e);
        EXPECT_EQ(SendMessageW(h, EM_GETLIMITTEXT, 0, 0), 2) << e->Name();
        EXPECT_NE(Style(h) & ES_UPPERCASE, 0) << e->Name();
        EXPECT_EQ((Style(h) & ES_READONLY) != 0, e == form.Edit8) << e->Name();
        EXPECT_NE(GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0) << e->Name();
    }
    const HWND carrier = Child(form.Edit9);
    EXPECT_FALSE(IsWindowVisible(carrier));
    EXPECT_GT(SendMessageW(carrier, EM_GETLIMITTEXT, 0, 0), 1000);
    EXPECT_EQ(Style(carrier) & ES_UPPERCASE, 0);
}

TEST_F(WindowSettings, ByteFieldsHaveNoInputMethod) {
    for (const gui::TEdit* e : {form.Edit1, form.Edit4, form.Edit7, form.Edit8}) {
        const HWND h = Child(e);
        const HIMC context = ImmGetContext(h);
        EXPECT_EQ(context, nullptr) << e->Name();
        if (context) ImmReleaseContext(h, context);
    }
}

TEST_F(WindowSettings, FocusedButtonDrawnAsDefaultButton) {
    form.Show();
    const auto isDefault = [&](const gui::TControl* c) { return (Style(Child(c)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; };
    form.Button1->SetFocus();
    ASSERT_TRUE(form.Button1->Focused());
    EXPECT_TRUE(isDefault(form.Button1));
    EXPECT_FALSE(isDefault(form.Button4));
    form.Button4->SetFocus();
    EXPECT_FALSE(isDefault(form.Button1));
    EXPECT_TRUE(isDefault(form.Button4));
    form.Edit1->SetFocus();
    EXPECT_FALSE(isDefault(form.Button4));
}

TEST_F(WindowSettings, WindowIconIsTheArtwork) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(form_hwnd, WM_GETICON, ICON_BIG, 0));
    ASSERT_TRUE(icon);
    EXPECT_EQ(IconMask(icon).bmWidth, 32);

    // Drawn on grey, as a taskbar shows it: black lettering, its white
    // outline, the ground let through.
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all{0, 0, 32, 32};
    const HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    FillRect(dc, &all, grey);
    DeleteObject(grey);
    ASSERT_TRUE(DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL));
    int wrong = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const char c = kKorvaneIconRows[y][x];
            const COLORREF want = c == '#' ? RGB(0, 0, 0) : c == 'o' ? RGB(255, 255, 255) : RGB(128, 128, 128);
            if (GetPixel(dc, x, y) != want && ++wrong <= 5) ADD_FAILURE() << "pixel " << x << "," << y << " of '" << c << "'";
        }
    }
    EXPECT_EQ(wrong, 0);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

}  // namespace
