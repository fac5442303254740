// Hints on Win32 show only while Korvane is the active application: with
// the pointer on a control of the stay-on-top window while another
// program's window is active, no tip comes up.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "gui/win32/backend.h"
#include "tests/window/driver.h"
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

}  // namespace
}  // namespace korvane::test
