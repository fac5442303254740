// The clipboard read on Win32, as CF_UNICODETEXT (Windows makes it from
// CF_TEXT itself when a program put only ANSI text there).
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <cwchar>

#include "gui/clipboard.h"

namespace gui {
namespace {

// Another program may hold the clipboard open for a moment.
bool OpenClipboardSoon() {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (OpenClipboard(nullptr)) return true;
        Sleep(10);
    }
    return false;
}

}  // namespace

std::optional<std::string> ClipboardText() {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboardSoon()) return std::nullopt;
    std::optional<std::string> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Up to the terminating zero, never past the memory block.
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            text = native::win32::Narrow({chars, wcsnlen(chars, room)});
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace gui
