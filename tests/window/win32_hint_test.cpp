// Hints on Win32 show only while Korvane is the active application: with
// the pointer on a control of the stay-on-top window while another
// program's window is active, no tip comes up.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <atomic>
#include <cwchar>
#include <thread>

#include "gui/win32/backend.h"
#include "gui/win32/control.h"
#include "tests/window/driver.h"
#include "tests/window/scenarios.h"
#include "tests/window/win32_input.h"
#include "tests/window/win32_pump.h"

namespace korvane::test {
namespace {

constexpr DWORD kPatienceMs = 5000;

// A top-level window on a thread of its own, so with an input queue of its
// own, as another program's window has; away from the centred form.
class OtherProgram {
public:
    OtherProgram() : thread_([this] { Run(); }) {
        PumpUntil([this] { return window_ != nullptr; }, kPatienceMs);
    }
    ~OtherProgram() {
        if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
        thread_.join();
    }
    HWND Window() const { return window_; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_DESTROY) PostQuitMessage(0);
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    void Run() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OtherProgram";
        RegisterClassW(&wc);
        const HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"Other program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                          0, 0, 160, 80, nullptr, nullptr, wc.hInstance, nullptr);
        window_ = hwnd;
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    }

    std::atomic<HWND> window_{nullptr};
    std::thread thread_;
};

TEST(Win32Hints, NoHintWhileAnotherProgramIsActive) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    const HWND korvane = gui::native::win32::WindowOf(form);
    {
        OtherProgram other;
        ASSERT_NE(other.Window(), nullptr);
        SetForegroundWindow(other.Window());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other.Window(); }, kPatienceMs));
        EXPECT_EQ(driver->HintShownFor(*form.Button1), "");
        EXPECT_EQ(driver->HintShownFor(*form.Edit1), "");
    }
    // Korvane active again: the same hint shows.
    SetForegroundWindow(korvane);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == korvane; }, kPatienceMs));
    EXPECT_EQ(driver->HintShownFor(*form.Button1), "Check Sum 計算");
}

// A visible window of this thread of the class, or null.
HWND ShownWindowOfClass(const wchar_t* cls) {
    struct Find {
        const wchar_t* cls;
        HWND found;
    } find{cls, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto& f = *reinterpret_cast<Find*>(lp);
            wchar_t name[32] = {};
            GetClassNameW(hwnd, name, 32);
            if (std::wcscmp(name, f.cls) != 0 || !IsWindowVisible(hwnd)) return TRUE;
            f.found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
}

// Inside the menu's loop: whether a tip showed while the menu did; the
// menu ends after a while with the pointer resting on Copy.
struct TipOverMenu {
    ULONGLONG menuSince = 0;
    bool tipOverMenu = false;
    bool ended = false;
};
TipOverMenu* tipWatch = nullptr;

constexpr ULONGLONG kMenuRestMs = 1500;

void CALLBACK WatchTipOverMenu(HWND, UINT, UINT_PTR, DWORD) {
    if (!tipWatch || tipWatch->ended || !ShownWindowOfClass(L"#32768")) return;
    const ULONGLONG now = GetTickCount64();
    if (tipWatch->menuSince == 0) tipWatch->menuSince = now;
    if (ShownWindowOfClass(TOOLTIPS_CLASSW)) tipWatch->tipOverMenu = true;
    if (now - tipWatch->menuSince < kMenuRestMs) return;
    tipWatch->ended = true;
    EndMenu();
}

TEST(Win32Hints, NoHintOverTheOpenMenu) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    const std::string filled = RunScenario(*driver, "type 40; key Return; type 00; key Return; type 7F; key Return; "
                                                    "type 00; key Return; click Button1; enabled Button5");
    ASSERT_EQ(filled, "");
    RECT r{};
    GetWindowRect(gui::native::win32::CreateWindowIfNeeded(*form.Button5), &r);
    const POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // The pointer comes to rest on Copy and right-clicks at once: the
    // tip's delay runs out while the menu is open.
    INPUT rest[] = {MouseInput({at.x - 1, at.y}, 0), MouseInput(at, 0)};
    SendInput(2, rest, sizeof(INPUT));
    TipOverMenu watch;
    tipWatch = &watch;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, WatchTipOverMenu);
    INPUT click[] = {MouseInput(at, MOUSEEVENTF_RIGHTDOWN), MouseInput(at, MOUSEEVENTF_RIGHTUP)};
    SendInput(2, click, sizeof(INPUT));
    PumpUntil([&] { return watch.ended; }, kPatienceMs);
    KillTimer(nullptr, timer);
    tipWatch = nullptr;
    EXPECT_NE(watch.menuSince, 0u) << "no menu came up";
    EXPECT_FALSE(watch.tipOverMenu) << "a hint showed over the open menu";
}

}  // namespace
}  // namespace korvane::test
