#include "core/maker_names.h"

namespace korvane {

const char* MakerName(std::span<const std::uint8_t> id) {
    if (id.size() != 1 && id.size() != 3) return nullptr;
    std::uint32_t key = 0;
    for (const std::uint8_t b : id) key = key << 8 | b;
    for (const MakerRow& row : MakerRows()) {
        if (row.Id == key && row.Size == id.size()) return row.Name;
    }
    return nullptr;
}

}  // namespace korvane
