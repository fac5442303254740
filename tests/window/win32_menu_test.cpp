// The window's system menu (Alt+Space, the platform's key for it) opens from
// a field, runs its own modal loop, and closes on Escape; the window then
// takes keys again, with the focus back in the field it was in.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>

#include "gui/win32/backend.h"
#include "gui/win32/control.h"
#include "tests/window/driver.h"

namespace korvane::test {
namespace {

constexpr ULONGLONG kPatienceMs = 5000;
constexpr ULONGLONG kEscapeEveryMs = 150;

BOOL CALLBACK FindMenu(HWND hwnd, LPARAM lp) {
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    if (std::wcscmp(cls, L"#32768") != 0 || !IsWindowVisible(hwnd)) return TRUE;
    *reinterpret_cast<HWND*>(lp) = hwnd;
    return FALSE;
}

// A menu window of this thread on screen.
HWND OpenMenu() {
    HWND menu = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindMenu, reinterpret_cast<LPARAM>(&menu));
    return menu;
}

bool InMenuMode() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE);
}

void PressEscape() {
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = VK_ESCAPE;
        i.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_ESCAPE, MAPVK_VK_TO_VSC));
    }
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

// Inside the menu's loop a thread timer still fires: it notes the menu on
// screen and presses Escape, as a user would, until the menu mode ends; at
// the deadline it ends the menu itself, so that a failing test still ends.
struct MenuWatch {
    bool menuSeen = false;
    int escapes = 0;
    bool forced = false;
    ULONGLONG deadline = 0;
    ULONGLONG lastEscape = 0;
};
MenuWatch* watch = nullptr;

void CALLBACK WatchMenu(HWND, UINT, UINT_PTR, DWORD) {
    if (!watch) return;
    const ULONGLONG now = GetTickCount64();
    const bool open = OpenMenu() != nullptr;
    watch->menuSeen = watch->menuSeen || open;
    if (!watch->menuSeen || !(open || InMenuMode())) return;
    if (now >= watch->deadline) {
        watch->forced = true;
        EndMenu();
        return;
    }
    if (now - watch->lastEscape < kEscapeEveryMs) return;
    watch->lastEscape = now;
    ++watch->escapes;
    PressEscape();
}

TEST(Win32SystemMenu, EscapeClosesItAndTheFieldTakesKeysAgain) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    driver->Click(*form.Edit3);
    driver->TypeText("7");
    ASSERT_TRUE(form.Edit3->Focused());
    const HWND field = gui::native::win32::CreateWindowIfNeeded(*form.Edit3);
    ASSERT_EQ(GetFocus(), field);

    MenuWatch w;
    w.deadline = GetTickCount64() + kPatienceMs;
    watch = &w;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, WatchMenu);
    driver->PressKey(Key::Space, {false, false, true});  // returns once the menu's loop has ended
    KillTimer(nullptr, timer);
    watch = nullptr;

    EXPECT_TRUE(w.menuSeen) << "Alt+Space opened no system menu";
    EXPECT_FALSE(w.forced) << "the menu was still open after " << w.escapes << " Escapes";
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_FALSE(InMenuMode());
    std::printf("system menu: closed after %d Escape(s)\n", w.escapes);
    // The focus is back in the field, and the field takes keys again.
    EXPECT_EQ(GetFocus(), field);
    EXPECT_TRUE(form.Edit3->Focused());
    driver->TypeText("f");
    EXPECT_EQ(form.Edit3->Text(), "7F");
    driver->PressKey(Key::Return);
    EXPECT_TRUE(form.Edit4->Focused()) << "Enter did not move on from Edit3";
}

}  // namespace
}  // namespace korvane::test
