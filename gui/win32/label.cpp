// The Win32 label behind TStaticText: sunken border, centred bold text on
// the button face.
#include "gui/win32/control.h"

#include <string>

#include "gui/controls.h"
#include "gui/forms.h"

namespace gui::native::win32 {
namespace {

constexpr ChildWindow::Kind kLabel{L"STATIC", SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN | SS_NOPREFIX, 0, true};
constexpr UINT kTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// A face without a bold style is drawn bold by the system. Windows thickens
// every stroke by a pixel, which at least doubles a 12 px text's thin
// strokes; Wine's synthetic bold adds about a fifth at 96 dpi, which reads
// as the normal weight. Below this much ink the label draws its text a
// second time, a pixel to the right, as Windows' own emboldening does.
constexpr double kBoldInk = 1.4;

// How much ink text leaves in font, counted in the pixels it darkens.
long Ink(HFONT font, const std::wstring& text) {
    constexpr int kWidth = 200;
    constexpr int kHeight = 40;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    if (!bitmap || !dc) {
        if (bitmap) DeleteObject(bitmap);
        if (dc) DeleteDC(dc);
        return 0;
    }
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    RECT r{0, 0, kWidth, kHeight};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, kTextFormat);
    GdiFlush();
    long ink = 0;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int i = 0; i < kWidth * kHeight; ++i) ink += 255 - static_cast<long>(pixels[i] & 0xFF);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return ink;
}

// The captions of the form's labels, in the order they were made: the text
// the bold is measured with.
std::wstring LabelCaptions(const TForm& form) {
    std::wstring captions;
    for (const auto& control : form.Controls()) {
        if (control->Kind() == TControlKind::StaticText) captions += Widen(control->Text());
    }
    return captions;
}

// Whether the system's bold of font draws sample too light to read as bold.
bool BoldTooLight(HFONT bold, const std::wstring& sample) {
    LOGFONTW normalFace{};
    if (!GetObjectW(bold, sizeof normalFace, &normalFace)) return false;
    normalFace.lfWeight = FW_NORMAL;
    const HFONT normal = CreateFontIndirectW(&normalFace);
    if (!normal) return false;
    const long normalInk = Ink(normal, sample);
    DeleteObject(normal);
    return normalInk > 0 && static_cast<double>(Ink(bold, sample)) < kBoldInk * static_cast<double>(normalInk);
}

class Win32StaticText final : public ChildControl<Label> {
public:
    Win32StaticText(TStaticText& owner, FormWindow& form) : ChildControl(owner, form, kLabel) {}

    HBRUSH OnColor(HDC dc) override {
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return GetSysColorBrush(COLOR_BTNFACE);
    }
    // MSAA has no relations between objects: each field carries a name of
    // its own instead.
    void SetLabelFor(const std::vector<Control*>&) override {}

protected:
    // Where the system's bold is too light, the text once more, a pixel to
    // the right, over what the system drew.
    void OnPainted() override {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
        if (!font) return;
        // The labels share the form's bold font: it is measured once for
        // each font (a handle may be used again for another size).
        static HFONT measuredFont = nullptr;
        static LONG measuredHeight = 0;
        static bool overstrike = false;
        LOGFONTW face{};
        GetObjectW(font, sizeof face, &face);
        if (font != measuredFont || face.lfHeight != measuredHeight) {
            measuredFont = font;
            measuredHeight = face.lfHeight;
            overstrike = BoldTooLight(font, LabelCaptions(Owner().Owner()));
        }
        if (!overstrike) return;
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
        RECT r{};
        GetClientRect(hwnd_, &r);
        OffsetRect(&r, 1, 0);
        const HDC dc = GetDC(hwnd_);
        const HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, kTextFormat);
        SelectObject(dc, old);
        ReleaseDC(hwnd_, dc);
    }
};

}  // namespace

std::unique_ptr<Label> MakeStaticText(TStaticText& owner, FormWindow& form) {
    return std::make_unique<Win32StaticText>(owner, form);
}

}  // namespace gui::native::win32
