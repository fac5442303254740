// The system clipboard's plain text, read and written. An edit field's
// CopyToClipboard (gui/controls.h) writes its selection the same way.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace gui {

// The clipboard's plain text, UTF-8, up to its first NUL character; nullopt
// when it holds no text. A text of more than limit bytes is not taken over
// whole: what comes back is its first limit + 1 bytes (the cut may fall
// inside a character), so that its size tells the caller it is too long,
// at a cost that does not grow with the text. Each backend reads its own
// clipboard.
std::optional<std::string> ClipboardText(std::size_t limit);

// Puts text (UTF-8) on the clipboard as plain text. False, with the
// clipboard left as it was, when it could not be had: another program held
// it open for longer than a moment, or the system refused the text.
bool SetClipboardText(const std::string& text);

}  // namespace gui
