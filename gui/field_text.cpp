#include "gui/field_text.h"

namespace gui {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string WholeCharacters(std::u16string_view text, std::size_t limit) {
    const std::size_t room = limit > 0 ? limit : text.size();
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            if (out.size() + 2 > room) break;
            out += c;
            out += text[++i];
        } else if (!IsHighSurrogate(c) && !IsLowSurrogate(c)) {
            if (out.size() + 1 > room) break;
            out += c;
        }
    }
    return out;
}

std::u16string FieldText(std::u16string_view text, bool upperCase, int limit, UpperCaseFn toUpper) {
    std::u16string out(text);
    if (upperCase) toUpper(out);
    if (limit > 0) out = WholeCharacters(out, static_cast<std::size_t>(limit));
    return out;
}

}  // namespace gui
