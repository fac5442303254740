// The mechanical rules of ui/text_style.md, as a checker of one text: each
// fault named with the place it stands at. A text is UTF-8; its lines are
// parted by CR LF, LF or CR.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane::style {

// What is wrong with the text, one line per fault ("" when nothing).
// whole: the text is all a box or menu shows (not a piece to be joined
// to others), so the rules of a line's start and end apply too.
std::vector<std::string> Faults(std::string_view text, bool whole = true);

}  // namespace korvane::style
