// What the menu of Ctrl+Shift+C shows, in the window's language: the message
// of the fields in each notation, or, while Copy is unavailable, the
// notations' names and why.
#pragma once

#include <string>
#include <vector>

#include "core/checksum.h"
#include "gui/menu.h"

namespace korvane {

// What assistive technology calls the menu.
inline constexpr char kCopyAsMenuName[] = "形式を選んでコピー";

// One item per notation, in the order of kNotations (core/message_write.h):
// with copyable, the text it copies; otherwise its name, unavailable.
std::vector<gui::TMenuItem> CopyAsItems(const MessageFields& fields, bool copyable);

// Why nothing can be copied, by the checksum field's text (empty: no GO
// yet, or a field changed since; "NG"); "" when copyable.
std::string CopyAsNote(bool copyable, const std::string& checksum);

}  // namespace korvane
