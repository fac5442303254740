// The dialog watch on the Win32 backend: the top-level windows of the GUI
// thread, and a thread timer, which also fires inside a message box's or a
// menu's own loop.
#include <windows.h>

#include <string>

#include "gui/win32/backend.h"
#include "tests/stress/dialogs.h"

namespace korvane::test {
namespace {

using gui::native::win32::Narrow;
using gui::native::win32::WindowText;

struct Search {
    HWND main = nullptr;
    std::vector<std::string>* stray = nullptr;
};

BOOL CALLBACK NoteStray(HWND hwnd, LPARAM lp) {
    auto& s = *reinterpret_cast<Search*>(lp);
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (hwnd == s.main || !IsWindowVisible(hwnd) || std::wstring(cls) == L"tooltips_class32") return TRUE;
    s.stray->push_back(Narrow(WindowText(hwnd)) + " (" + Narrow(cls) + ")");
    return TRUE;
}

std::vector<std::string>* guarded = nullptr;
std::size_t* menusEnded = nullptr;

// A dialog box is closed; a menu (#32768) is ended, which also takes down
// its submenus and gives the focus back to where it was.
BOOL CALLBACK CloseBox(HWND hwnd, LPARAM) {
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    const std::wstring name = cls;
    if ((name != L"#32770" && name != L"#32768") || !IsWindowVisible(hwnd)) return TRUE;
    if (name == L"#32768") {
        EndMenu();
        if (menusEnded) {
            ++*menusEnded;
        } else {
            guarded->push_back("menu (" + Narrow(cls) + ")");
        }
        return FALSE;
    }
    guarded->push_back(Narrow(WindowText(hwnd)) + " (modal " + Narrow(cls) + ")");
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    return TRUE;
}

void CALLBACK WatchForBoxes(HWND, UINT, UINT_PTR, DWORD) {
    if (guarded) EnumThreadWindows(GetCurrentThreadId(), CloseBox, 0);
}

}  // namespace

const bool kAltSpaceOpensSystemMenu = true;

std::vector<std::string> StrayWindows(WindowDriver& driver) {
    std::vector<std::string> stray;
    Search s{gui::native::win32::WindowOf(driver.Form()), &stray};
    EnumThreadWindows(GetCurrentThreadId(), NoteStray, reinterpret_cast<LPARAM>(&s));
    return stray;
}

void RunGuarded(const std::function<void()>& action, std::vector<std::string>& stray, std::size_t* menus) {
    guarded = &stray;
    menusEnded = menus;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, WatchForBoxes);
    action();
    KillTimer(nullptr, timer);
    guarded = nullptr;
    menusEnded = nullptr;
}

}  // namespace korvane::test
