#include "core/gs_map.h"

#include <algorithm>

namespace korvane {

const GsParam* FindGsRow(int model, int address) {
    const std::span<const GsParam> rows = GsMap();
    const auto it = std::lower_bound(rows.begin(), rows.end(), std::pair{model, address},
                                     [](const GsParam& row, const std::pair<int, int>& key) {
                                         return std::pair<int, int>{row.Model, row.Address} < key;
                                     });
    if (it == rows.end() || it->Model != model || it->Address != address) return nullptr;
    return &*it;
}

}  // namespace korvane

namespace korvane {

const GsEntry* GsEntryFor(const GsParam& row, int value) {
    for (int i = 0; i < row.EntryCount; ++i) {
        const GsEntry& e = row.Entries[i];
        if (value >= e.Low && value <= e.High) return &e;
    }
    return nullptr;
}

}  // namespace korvane
