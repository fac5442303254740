// Korvane.exe started as a user starts it: one copy at a time, whatever the
// file is called, the show command honoured, exit code 0 however it closes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/program_path.h"

namespace {

constexpr DWORD kPatienceMs = 20000;

struct Started {
    PROCESS_INFORMATION pi{};
    bool ok = false;
};

Started Start(const std::wstring& exe, int showCommand = -1) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    if (showCommand >= 0) {
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = static_cast<WORD>(showCommand);
    }
    Started s;
    std::wstring commandLine = L"\"" + exe + L"\"";
    s.ok = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &s.pi);
    return s;
}

struct WindowSearch {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindWindowOf(HWND hwnd, LPARAM lp) {
    auto& search = *reinterpret_cast<WindowSearch*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t cls[32] = {};
    GetClassNameW(hwnd, cls, 32);
    if (pid != search.pid || std::wstring(cls) != L"Korvane" || !IsWindowVisible(hwnd)) return TRUE;
    search.found = hwnd;
    return FALSE;
}

HWND MainWindowOf(DWORD pid) {
    WindowSearch search{pid, nullptr};
    EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindow(const Started& s) {
    for (DWORD waited = 0; waited < kPatienceMs; waited += 20) {
        if (const HWND w = MainWindowOf(s.pi.dwProcessId)) return w;
        if (WaitForSingleObject(s.pi.hProcess, 20) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
}

// Waits for the process to end, watching that it never shows a window.
// Returns its exit code, or -1 when it does not end in time.
long long ExitCodeWithoutWindow(const Started& s, bool& showedWindow) {
    showedWindow = false;
    for (DWORD waited = 0; waited < kPatienceMs; waited += 10) {
        showedWindow = showedWindow || MainWindowOf(s.pi.dwProcessId) != nullptr;
        if (WaitForSingleObject(s.pi.hProcess, 10) == WAIT_OBJECT_0) {
            DWORD code = 0;
            GetExitCodeProcess(s.pi.hProcess, &code);
            return code;
        }
    }
    return -1;
}

long long ExitCode(const Started& s) {
    if (WaitForSingleObject(s.pi.hProcess, kPatienceMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(s.pi.hProcess, &code);
    return code;
}

void Release(Started& s) {
    if (!s.ok) return;
    if (WaitForSingleObject(s.pi.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(s.pi.hProcess, 1);
    CloseHandle(s.pi.hThread);
    CloseHandle(s.pi.hProcess);
    s.ok = false;
}

class Startup : public testing::Test {
protected:
    void TearDown() override {
        for (Started* s : {&first, &second}) Release(*s);
        if (!copy.empty()) DeleteFileW(copy.c_str());
    }

    // A copy of the program under another file name, in the temp folder.
    std::wstring CopyUnderOtherName() {
        wchar_t dir[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, dir);
        copy = std::wstring(dir) + L"GsSum-copy.exe";
        return CopyFileW(ProgramPath().c_str(), copy.c_str(), FALSE) ? copy : L"";
    }

    Started first;
    Started second;
    std::wstring copy;
};

TEST_F(Startup, SecondStartLeavesAtOnceWithoutWindowAndFirstRunsOn) {
    first = Start(ProgramPath());
    ASSERT_TRUE(first.ok);
    const HWND window = WaitForWindow(first);
    ASSERT_TRUE(window) << "the first copy shows no window";

    second = Start(ProgramPath());
    ASSERT_TRUE(second.ok);
    bool showed = false;
    EXPECT_EQ(ExitCodeWithoutWindow(second, showed), 0);
    EXPECT_FALSE(showed);
    EXPECT_EQ(WaitForSingleObject(first.pi.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_TRUE(IsWindowVisible(window));

    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(ExitCode(first), 0);
}

TEST_F(Startup, CopyUnderAnotherFileNameIsRefusedToo) {
    const std::wstring other = CopyUnderOtherName();
    ASSERT_FALSE(other.empty());
    first = Start(ProgramPath());
    ASSERT_TRUE(first.ok);
    ASSERT_TRUE(WaitForWindow(first));

    second = Start(other);
    ASSERT_TRUE(second.ok);
    bool showed = false;
    EXPECT_EQ(ExitCodeWithoutWindow(second, showed), 0);
    EXPECT_FALSE(showed);
}

TEST_F(Startup, StartAfterTheFirstHasEndedRuns) {
    first = Start(ProgramPath());
    ASSERT_TRUE(first.ok);
    const HWND window = WaitForWindow(first);
    ASSERT_TRUE(window);
    // The close box and the system menu both send this.
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(ExitCode(first), 0);

    second = Start(ProgramPath());
    ASSERT_TRUE(second.ok);
    const HWND again = WaitForWindow(second);
    ASSERT_TRUE(again) << "a start after the first copy ended shows no window";
    PostMessageW(again, WM_CLOSE, 0, 0);
    EXPECT_EQ(ExitCode(second), 0);
}

// A hidden start shows the window normally: an invisible copy would hold
// the lock and turn every later start away.
TEST_F(Startup, ShowCommandOfTheStartIsHonoured) {
    struct Case {
        int command;
        bool zoomed;
        bool iconic;
    };
    for (const Case c : {Case{SW_SHOWMAXIMIZED, true, false}, Case{SW_SHOWMINNOACTIVE, false, true},
                         Case{SW_SHOWNORMAL, false, false}, Case{SW_HIDE, false, false}}) {
        first = Start(ProgramPath(), c.command);
        ASSERT_TRUE(first.ok);
        const HWND window = WaitForWindow(first);
        ASSERT_TRUE(window) << "show command " << c.command;
        EXPECT_EQ(IsZoomed(window) != FALSE, c.zoomed) << "show command " << c.command;
        EXPECT_EQ(IsIconic(window) != FALSE, c.iconic) << "show command " << c.command;
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(ExitCode(first), 0);
        Release(first);
    }
}

}  // namespace
