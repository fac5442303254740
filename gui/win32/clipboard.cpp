// The clipboard on Win32, as CF_UNICODETEXT (Windows makes it from CF_TEXT
// itself when a program put only ANSI text there, and the other formats
// from it when a program asks for them). CF_UNICODETEXT ends at its first
// NUL for every program that reads it: what a memory block holds after
// that is no text, so writing the text back up to there loses nothing.
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <algorithm>
#include <cwchar>
#include <string_view>

#include "gui/clipboard.h"
#include "gui/native.h"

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

// The one window that owns what SetClipboardText writes (a clipboard
// emptied without an owner window refuses new data on some systems), and
// opens the clipboard to read it: Wine lets a second program open the
// clipboard without a window while another holds it open without one.
HWND ClipboardOwner() {
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                              GetModuleHandleW(nullptr), nullptr);
    return owner;
}

struct WideRead {
    TClipboardState state = TClipboardState::NoText;
    std::wstring text;
};

// At most limit + 1 UTF-16 units of the clipboard's text, up to its first
// NUL and never past its memory block; the clipboard is closed as soon as
// they are taken. A text on the clipboard that its owner does not hand
// over (a delayed rendering that fails) is no answer.
WideRead TakeText(std::size_t limit) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return {};
    if (!OpenClipboardSoon(ClipboardOwner())) return {TClipboardState::Busy, {}};
    WideRead read{TClipboardState::NoAnswer, {}};
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::size_t room = std::min(GlobalSize(data) / sizeof(wchar_t), limit + 1);
            read = {TClipboardState::Text, std::wstring(chars, wcsnlen(chars, room))};
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return read;
}

// A surrogate without its other half has no UTF-8 form: the program's
// text would hold U+FFFD in its place.
bool HasLoneSurrogate(std::wstring_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        if (unit < 0xD800 || unit > 0xDFFF) continue;
        const bool paired = unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (!paired) return true;
        ++i;
    }
    return false;
}

// The text in movable memory, as SetClipboardData takes it; null when it
// could not be had.
HGLOBAL GlobalText(std::wstring_view text) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (!memory) return nullptr;
    auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
    if (!chars) {
        GlobalFree(memory);
        return nullptr;
    }
    std::wmemcpy(chars, text.data(), text.size());
    chars[text.size()] = L'\0';
    GlobalUnlock(memory);
    return memory;
}

// The open clipboard's text, copied, to be put back should the system
// refuse the new one once the clipboard has been emptied.
HGLOBAL CopyOfOpenText() {
    const HANDLE data = IsClipboardFormatAvailable(CF_UNICODETEXT) ? GetClipboardData(CF_UNICODETEXT) : nullptr;
    const auto* chars = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    if (!chars) return nullptr;
    const HGLOBAL copy = GlobalText({chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t))});
    GlobalUnlock(data);
    return copy;
}

// Whether memory became the open clipboard's CF_UNICODETEXT, which then
// owns it; the caller frees it otherwise.
bool PutText(HGLOBAL memory) { return memory && SetClipboardData(CF_UNICODETEXT, memory) != nullptr; }

}  // namespace

bool WriteClipboardText(HWND owner, const std::wstring& text) {
    const HGLOBAL memory = GlobalText(text);
    if (!memory) return false;
    if (!OpenClipboardSoon(owner)) {
        GlobalFree(memory);
        return false;
    }
    const HGLOBAL before = CopyOfOpenText();
    const bool emptied = EmptyClipboard() != FALSE;
    const bool written = emptied && PutText(memory);
    if (!written) {
        LogLastError(emptied ? "SetClipboardData" : "EmptyClipboard");
        GlobalFree(memory);
    }
    const bool restored = emptied && !written && PutText(before);
    if (before && !restored) GlobalFree(before);
    CloseClipboard();
    return written;
}

}  // namespace native::win32

TClipboardText ReadClipboard(std::size_t limit) {
    // Every UTF-16 unit is at least one UTF-8 byte: limit + 1 units are
    // enough to tell a text that is too long.
    native::win32::WideRead wide = native::win32::TakeText(limit);
    if (wide.state != TClipboardState::Text) return {wide.state, {}, false, false};
    const bool exact = !native::win32::HasLoneSurrogate(wide.text);
    return native::ClipboardTextRead(native::win32::Narrow(wide.text), limit, exact);
}

// Windows has one plain text (CF_UNICODETEXT): formats change nothing.
bool SetClipboardText(const std::string& text, const std::vector<std::string>&) {
    return native::win32::WriteClipboardText(native::win32::ClipboardOwner(), native::win32::Widen(text));
}

}  // namespace gui

// CF_HDROP: the files a file manager copied (Explorer, and Wine's).
namespace gui {

TClipboardFiles ReadClipboardFiles() {
    if (!IsClipboardFormatAvailable(CF_HDROP)) return {};
    if (!native::win32::OpenClipboardSoon(native::win32::ClipboardOwner())) return {TClipboardState::Busy, {}};
    TClipboardFiles files{TClipboardState::NoAnswer, {}};
    if (const auto drop = static_cast<HDROP>(GetClipboardData(CF_HDROP))) {
        files = {TClipboardState::Text, native::win32::DroppedFiles(drop)};
    }
    CloseClipboard();
    return files;
}

}  // namespace gui
