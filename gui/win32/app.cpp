// The Win32 application object behind TApplication: common controls, the
// message loop and the message box. Text crosses the API as UTF-16.
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <commctrl.h>

#include "gui/forms.h"
#include "gui/native.h"

namespace gui::native::win32 {

std::wstring Widen(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

std::wstring WindowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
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

    void SetTitle(const std::string& title) override { title_ = Widen(title); }

    // Tab and the arrow keys are the form's own: no IsDialogMessage.
    void Run(TForm&) override {
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    int MessageBox(TForm* owner, const std::string& text, const std::string& caption,
                   unsigned flags) override {
        const HWND parent = owner ? WindowOf(*owner) : GetActiveWindow();
        // An always-on-top owner steps back while the box shows, so that
        // the box is in front of it, and comes forward again afterwards.
        const bool topmost = parent && (GetWindowLongPtrW(parent, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        if (topmost) SetTopmost(parent, false);
        const int result = ::MessageBoxW(parent, Widen(text).c_str(), Widen(caption).c_str(), flags);
        if (topmost) SetTopmost(parent, true);
        if (parent) SetForegroundWindow(parent);
        return result;
    }

private:
    std::wstring title_;
};

}  // namespace
}  // namespace gui::native::win32

namespace gui::native {
std::unique_ptr<App> CreateApp() { return std::make_unique<win32::Win32App>(); }
}  // namespace gui::native
