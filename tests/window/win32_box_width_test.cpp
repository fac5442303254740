// The width the system's box wraps its text at, measured on the box itself,
// against the lines the form library lays a box's text out in: none of
// them is wider, so that the box keeps the breaks laid out. The figures
// are printed (Wine wraps where its box's template puts the text's edge).
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <iostream>
#include <string>

#include "gui/forms.h"
#include "tests/window/driver.h"

namespace korvane::test {
namespace {

// The text control of the box of this thread that shows now.
HWND BoxText(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[16] = {};
        GetClassNameW(child, cls, 16);
        if (_wcsicmp(cls, L"Static") == 0 && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON &&
            GetWindowTextLengthW(child) > 0) {
            return child;
        }
    }
    return nullptr;
}

// What a box showed: its text control's client width and its lines' widest
// width in its font, in pixels.
struct Shown {
    int client = 0;
    int widest = 0;
    int word = 0;  // of " i", the step a text of such words wraps in
};
Shown shown;

void CALLBACK ReadAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = GetActiveWindow();
    HWND text = box ? BoxText(box) : nullptr;
    if (!text) return;
    KillTimer(nullptr, timer);
    RECT r{};
    GetClientRect(text, &r);
    shown.client = r.right;
    std::wstring all = gui::native::win32::WindowText(text);
    HDC dc = GetDC(text);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0)));
    shown.widest = 0;
    for (std::size_t from = 0; from <= all.size();) {
        std::size_t to = all.find(L"\r\n", from);
        if (to == std::wstring::npos) to = all.size();
        SIZE size{};
        GetTextExtentPoint32W(dc, all.c_str() + from, static_cast<int>(to - from), &size);
        shown.widest = std::max<int>(shown.widest, size.cx);
        from = to + 2;
    }
    SIZE word{};
    GetTextExtentPoint32W(dc, L" i", 2, &word);
    shown.word = word.cx;
    SelectObject(dc, old);
    ReleaseDC(text, dc);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(Win32BoxWidth, LaidOutLinesFitWhereTheSystemWraps) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    // The system's own wrapping of words parted by spaces, wider than any box.
    std::wstring words;
    for (int i = 0; i < 300; ++i) words += L"i ";
    SetTimer(nullptr, 0, 20, ReadAndClose);
    ::MessageBoxW(nullptr, words.c_str(), L"幅", MB_OK | MB_TASKMODAL);
    const Shown system = shown;
    // The library's layout of a line of Japanese wider than any box.
    std::string line;
    for (int i = 0; i < 40; ++i) line += "ファイルを読み、";
    SetTimer(nullptr, 0, 20, ReadAndClose);
    gui::Application->MessageBox(line, "幅", gui::mbOK | gui::mbTaskModal);
    const Shown library = shown;
    // The system wraps at an edge no nearer than its widest line, and
    // nearer than that line with one word more.
    const int edge = system.client + system.word - 1;
    std::cout << "system box wraps within " << system.client << " to " << edge << " px; library lines at most "
              << library.widest << " px\n";
    ASSERT_GT(system.client, 0);
    ASSERT_GT(library.widest, 0);
    EXPECT_LE(library.widest, edge);
    // Not much narrower either: a box whose lines end well before the edge
    // wastes the width the system gives it.
    EXPECT_GE(library.widest * 10, system.client * 9);
}

}  // namespace
}  // namespace korvane::test
