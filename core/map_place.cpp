// Where an address of a map's family lies: the row that holds it, the
// part, port, drum map or setup and note it applies to.
#include "core/map_place.h"

#include <algorithm>
#include <utility>

#include "core/data_set.h"

namespace korvane {
namespace {

constexpr int Linear(int high, int middle, int low) { return GsLinear(high << 16 | middle << 8 | low); }

// Block x of 40 1x, 40 2x, 40 4x and 00 01 pb: block 0 is part 10, blocks
// 1-9 are parts 1-9, blocks A-F are parts 11-16.
constexpr int PartOfBlock(int block) { return block == 0 ? 10 : block <= 9 ? block : block + 1; }

// The row whose bytes hold this address, given as the map writes it
// (part rows at block 1, drum rows at note 00); name-only rows hold their
// whole first address byte.
const GsParam* RowAt(int maker, int model, int linear) {
    const std::span<const GsParam> rows = MapRows(maker, model);
    // Written addresses of 7-bit bytes sort as their linear ones do.
    auto it = std::upper_bound(rows.begin(), rows.end(), GsWritten(linear),
                               [](int address, const GsParam& row) { return address < row.Address; });
    if (it == rows.begin()) return nullptr;
    --it;
    if (it->Size == 0) return (it->Address >> 16) == (linear >> 14) ? &*it : nullptr;
    return linear < GsLinear(it->Address) + it->Size ? &*it : nullptr;
}

// The port-B block row for 50/51 mm xx.
const GsParam* PortBBlock(int high, int middle) {
    static constexpr int kPatch[] = {0x500000, 0x501100, 0x502100, -1, 0x504100};
    const int group = middle >> 4;
    if (high == 0x51) return group <= 1 ? FindGsRow(kGsModel, group ? 0x511000 : 0x510000) : nullptr;
    return group <= 4 && kPatch[group] >= 0 ? FindGsRow(kGsModel, kPatch[group]) : nullptr;
}


// GS: port B, the blocks of parts and the drum maps; the address becomes
// the one the map writes.
bool ResolveGs(Spot& s, int& high, int& middle, int& low) {
    if (high == 0x50 || high == 0x51) {
        s.Place.Port = 'B';
        s.Block = PortBBlock(high, middle);
        high -= 0x10;
    }
    const int group = middle >> 4;
    if (high == 0x40 && (group == 1 || group == 2 || group == 4)) {
        s.Place.Part = PartOfBlock(middle & 0xF);
        middle = group << 4 | 1;
    } else if (high == 0x41) {
        if (group > 1) return false;
        s.Place.DrumMap = group + 1;
        if ((middle & 0xF) != 0) s.Place.Note = std::exchange(low, 0);
    } else if (high == 0 && middle == 1) {
        if (low > 0x3F) return false;
        s.Place.Port = static_cast<char>('A' + (low >> 4));
        s.Place.Part = PartOfBlock(low & 0xF);
        low = 0;
    }
    return true;
}

// XG: multi part 08 nn pp is part nn + 1; drum setup 3n rr pp is setup
// n + 1, note rr. The map writes part 1 (08 00 pp) and setup 1, note 00.
void ResolveXg(Spot& s, int& high, int& middle) {
    if (high == kXgMultiPart && middle <= 0x0F) {
        s.Place.Part = std::exchange(middle, 0) + 1;
    } else if (high >= kXgDrumSetup && high <= kXgDrumSetup + 3) {
        s.Place.DrumSetup = high - kXgDrumSetup + 1;
        s.Place.Note = std::exchange(middle, 0);
        high = kXgDrumSetup;
    }
}

// MT-32: the patch temporary area holds parts 1-8 at 16 bytes each, the
// timbre temporary area parts 1-8 at 246; the map writes part 1.
int ResolveMt32(Spot& s, int linear) {
    static constexpr struct { int Base, Stride; } kAreas[] = {{Linear(3, 0, 0), 0x10}, {Linear(4, 0, 0), 0xF6}};
    for (const auto& area : kAreas) {
        const int offset = linear - area.Base;
        if (offset < 0 || offset >= 8 * area.Stride) continue;
        s.Place.Part = offset / area.Stride + 1;
        return area.Base + offset % area.Stride;
    }
    return linear;
}

}  // namespace

Spot Resolve(int maker, int model, int linear) {
    Spot s;
    int high = linear >> 14, middle = (linear >> 7) & 0x7F, low = linear & 0x7F;
    if (maker == kYamahaId) ResolveXg(s, high, middle);
    if (maker == kRolandId && model == kGsModel && !ResolveGs(s, high, middle, low)) return s;
    const int canonical = maker == kRolandId && model == kMt32Model ? ResolveMt32(s, linear) : Linear(high, middle, low);
    s.Row = RowAt(maker, model, canonical);
    if (s.Row) s.Offset = canonical - GsLinear(s.Row->Address);
    return s;
}

}  // namespace korvane
