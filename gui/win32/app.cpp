// The Win32 application object behind TApplication: common controls, the
// message loop and the message box; and the report of a failed call.
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "gui/forms.h"
#include "gui/native.h"

namespace gui::native::win32 {

void LogLastError(const char* call) {
    const DWORD error = GetLastError();
    wchar_t* buffer = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string reason = buffer ? Narrow(buffer) : std::string();
    if (buffer) LocalFree(buffer);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    const std::string line = std::string("Korvane: ") + call + " failed, error " + std::to_string(error) + ": " +
                             reason + "\n";
    OutputDebugStringW(Widen(line).c_str());
    std::fputs(line.c_str(), stderr);
}

namespace {

void SetTopmost(HWND hwnd, bool onTop) {
    SetWindowPos(hwnd, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

class Win32App final : public App {
public:
    Win32App() {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
    }

    // The taskbar shows the main form's caption: the title has no window
    // of its own to name.
    void SetTitle(const std::string&) override {}

    // Tab and the arrow keys are the form's own: no IsDialogMessage.
    void Run() override {
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    void MessageBox(TForm* owner, const std::string& text, const std::string& caption,
                    unsigned flags) override {
        const HWND parent = owner ? WindowOf(*owner) : GetActiveWindow();
        // An always-on-top owner steps back while the box shows, so that
        // the box is in front of it, and comes forward again afterwards.
        const bool topmost = parent && (GetWindowLongPtrW(parent, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        if (topmost) SetTopmost(parent, false);
        ::MessageBoxW(parent, Widen(text).c_str(), Widen(caption).c_str(), flags);
        if (topmost) SetTopmost(parent, true);
        if (parent) SetForegroundWindow(parent);
    }
};

}  // namespace
}  // namespace gui::native::win32

namespace gui::native {
std::unique_ptr<App> CreateApp() { return std::make_unique<win32::Win32App>(); }
}  // namespace gui::native
