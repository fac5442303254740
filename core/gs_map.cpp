#include "core/gs_map.h"

#include <algorithm>

#include "core/data_set.h"

namespace korvane {

const GsParam* FindMapRow(int maker, int model, int address) {
    const std::span<const GsParam> rows = GsMap();
    const int key = maker << 8 | model;
    const auto it = std::lower_bound(rows.begin(), rows.end(), std::pair{key, address},
                                     [](const GsParam& row, const std::pair<int, int>& k) {
                                         return std::pair<int, int>{row.Maker << 8 | row.Model, row.Address} < k;
                                     });
    if (it == rows.end() || (it->Maker << 8 | it->Model) != key || it->Address != address) return nullptr;
    return &*it;
}

const GsParam* FindGsRow(int model, int address) { return FindMapRow(kRolandId, model, address); }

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
