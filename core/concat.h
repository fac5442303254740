// Joining pieces of text into one string, sized once, and writing numbers.
// Out of line, so that the many sentences of the texts share one copy of
// the code.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace korvane {

std::string Concat(std::initializer_list<std::string_view> pieces);

// A number in decimal: "-12", "0", "127".
std::string Decimal(long long value);

}  // namespace korvane
