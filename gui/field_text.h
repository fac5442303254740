// The length rule of an edit field, the same on every backend: a limit
// counted in UTF-16 units (as native controls count), never leaving half a
// character behind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gui {

// text cut to at most limit UTF-16 units of whole characters; unpaired
// surrogates, which are no characters at all, are dropped. limit 0: no limit.
std::u16string WholeCharacters(std::u16string_view text, std::size_t limit);

}  // namespace gui
