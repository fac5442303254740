// The window driver on the Win32 backend: real keyboard and mouse input
// through SendInput, the system clipboard read back through the clipboard
// API, the real message box found among the thread's windows.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <utility>
#include <vector>

#include "gui/win32/backend.h"
#include "gui/win32/control.h"
#include "tests/window/driver.h"
#include "tests/window/win32_input.h"
#include "tests/window/win32_pump.h"

namespace korvane::test {
namespace {

using gui::native::win32::CreateWindowIfNeeded;
using gui::native::win32::Narrow;
using gui::native::win32::Widen;
using gui::native::win32::WindowText;

constexpr DWORD kPatienceMs = 5000;

// A DROPFILES block as Explorer makes one: the header, then the wide
// paths, each ended by a NUL, and one more NUL.
HGLOBAL DropOf(const std::vector<std::string>& paths) {
    std::wstring names;
    for (const std::string& p : paths) names += Widen(p) + L'\0';
    names += L'\0';
    const HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
    if (auto* drop = mem ? static_cast<DROPFILES*>(GlobalLock(mem)) : nullptr) {
        drop->pFiles = sizeof(DROPFILES);
        drop->fWide = TRUE;
        std::wmemcpy(reinterpret_cast<wchar_t*>(drop + 1), names.data(), names.size());
        GlobalUnlock(mem);
    }
    return mem;
}
constexpr ULONGLONG kAskAgainMs = 500;
constexpr DWORD kHintWaitMs = 2000;

bool IsTimer(UINT message) { return message == WM_TIMER || message == 0x0118; }  // WM_SYSTIMER

// Dispatches messages until, apart from timers, the queue has stayed empty
// for a moment. Timers tick on for as long as the pointer rests on a
// button (hover tracking), so they do not count as activity. A queue that
// never runs dry (a message that posts itself again) ends at the deadline
// too; a modal loop inside a dispatch is the watch timers' to end.
void Pump(DWORD quietMs = 10) {
    constexpr DWORD kActivity = QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE | QS_PAINT;
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    while (GetTickCount64() < deadline) {
        MSG msg;
        bool any = false;
        while (GetTickCount64() < deadline && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            any = any || !IsTimer(msg.message);
            if (msg.message == WM_QUIT) continue;  // the window closed; the test goes on
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (!any && MsgWaitForMultipleObjects(0, nullptr, FALSE, quietMs, kActivity) == WAIT_TIMEOUT) return;
    }
}

void Send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Pump();
}

BOOL CALLBACK FindClassOfThread(HWND hwnd, LPARAM lp) {
    auto& [cls, found] = *reinterpret_cast<std::pair<const wchar_t*, HWND>*>(lp);
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    if (std::wcscmp(name, cls) != 0 || (std::wcscmp(cls, TOOLTIPS_CLASSW) != 0 && !IsWindowVisible(hwnd))) return TRUE;
    found = hwnd;
    return FALSE;
}

// A top-level window of this thread with the given class: a visible one,
// except for the tooltip, which is hidden until it shows a tip.
HWND ThreadWindowOfClass(const wchar_t* cls) {
    std::pair<const wchar_t*, HWND> search{cls, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindClassOfThread, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

// The text of the clipboard, which the caller has opened; closes it.
std::string TakeOpenClipboardText() {
    std::string text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = Narrow(p);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::string ClipboardNow() {
    if (!OpenClipboard(nullptr)) return "(clipboard busy)";
    return TakeOpenClipboardText();
}

// Whether the box keeps within its screen's work area, and its text's last
// line shows once the text (an edit control, where it scrolls) is scrolled
// to its end; a static text shows whole within the box's client area.
void ReadHeight(HWND box, ModalBox& seen) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame{}, client{};
    GetWindowRect(box, &frame);
    GetClientRect(box, &client);
    seen.withinWorkArea = frame.top >= monitor.rcWork.top && frame.bottom <= monitor.rcWork.bottom;
    if (HWND view = FindWindowExW(box, nullptr, L"Edit", nullptr)) {
        SendMessageW(view, WM_VSCROLL, SB_BOTTOM, 0);
        const auto first = SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0);
        const auto count = SendMessageW(view, EM_GETLINECOUNT, 0, 0);
        HDC dc = GetDC(view);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(view, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(view, dc);
        RECT shown{};
        GetClientRect(view, &shown);
        seen.scrolls = count * metrics.tmHeight > shown.bottom;
        seen.lastLineShown = metrics.tmHeight > 0 && first + shown.bottom / metrics.tmHeight >= count;
        return;
    }
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[32] = {};
        GetClassNameW(child, cls, 32);
        if (_wcsicmp(cls, L"Static") != 0 || (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) continue;
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
        if (!WindowText(child).empty()) seen.lastLineShown = r.top >= 0 && r.bottom <= client.bottom;
    }
}

// Reads a message box: caption, text, icon, buttons from left to right.
ModalBox ReadBox(HWND box) {
    ModalBox seen{true, Narrow(WindowText(box)), "", false, {}, {}, {}};
    std::vector<std::pair<LONG, std::string>> buttons;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[32] = {};
        GetClassNameW(child, cls, 32);
        if (_wcsicmp(cls, L"Button") == 0 && IsWindowVisible(child)) {
            RECT r{};
            GetWindowRect(child, &r);
            buttons.emplace_back(r.left, Narrow(WindowText(child)));
        }
        if (_wcsicmp(cls, L"Static") != 0) continue;
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            seen.informationIcon = icon && icon == LoadIconW(nullptr, IDI_INFORMATION);
        } else if (const std::wstring text = WindowText(child); !text.empty()) {
            seen.text = Narrow(text);
        }
    }
    std::stable_sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& b : buttons) seen.buttons.push_back(std::move(b.second));
    ReadHeight(box, seen);
    return seen;
}

void PressOk(HWND box) {
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

// The message box runs its own loop: a thread timer looks for it there and
// answers it in steps, each input given time to arrive (the box reads it in
// its own loop, after the timer has returned).
struct BoxWatch {
    enum Stage { Looking, Copying, Answered, Later };
    BoxAnswer answer;
    ModalBox seen;
    ULONGLONG deadline = 0;
    bool done = false;
    Stage stage = Looking;
    HWND box = nullptr;
    DWORD clipboardSequence = 0;
};
BoxWatch* watch = nullptr;

void AnswerBox(BoxWatch& w) {
    w.stage = BoxWatch::Answered;
    w.deadline = GetTickCount64() + kPatienceMs;
    if (w.answer.keys.empty()) return PressOk(w.box);
    std::vector<INPUT> in;
    for (const KeyPress& k : w.answer.keys) {
        const std::vector<INPUT> stroke = KeyStroke(k.key, k.mods);
        in.insert(in.end(), stroke.begin(), stroke.end());
    }
    SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
}

void CALLBACK WatchForBox(HWND, UINT, UINT_PTR id, DWORD) {
    if (!watch || watch->done) return;
    BoxWatch& w = *watch;
    const ULONGLONG now = GetTickCount64();
    switch (w.stage) {
        case BoxWatch::Looking:
            w.box = ThreadWindowOfClass(L"#32770");
            if (!w.box && now < w.deadline) return;
            if (!w.box) break;
            w.seen = ReadBox(w.box);
            if (!w.answer.copy) return AnswerBox(w);
            w.stage = BoxWatch::Copying;
            w.deadline = now + kPatienceMs;
            w.clipboardSequence = GetClipboardSequenceNumber();
            {
                std::vector<INPUT> in = KeyStroke(Key::C, {false, true, false});
                SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
            }
            return;
        case BoxWatch::Copying:
            if (GetClipboardSequenceNumber() == w.clipboardSequence && now < w.deadline) return;
            w.seen.copied = ClipboardNow();
            return AnswerBox(w);
        case BoxWatch::Answered:
            if (IsWindow(w.box) && now < w.deadline) return;
            // Keys that leave the box open: it goes all the same.
            if (IsWindow(w.box)) EndDialog(w.box, 0);
            w.stage = BoxWatch::Later;
            return;
        case BoxWatch::Later:
            // Another box of the same action, read and closed with OK.
            if (const HWND next = ThreadWindowOfClass(L"#32770"); next && next != w.box) {
                const ModalBox seen = ReadBox(next);
                w.seen.later.push_back({seen.caption, seen.text});
                w.box = next;
                w.stage = BoxWatch::Answered;
                w.deadline = now + kPatienceMs;
                PressOk(next);
            }
            return;
    }
    KillTimer(nullptr, id);
    w.done = true;
}

// Runs action with the watch w current and a thread timer that calls proc
// every 20 ms, inside the modal loops that action runs too. Whatever input
// is still queued (the release of a key that closed an earlier box) goes
// first: a box or menu would take it as its own.
template <class Watch>
void RunWatched(const std::function<void()>& action, Watch& w, Watch*& current, TIMERPROC proc) {
    Pump();
    w.deadline = GetTickCount64() + kPatienceMs;
    current = &w;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, proc);
    action();
    if (!w.done) KillTimer(nullptr, timer);
    current = nullptr;
}

// A #32770 window of this thread other than except, visible.
HWND OtherBox(HWND except) {
    std::pair<HWND, HWND> search{except, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto& [skip, found] = *reinterpret_cast<std::pair<HWND, HWND>*>(lp);
            wchar_t name[16] = {};
            GetClassNameW(hwnd, name, 16);
            if (hwnd == skip || std::wcscmp(name, L"#32770") != 0 || !IsWindowVisible(hwnd)) return TRUE;
            found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.second;
}

// Files dropped on the window once a box or menu is open (a thread timer
// in its loop); a second timer counts and ends the boxes after the drop.
struct DropWatch {
    HWND form = nullptr;
    std::vector<std::string> paths;
    HWND first = nullptr;
    DropWhileOpen seen;
    ULONGLONG deadline = 0;
    bool done = false;
};
DropWatch* dropWatch = nullptr;

void CALLBACK DropWhenOpen(HWND, UINT, UINT_PTR id, DWORD) {
    if (!dropWatch || dropWatch->done) return;
    DropWatch& w = *dropWatch;
    const HWND menu = ThreadWindowOfClass(L"#32768");
    const HWND open = menu ? menu : ThreadWindowOfClass(L"#32770");
    if (!open && GetTickCount64() < w.deadline) return;
    KillTimer(nullptr, id);
    w.done = true;
    if (!open) return;
    w.first = open;
    w.seen.dropped = true;
    SendMessageW(w.form, WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(w.paths)), 0);
    if (menu && IsWindow(menu)) EndMenu();
    if (!menu && IsWindow(open)) PressOk(open);
}

void CALLBACK EndBoxAfterDrop(HWND, UINT, UINT_PTR, DWORD) {
    if (!dropWatch || !dropWatch->seen.dropped) return;
    if (const HWND box = OtherBox(dropWatch->first)) {
        ++dropWatch->seen.boxesOpened;
        EndDialog(box, 0);
    }
}

// A popup menu runs its own loop too: a thread timer reads it there and
// presses the keys; at the deadline it ends the menu itself.
struct MenuWatch {
    std::vector<KeyPress> keys;
    MenuSeen seen;
    ULONGLONG deadline = 0;
    bool pressed = false;
    bool done = false;
};
MenuWatch* menuWatch = nullptr;

// A line of the menu as MenuSeen gives it; false for a separator.
bool ReadMenuLine(HMENU menu, UINT at, std::string& line) {
    wchar_t text[256] = {};
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
    item.dwTypeData = text;
    item.cch = 255;
    if (!GetMenuItemInfoW(menu, at, TRUE, &item) || (item.fType & MFT_SEPARATOR)) return false;
    line = ((item.fState & MFS_GRAYED) ? "~ " : "") + Narrow(text);
    return true;
}

void CALLBACK WatchForMenu(HWND, UINT, UINT_PTR id, DWORD) {
    if (!menuWatch || menuWatch->done) return;
    MenuWatch& w = *menuWatch;
    const HWND window = ThreadWindowOfClass(L"#32768");
    if (!w.pressed && window) {
        w.seen.found = true;
        const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
        const int count = GetMenuItemCount(menu);
        for (int i = 0; i < count; ++i) {
            std::string line;
            if (ReadMenuLine(menu, static_cast<UINT>(i), line)) w.seen.lines.push_back(line);
        }
        std::vector<INPUT> in;
        for (const KeyPress& k : w.keys) {
            const std::vector<INPUT> stroke = KeyStroke(k.key, k.mods);
            in.insert(in.end(), stroke.begin(), stroke.end());
        }
        if (!in.empty()) SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
        w.pressed = true;
        w.deadline = GetTickCount64() + kPatienceMs;
        return;
    }
    if (GetTickCount64() < w.deadline && (window || !w.pressed)) return;
    // Keys that leave the menu open: it goes all the same.
    if (window) EndMenu();
    KillTimer(nullptr, id);
    w.done = true;
}

// A form of the program's own runs its loop too: a thread timer waits
// there until it is active, then has respond work in it.
struct FormWatch {
    std::function<void(gui::TForm&)> respond;
    ULONGLONG deadline = 0;
    bool found = false;
    bool done = false;
};
FormWatch* formWatch = nullptr;

void CALLBACK WatchForForm(HWND, UINT, UINT_PTR id, DWORD) {
    if (!formWatch || formWatch->done) return;
    FormWatch& w = *formWatch;
    gui::TForm* box = gui::TForm::ActiveModal();
    const bool late = GetTickCount64() >= w.deadline;
    if (!late && (!box || GetForegroundWindow() != gui::native::win32::WindowOf(*box))) return;
    KillTimer(nullptr, id);
    w.done = true;
    if (!box) return;
    w.found = true;
    w.respond(*box);
    if (gui::TForm::ActiveModal() == box) box->Close();
}

class Win32Driver final : public WindowDriver {
public:
    Win32Driver() {
        form_.Show();
        hwnd_ = gui::native::win32::WindowOf(form_);
        // Asked again every half second: under Wine a request made while
        // the window manager is still mapping the window may go unheard.
        ULONGLONG ask = 0;
        const bool active = PumpUntil(
            [&] {
                if (GetForegroundWindow() != hwnd_ && GetTickCount64() >= ask) {
                    SetForegroundWindow(hwnd_);
                    ask = GetTickCount64() + kAskAgainMs;
                }
                return GetForegroundWindow() == hwnd_ && form_.ActiveControl();
            },
            kPatienceMs);
        if (!active) {
            ADD_FAILURE() << "the new window was not active with a focused control within " << kPatienceMs
                          << " ms (" << (GetForegroundWindow() == hwnd_ ? "active, no focused control" : "not active")
                          << ")";
        }
    }

    TForm1& Form() override { return form_; }

    void PressKey(Key key, Mods mods) override { Send(KeyStroke(key, mods)); }

    // Keys of the keyboard layout where there are some, else the character
    // itself (VK_PACKET); typed as fast as the queue takes them, in rounds.
    void TypeText(const std::string& text) override {
        constexpr std::size_t kRound = 64;
        std::vector<INPUT> in;
        const std::wstring chars = Widen(text);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            AddCharacter(in, chars[i]);
            if ((i + 1) % kRound == 0 || i + 1 == chars.size()) {
                Send(in);
                in.clear();
            }
        }
    }

    void Click(gui::TControl& control) override {
        const POINT at = Centre(control);
        Send({MouseInput(at, 0)});
        Send({MouseInput(at, MOUSEEVENTF_LEFTDOWN), MouseInput(at, MOUSEEVENTF_LEFTUP)});
    }

    // Two clicks within the double-click time, as SendInput delivers them.
    void DoubleClickRow(gui::TControl& control, int row) override {
        const HWND list = CreateWindowIfNeeded(control);
        RECT r{};
        if (SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r)) == LB_ERR)
            return ADD_FAILURE() << "no row " << row << " in " << control.Name();
        POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(list, &at);
        Send({MouseInput(at, 0)});
        Send({MouseInput(at, MOUSEEVENTF_LEFTDOWN), MouseInput(at, MOUSEEVENTF_LEFTUP),
              MouseInput(at, MOUSEEVENTF_LEFTDOWN), MouseInput(at, MOUSEEVENTF_LEFTUP)});
    }

    void RightClick(gui::TControl& control) override {
        const POINT at = Centre(control);
        Send({MouseInput(at, 0)});
        Send({MouseInput(at, MOUSEEVENTF_RIGHTDOWN), MouseInput(at, MOUSEEVENTF_RIGHTUP)});
    }

    MenuSeen AnswerMenuOpenedBy(const std::function<void()>& action, const std::vector<KeyPress>& keys) override {
        MenuWatch w;
        w.keys = keys;
        // A menu runs its loop while the input that opened it is
        // dispatched, within the action.
        RunWatched(action, w, menuWatch, WatchForMenu);
        return w.seen;
    }

    bool AnswerFormOpenedBy(const std::function<void()>& action,
                            const std::function<void(gui::TForm&)>& respond) override {
        FormWatch w;
        w.respond = respond;
        RunWatched(action, w, formWatch, WatchForForm);
        if (!PumpUntil([&] { return GetForegroundWindow() == hwnd_; }, kPatienceMs)) {
            ADD_FAILURE() << "the window was not active again within " << kPatienceMs << " ms of the box";
        }
        return w.found;
    }

    // A clipboard that could not be set fails the test: the step after it
    // would read the old text and pass or fail for the wrong reason.
    void SetClipboardText(const std::string& text) override {
        const std::wstring w = Widen(text);
        if (!OpenClipboardPatiently()) {
            ADD_FAILURE() << "SetClipboardText: the clipboard stayed busy for " << kPatienceMs << " ms";
            return;
        }
        bool set = EmptyClipboard() != FALSE;
        const HGLOBAL mem = set ? GlobalAlloc(GMEM_MOVEABLE, (w.size() + 1) * sizeof(wchar_t)) : nullptr;
        auto* p = mem ? static_cast<wchar_t*>(GlobalLock(mem)) : nullptr;
        if (p) {
            std::wmemcpy(p, w.c_str(), w.size() + 1);
            GlobalUnlock(mem);
        }
        set = p && SetClipboardData(CF_UNICODETEXT, mem);
        const DWORD error = GetLastError();
        if (!set && mem) GlobalFree(mem);
        CloseClipboard();
        if (!set) ADD_FAILURE() << "SetClipboardText: the clipboard was not set (error " << error << ")";
    }

    void SetClipboardFiles(const std::vector<std::string>& paths) override {
        if (!OpenClipboardPatiently()) {
            ADD_FAILURE() << "SetClipboardFiles: the clipboard stayed busy for " << kPatienceMs << " ms";
            return;
        }
        std::wstring text;
        for (const std::string& p : paths) text += Widen(p) + L"\r\n";
        const HGLOBAL files = DropOf(paths);
        const HGLOBAL words = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        if (auto* w = words ? static_cast<wchar_t*>(GlobalLock(words)) : nullptr) {
            std::wmemcpy(w, text.c_str(), text.size() + 1);
            GlobalUnlock(words);
        }
        const bool set = EmptyClipboard() && SetClipboardData(CF_HDROP, files) && SetClipboardData(CF_UNICODETEXT, words);
        CloseClipboard();
        if (!set) ADD_FAILURE() << "SetClipboardFiles: the clipboard was not set (error " << GetLastError() << ")";
    }

    // WM_DROPFILES with a real HDROP, which the receiver frees, sent where
    // the system sends a drop: to the window under the control's middle
    // when it accepts files (WS_EX_ACCEPTFILES), else to its nearest
    // parent that does. None: the drag is refused there.
    void DropFiles(gui::TControl& control, const std::vector<std::string>& paths) override {
        HWND target = WindowFromPoint(Centre(control));
        while (target && !(GetWindowLongW(target, GWL_EXSTYLE) & WS_EX_ACCEPTFILES)) target = GetParent(target);
        if (!target) {
            ADD_FAILURE() << "no window under the control accepts dropped files";
            return;
        }
        SendMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(paths)), 0);
    }
    bool DropText(gui::TControl&, const std::string&) override { return false; }

    DropWhileOpen DropFilesWhileOpen(const std::function<void()>& action, gui::TControl&,
                                     const std::vector<std::string>& paths) override {
        DropWatch w;
        w.form = hwnd_;
        w.paths = paths;
        Pump();
        w.deadline = GetTickCount64() + kPatienceMs;
        dropWatch = &w;
        const UINT_PTR drop = SetTimer(nullptr, 0, 20, DropWhenOpen);
        const UINT_PTR rescue = SetTimer(nullptr, 0, 20, EndBoxAfterDrop);
        action();
        if (!w.done) KillTimer(nullptr, drop);
        KillTimer(nullptr, rescue);
        dropWatch = nullptr;
        if (!PumpUntil([&] { return GetForegroundWindow() == hwnd_; }, kPatienceMs)) {
            ADD_FAILURE() << "the window was not active again within " << kPatienceMs << " ms of the box";
        }
        return w.seen;
    }

    std::string ClipboardText() override {
        if (!OpenClipboardPatiently()) return "(clipboard busy)";
        return TakeOpenClipboardText();
    }

    ModalBox AnswerModalOpenedBy(const std::function<void()>& action, const BoxAnswer& answer) override {
        BoxWatch w;
        w.answer = answer;
        RunWatched(action, w, watch, WatchForBox);
        // Activation comes back through the queue.
        if (!PumpUntil([&] { return GetForegroundWindow() == hwnd_; }, kPatienceMs)) {
            ADD_FAILURE() << "the window was not active again within " << kPatienceMs << " ms of the box";
        }
        return w.seen;
    }

    // Rests the pointer on the control and reads the tooltip that comes up.
    // The form makes its tooltip control when the pointer first comes over
    // it, so it is looked for once the pointer is there.
    std::string HintShownFor(gui::TControl& control) override {
        if (const HWND earlier = Tooltip()) PointerAway(earlier);
        const POINT at = Centre(control);
        Send({MouseInput({at.x - 1, at.y}, 0)});
        Send({MouseInput(at, 0)});
        HWND tooltip = nullptr;
        const bool shown = PumpUntil(
            [&] {
                tooltip = Tooltip();
                return tooltip && IsWindowVisible(tooltip);
            },
            kHintWaitMs);
        if (!tooltip) return "";  // no hint has been asked for yet
        const std::string text = shown ? Narrow(WindowText(tooltip)) : "";
        PointerAway(tooltip);
        return text;
    }

    bool WindowOpen() override { return IsWindow(hwnd_) && IsWindowVisible(hwnd_); }

private:
    POINT Centre(const gui::TControl& control) const {
        RECT r{};
        GetWindowRect(CreateWindowIfNeeded(control), &r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    static HWND Tooltip() { return ThreadWindowOfClass(TOOLTIPS_CLASSW); }

    // Off the window, below it, and any tip taken down.
    void PointerAway(HWND tooltip) {
        RECT r{};
        GetWindowRect(hwnd_, &r);
        Send({MouseInput({r.left + 2, r.bottom + 40}, 0)});
        SendMessageW(tooltip, TTM_POP, 0, 0);
        Pump();
    }

    static bool OpenClipboardPatiently() {
        return PumpUntil([] { return OpenClipboard(nullptr) != FALSE; }, kPatienceMs);
    }

    TForm1 form_;
    HWND hwnd_ = nullptr;
};

}  // namespace

bool PumpUntil(const std::function<bool()>& done, DWORD ms) {
    const ULONGLONG deadline = GetTickCount64() + ms;
    while (!done()) {
        if (GetTickCount64() >= deadline) return false;
        Pump(5);
    }
    return true;
}

std::unique_ptr<WindowDriver> MakeDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace korvane::test
