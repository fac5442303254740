// Small value types shared by the form library and its users.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace gui {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A character key as the OnKeyPress handler sees it; a handler may change it,
// and setting it to 0 swallows the key.
using TChar = char16_t;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, TChar& Key)>;

// Placement in pixels within the form's client area.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

enum class TCharCase { Normal, UpperCase };

// How a control came to have the focus; only a mouse click leaves an
// edit's text unselected.
enum class TFocusReason { Mouse, Tab, Backtab, Other };

// The modifier keys held down with a key.
struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool Any() const { return Shift || Ctrl || Alt; }
    friend bool operator==(const TShiftState&, const TShiftState&) = default;
};

// The keys that have a name rather than a character. Return is the main
// Enter key, Enter the keypad's.
enum class TNamedKey {
    None, Tab, Return, Enter, Escape, Space, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// A key pressed, the same on every platform: a named key, or the key of a
// letter or digit (its capital or its digit, whatever the modifiers make
// it type), with the modifiers held.
struct TKey {
    TNamedKey Named = TNamedKey::None;
    char Char = 0;  // 'A'-'Z' or '0'-'9' when Named is None; 0 for a key of neither
    TShiftState Shift;
    friend bool operator==(const TKey&, const TKey&) = default;
};

constexpr TKey KeyOf(TNamedKey named, TShiftState shift = {}) { return {named, 0, shift}; }
constexpr TKey KeyOf(char ch, TShiftState shift = {}) { return {TNamedKey::None, ch, shift}; }
inline constexpr TShiftState ssShift{true, false, false};
inline constexpr TShiftState ssCtrl{false, true, false};
inline constexpr TShiftState ssAlt{false, false, true};
inline constexpr TShiftState ssCtrlShift{true, true, false};

// A key of the whole window, which the form sees before the control with
// the focus does; setting Handled keeps it from the control.
using TShortCutEvent = std::function<void(const TKey& Key, bool& Handled)>;
// A key at a control, before the control's own handling of it (and after
// the form's shortcuts); setting Handled keeps it from the control.
using TKeyDownEvent = std::function<void(TObject* Sender, const TKey& Key, bool& Handled)>;

// The writing a font is chosen for, where a system picks fonts by it.
enum class TFontScript { Default, Japanese };

// The font of a form: the family names in order of preference (the first
// one installed is taken), the em height in pixels at 96 dpi, and the
// writing it must show.
struct TFont {
    std::vector<std::string> Families;
    int Height = 12;
    TFontScript Script = TFontScript::Default;
};

// A picture of an icon in one more size: the contents of a PNG file.
struct TIconImage {
    const unsigned char* Data = nullptr;
    std::size_t Length = 0;
};

// A 32 x 32 two-colour icon: 32 rows of 32 characters, '#' for a black
// pixel, 'o' for a white one, anything else transparent. Images holds the
// same icon in other sizes, for a window that can carry several.
struct TIcon {
    const char* const* Rows = nullptr;
    const TIconImage* Images = nullptr;
    std::size_t ImageCount = 0;
    static constexpr int Size = 32;
};

// What a message box shows and how it waits: an OK button or Yes and No
// (Yes the default), the warning or the information icon, the whole program
// waiting. (The numbers are those of the Windows API, which the Win32
// backend passes on unchanged.)
inline constexpr unsigned mbOK = 0x0000;
inline constexpr unsigned mbYesNo = 0x0004;
inline constexpr unsigned mbIconWarning = 0x0030;
inline constexpr unsigned mbIconInformation = 0x0040;
inline constexpr unsigned mbTaskModal = 0x2000;

// What closed a modal form (TForm::ShowModal).
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// The button that closed a message box (Windows' numbers too).
inline constexpr int idOK = 1;
inline constexpr int idYes = 6;
inline constexpr int idNo = 7;

}  // namespace gui
