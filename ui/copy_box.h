// The box of a copy that could not be made: the clipboard stayed another
// program's.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

inline constexpr char kCopyCaption[] = "コピー";

// Nothing was copied; again names the key (or button) to press again.
std::string ClipboardBusyText(std::string_view again);

}  // namespace korvane
