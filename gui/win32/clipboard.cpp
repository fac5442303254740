// The clipboard on Win32, as CF_UNICODETEXT (Windows makes it from CF_TEXT
// itself when a program put only ANSI text there, and the other formats
// from it when a program asks for them).
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <algorithm>
#include <cwchar>

#include "gui/clipboard.h"

namespace gui {
namespace native::win32 {
namespace {

// Another program may hold the clipboard open for a moment: a reader, a
// clipboard manager taking a copy. Tried for about a tenth of a second.
bool OpenClipboardSoon(HWND owner) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(10);
    }
    return false;
}

// At most limit + 1 UTF-16 units of the clipboard's text, up to its first
// NUL and never past its memory block; the clipboard is closed as soon as
// they are taken.
std::optional<std::wstring> TakeText(std::size_t limit) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboardSoon(nullptr)) return std::nullopt;
    std::optional<std::wstring> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::size_t room = std::min(GlobalSize(data) / sizeof(wchar_t), limit + 1);
            text.emplace(chars, wcsnlen(chars, room));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The one window that owns what SetClipboardText writes: a clipboard
// emptied without an owner window refuses new data on some systems.
HWND ClipboardOwner() {
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                              GetModuleHandleW(nullptr), nullptr);
    return owner;
}

}  // namespace

bool WriteClipboardText(HWND owner, const std::wstring& text) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (!memory) return false;
    auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
    std::wmemcpy(chars, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    if (!OpenClipboardSoon(owner)) {
        GlobalFree(memory);
        return false;
    }
    const bool written = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory);
    if (!written) {
        LogLastError("SetClipboardData");
        GlobalFree(memory);
    }
    CloseClipboard();
    return written;
}

}  // namespace native::win32

std::optional<std::string> ClipboardText(std::size_t limit) {
    // Every UTF-16 unit is at least one UTF-8 byte: limit + 1 units are
    // enough to tell a text that is too long.
    const std::optional<std::wstring> wide = native::win32::TakeText(limit);
    if (!wide) return std::nullopt;
    std::string text = native::win32::Narrow(*wide);
    if (text.size() > limit) text.resize(limit + 1);
    return text;
}

bool SetClipboardText(const std::string& text) {
    return native::win32::WriteClipboardText(native::win32::ClipboardOwner(), native::win32::Widen(text));
}

}  // namespace gui
