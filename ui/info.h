// The text of the version box.
#pragma once

#include <string>

namespace korvane {

// Five lines joined by CR LF: name, version, an empty line, the credit and
// the contact address, the last two fixed when the program is built.
std::string InfoText();

}  // namespace korvane
