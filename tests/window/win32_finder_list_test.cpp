// The finder's list on Win32: every row, the longest too, can be read to
// its end, the list scrolled sideways as far as it goes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gui/win32/control.h"
#include "ui/finder_unit.h"
#include "ui/form_unit.h"

namespace {

TEST(Win32FinderList, LongestRowEndsWithinTheListScrolledRight) {
    TForm1 form;
    TFindForm box(form.Font());
    box.Show();
    const HWND list = gui::native::win32::CreateWindowIfNeeded(*box.ListBox1);
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    ASSERT_GT(count, 0);
    const HDC dc = GetDC(list);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
    LONG longest = 0;
    for (int i = 0; i < count; ++i) {
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        longest = std::max(longest, size.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    RECT client{};
    GetClientRect(list, &client);
    ASSERT_GT(longest, client.right) << "no row is longer than the list is wide: nothing to check";
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(list, SB_HORZ, &bar)) << "the list has no horizontal scroll bar";
    // Scrolled to the end, the view's right edge is at bar.nMax + 1.
    EXPECT_GE(bar.nMax + 1, longest);
}

}  // namespace
