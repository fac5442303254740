// Small value types shared by the form library and its users.
#pragma once

#include <functional>
#include <string>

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

// The keys the form library gives a meaning to; every other key is Other.
enum class TKey { Other, Tab, Return, Enter, Escape, Space, Left, Right, Up, Down, V };

struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool Any() const { return Shift || Ctrl || Alt; }
};

// One key press as a backend reports it: the key, the modifiers held and the
// character it types (0 for none).
struct TKeyEvent {
    TKey Key = TKey::Other;
    TShiftState Shift;
    TChar Char = 0;
};

// A key the form sees before the control with the focus does (a shortcut
// of the whole window); setting Handled keeps it from the control.
using TShortCutEvent = std::function<void(const TKeyEvent& Key, bool& Handled)>;

// The font of a form: family names in order of preference, em height in
// pixels at 96 dpi, and the Windows character set it is made for.
struct TFont {
    std::string Name;
    std::string Fallback;
    int Height = 12;
    int Charset = 0;
};

// A 32 x 32 two-colour icon: 32 rows of 32 characters, '#' for a black
// pixel, anything else transparent.
struct TIcon {
    const char* const* Rows = nullptr;
    static constexpr int Size = 32;
};

// Message box flags, with the values Windows gives them.
inline constexpr unsigned mbOK = 0x0000;
inline constexpr unsigned mbIconWarning = 0x0030;
inline constexpr unsigned mbIconInformation = 0x0040;
inline constexpr unsigned mbTaskModal = 0x2000;

}  // namespace gui
