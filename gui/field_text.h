// The case and length rules of an edit field, the same on every backend:
// capitals first, then a limit counted in UTF-16 units (as native controls
// count), never leaving half a character behind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gui {

// text cut to at most limit UTF-16 units of whole characters; unpaired
// surrogates, which are no characters at all, are dropped. limit 0: no limit.
std::u16string WholeCharacters(std::u16string_view text, std::size_t limit);

// The native platform's capitals of a UTF-16 text, in place: each backend
// hands in its own, which knows the letters of its platform's tables.
using UpperCaseFn = void (*)(std::u16string& text);

// The text a field holds after the user typed or pasted text: in capitals
// (by toUpper) when upperCase, then cut to limit UTF-16 units of whole
// characters when limit is above 0 (0: no limit, and nothing is cut).
std::u16string FieldText(std::u16string_view text, bool upperCase, int limit, UpperCaseFn toUpper);

}  // namespace gui
