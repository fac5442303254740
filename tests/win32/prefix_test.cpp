// The Wine prefix the scripts make, as a Windows program sees it: the
// system's own UI fonts (message boxes, tooltips) draw Japanese letters,
// as Windows' font linking makes them do. Passes on Windows as it is.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 48;

// The pixels of one character drawn black on white in the font.
std::vector<DWORD> Drawn(const LOGFONTW& font, wchar_t c) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSize, -kSize, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HFONT f = CreateFontIndirectW(&font);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, f);
    const RECT all{0, 0, kSize, kSize};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 4, 4, &c, 1);
    GdiFlush();
    std::vector<DWORD> pixels(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + kSize * kSize);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(f);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

bool HasInk(const std::vector<DWORD>& pixels) {
    for (const DWORD p : pixels) {
        if ((p & 0xFFFFFF) != 0xFFFFFF) return true;
    }
    return false;
}

// Two different kanji that come out as the same picture are the one box a
// font without them draws for any missing letter.
TEST(SystemFonts, DrawJapaneseLetters) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    const std::pair<const char*, LOGFONTW> fonts[] = {{"message box font", metrics.lfMessageFont},
                                                      {"tooltip font", metrics.lfStatusFont}};
    for (const auto& [role, font] : fonts) {
        LOGFONTW large = font;
        large.lfHeight = -24;
        const std::vector<DWORD> first = Drawn(large, L'計'), second = Drawn(large, L'算');
        EXPECT_TRUE(HasInk(first)) << role;
        EXPECT_NE(first, second) << role << " (" << std::string(font.lfFaceName, font.lfFaceName + wcslen(font.lfFaceName))
                                 << ") draws 計 and 算 alike: it has no Japanese letters";
    }
}

}  // namespace
