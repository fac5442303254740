// A byte written as two hexadecimal digits, as every text of the program
// writes one.
#pragma once

#include <string>

namespace korvane {

// A byte 00-FF as two hex digits, upper case unless lower.
std::string FormatHexByte(int value, bool lower = false);

}  // namespace korvane
