// The Win32 floor of Korvane's window: the minimal window with the same
// seventeen native controls (nine edits, five buttons, three labels) in
// their places, made straight from the API with common controls 6 (the
// manifest beside this file), and nothing else: no fonts of its own, no
// hooks, no tooltips, no lock.
#include "win32_window.h"

namespace {

struct Child {
    const wchar_t* cls;
    const wchar_t* text;
    int x, y, w, h;
};

constexpr DWORD kEdit = WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kLabel = SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN;

constexpr Child kChildren[] = {
    {L"STATIC", L"Address", 0, 0, 64, 20},  {L"EDIT", L"", 64, 0, 25, 20},    {L"EDIT", L"", 89, 0, 25, 20},
    {L"EDIT", L"", 114, 0, 25, 20},         {L"STATIC", L"Data", 0, 20, 64, 20}, {L"EDIT", L"", 64, 20, 25, 20},
    {L"EDIT", L"", 89, 20, 25, 20},         {L"EDIT", L"", 114, 20, 25, 20},  {L"EDIT", L"", 139, 20, 25, 20},
    {L"STATIC", L"Sum", 164, 0, 50, 20},    {L"EDIT", L"", 164, 20, 50, 20},  {L"BUTTON", L"GO", 0, 44, 48, 25},
    {L"BUTTON", L"CLS", 48, 44, 48, 25},    {L"BUTTON", L"END", 96, 44, 48, 25}, {L"BUTTON", L"Info", 144, 44, 48, 25},
    {L"BUTTON", L"Copy", 192, 44, 47, 25},  {L"EDIT", L"", 0, 70, 239, 20},
};

DWORD StyleOf(const wchar_t* cls) {
    if (cls[0] == L'E') return kEdit;
    if (cls[0] == L'S') return kLabel;
    return WS_TABSTOP | BS_PUSHBUTTON;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const HWND hwnd = bench::MakeWindow(instance, L"ControlsWin32", L"Controls Win32");
    for (const Child& c : kChildren) {
        const DWORD ex = c.cls[0] == L'E' ? WS_EX_CLIENTEDGE : 0;
        CreateWindowExW(ex, c.cls, c.text, WS_CHILD | WS_VISIBLE | StyleOf(c.cls), c.x, c.y, c.w, c.h, hwnd,
                        nullptr, instance, nullptr);
    }
    ShowWindow(hwnd, show);
    return bench::RunUntilClosed();
}
