#include "core/gs_name.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/data_set.h"

namespace korvane {
namespace {

constexpr int Linear(int high, int middle, int low) { return GsLinear(high << 16 | middle << 8 | low); }

// Block x of 40 1x, 40 2x, 40 4x and 00 01 pb: block 0 is part 10, blocks
// 1-9 are parts 1-9, blocks A-F are parts 11-16.
constexpr int PartOfBlock(int block) { return block == 0 ? 10 : block <= 9 ? block : block + 1; }

// Parameters whose bytes make one value: a part of them means nothing.
bool Joined(const GsParam& row) {
    switch (row.Kind) {
        case GsKind::Nibble:
        case GsKind::Pair:
        case GsKind::PairEnum:
        case GsKind::Tone:
        case GsKind::Dots: return true;
        default: return false;
    }
}

// The row whose bytes hold this address, given as the map writes it
// (part rows at block 1, drum rows at note 00); name-only rows hold their
// whole first address byte.
const GsParam* RowAt(int maker, int model, int linear) {
    const std::span<const GsParam> rows = GsMap();
    const int key = maker << 8 | model;
    // Written addresses of 7-bit bytes sort as their linear ones do.
    auto it = std::upper_bound(rows.begin(), rows.end(), std::pair{key, GsWritten(linear)},
                               [](const std::pair<int, int>& k, const GsParam& row) {
                                   return k < std::pair<int, int>{row.Maker << 8 | row.Model, row.Address};
                               });
    if (it == rows.begin()) return nullptr;
    --it;
    if ((it->Maker << 8 | it->Model) != key) return nullptr;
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

struct Spot {
    const GsParam* Row = nullptr;
    const GsParam* Block = nullptr;
    GsPlace Place;
    int Offset = 0;
};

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

// The parameter at one address and where it applies.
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

void NoteWrong(GsNaming& n, GsWarning flag, const GsParam& row, int value, int digits, int min, int max) {
    n.Warn(flag);
    if (n.Wrong) return;
    n.Wrong = &row;
    n.WrongValue = value;
    n.WrongDigits = digits;
    n.WrongMin = min;
    n.WrongMax = max;
}

// Each byte within min..max.
void CheckBytes(GsNaming& n, const GsParam& row, std::span<const std::uint8_t> bytes, int min, int max) {
    for (const std::uint8_t b : bytes) {
        if (b < min || b > max) return NoteWrong(n, GsWarning::Range, row, b, 2, min, max);
    }
}

// A whole bitmap: the first byte that sets bits its run does not use.
void CheckDots(GsNaming& n, const GsParam& row, std::span<const std::uint8_t> bytes) {
    for (int r = 0; r < row.DotRunCount; ++r) {
        const GsDotRun& run = row.DotRuns[r];
        for (int i = run.Low; i <= run.High && i < static_cast<int>(bytes.size()); ++i) {
            if ((bytes[i] & ~run.Mask) == 0 || n.StrayParam) continue;
            n.Warn(GsWarning::Stray);
            n.StrayParam = &row;
            n.StrayAt = static_cast<std::uint8_t>(i + 1);
            n.StrayByte = bytes[i];
            n.StrayMask = run.Mask;
        }
    }
}

constexpr int kNoValue = -1;

// Checks the bytes that fall on one parameter (all of them when whole) and
// returns its value, or kNoValue when its bytes make none.
int CheckParam(GsNaming& n, const GsParam& row, std::span<const std::uint8_t> bytes, bool whole) {
    int value = bytes.empty() ? 0 : bytes[0];
    switch (row.Kind) {
        case GsKind::Block: return 0;
        case GsKind::Nibble:
            value = 0;
            for (const std::uint8_t b : bytes) {
                if (b > 0x0F) {
                    NoteWrong(n, GsWarning::Range, row, b, 2, 0, 0x0F);
                    return kNoValue;
                }
                value = value << 4 | b;
            }
            break;
        case GsKind::Pair:
            CheckBytes(n, row, bytes, 0, 0x7F);
            value = bytes[0] << 7 | bytes[1];
            break;
        case GsKind::PairEnum:
        case GsKind::Tone:
        case GsKind::Text:
        case GsKind::Dots:
            CheckBytes(n, row, bytes, row.Min, row.Max);
            if (row.Kind == GsKind::Dots) CheckDots(n, row, bytes);
            if (row.Kind != GsKind::PairEnum || !whole) return value;
            value = bytes[0] * 128 + bytes[1];
            if (!GsEntryFor(row, value)) NoteWrong(n, GsWarning::Undefined, row, bytes[0] << 8 | bytes[1], 4, -1, -1);
            return value;
        default: break;
    }
    const int digits = row.Kind == GsKind::Pair || (row.Kind == GsKind::Nibble && row.Size == 4) ? 4 : 2;
    if (row.Min >= 0 && (value < row.Min || value > row.Max)) {
        NoteWrong(n, GsWarning::Range, row, value, digits, row.Min, row.Max);
    } else if (row.Kind == GsKind::Enum && row.Listed && !GsEntryFor(row, value)) {
        NoteWrong(n, GsWarning::Undefined, row, value, digits, -1, -1);
    }
    return value;
}

// Walks the data over the parameters it falls on, from the first one.
void RunOver(GsNaming& n, int maker, int model, int start, std::span<const std::uint8_t> data, Spot spot) {
    std::size_t pos = 0;
    for (bool first = true;; first = false) {
        const GsParam& row = *spot.Row;
        const std::size_t rest = data.size() - pos;
        const std::size_t avail = row.Kind == GsKind::Block ? rest : static_cast<std::size_t>(row.Size - spot.Offset);
        const std::size_t take = std::min(avail, rest);
        const bool whole = spot.Offset == 0 && take == avail;
        if (!whole && Joined(row) && take < avail && !n.ShortParam) {
            n.Warn(GsWarning::Short);
            n.ShortParam = &row;
            n.ShortHave = static_cast<int>(take);
        }
        const int value = whole || !Joined(row) ? CheckParam(n, row, data.subspan(pos, take), whole) : kNoValue;
        if (first) {
            n.Taken = static_cast<int>(take);
            const bool letters = row.Kind == GsKind::Text && !n.Warns(GsWarning::Inside);
            n.HasValue = row.Kind != GsKind::Block && value != kNoValue && (whole || letters);
            n.Value = std::max(value, 0);
        } else {
            ++n.Following;
        }
        pos += take;
        if (pos == data.size()) return;
        spot = Resolve(maker, model, start + static_cast<int>(pos));
        if (!spot.Row) {
            n.Warn(GsWarning::RunUnknown);
            n.UnknownAt = GsWritten(start + static_cast<int>(pos));
            return;
        }
    }
}

}  // namespace

bool MapHoldsModel(int maker, int model) {
    if (maker == kYamahaId) return model == kXgModel;
    return maker == kRolandId && (model == kGsModel || model == kGsDisplayModel || model == kMt32Model);
}

GsNaming NameMapMessage(int maker, int device, int model, std::span<const std::uint8_t> body) {
    GsNaming n;
    if (maker == kRolandId && device != kGsDevice) n.Warn(GsWarning::Device);
    if (!MapHoldsModel(maker, model)) n.Warn(GsWarning::Model);
    if (body.size() < 3) {
        n.Warn(GsWarning::NoAddress);
        return n;
    }
    n.Address = body[0] << 16 | body[1] << 8 | body[2];
    const std::span<const std::uint8_t> data = body.subspan(3);
    if (data.empty()) n.Warn(GsWarning::NoData);
    if (n.Warns(GsWarning::Model)) return n;
    const Spot spot = body[0] > 0x7F || body[1] > 0x7F || body[2] > 0x7F
                          ? Spot{}
                          : Resolve(maker, model, Linear(body[0], body[1], body[2]));
    if (!spot.Row) {
        n.Warn(GsWarning::Unknown);
        return n;
    }
    n.Param = spot.Row;
    n.Block = spot.Block;
    n.Place = spot.Place;
    n.Offset = spot.Offset;
    if ((Joined(*spot.Row) || spot.Row->NoInnerStart) && spot.Offset > 0) n.Warn(GsWarning::Inside);
    if (!data.empty()) RunOver(n, maker, model, Linear(body[0], body[1], body[2]), data, spot);
    return n;
}

GsNaming NameGsMessage(int device, int model, std::span<const std::uint8_t> body) {
    return NameMapMessage(kRolandId, device, model, body);
}

}  // namespace korvane
