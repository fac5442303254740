// Reading the system clipboard. Writing it goes through an edit field's
// CopyToClipboard (gui/controls.h).
#pragma once

#include <optional>
#include <string>

namespace gui {

// The clipboard's plain text, UTF-8; nullopt when it holds no text.
// Each backend reads its own clipboard.
std::optional<std::string> ClipboardText();

}  // namespace gui
