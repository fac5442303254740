#include "core/gs_map.h"

#include <algorithm>

#include "core/data_set.h"

namespace korvane {

const GsParam* FindMapRow(int maker, int model, int address) {
    const std::span<const GsParam> rows = MapRows(maker, model);
    const auto it = std::lower_bound(rows.begin(), rows.end(), address,
                                     [](const GsParam& row, int a) { return row.Address < a; });
    if (it == rows.end() || it->Address != address) return nullptr;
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
