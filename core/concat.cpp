#include "core/concat.h"

#include <cstddef>

namespace korvane {

std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (const std::string_view p : pieces) size += p.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view p : pieces) text.append(p);
    return text;
}

std::string Decimal(long long value) { return std::to_string(value); }

}  // namespace korvane
