#include "core/gs_name.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/data_set.h"
#include "core/map_place.h"

namespace korvane {
namespace {

constexpr int Linear(int high, int middle, int low) { return GsLinear(high << 16 | middle << 8 | low); }

// Parameters whose bytes make one value: a part of them means nothing.
bool Joined(const GsParam& row) {
    switch (row.Kind) {
        case GsKind::Nibble:
        case GsKind::Pair:
        case GsKind::LsbPair:
        case GsKind::PairEnum:
        case GsKind::Tone:
        case GsKind::Timecode:
        case GsKind::Dots: return true;
        default: return false;
    }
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
        case GsKind::Block:
        case GsKind::Command:
        case GsKind::Identity: return 0;
        case GsKind::LsbPair:
            CheckBytes(n, row, bytes, 0, 0x7F);
            return bytes[1] << 7 | bytes[0];
        case GsKind::Timecode:
            CheckBytes(n, row, bytes, 0, 0x7F);
            return bytes[0];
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

const UniversalKey* FindUniversalKey(int realtime, std::span<const std::uint8_t> rest) {
    const UniversalKey* found = nullptr;
    for (const UniversalKey& key : UniversalKeys()) {
        if (key.Row->Maker != realtime || key.Size > rest.size() || (found && found->Size >= key.Size)) continue;
        if (std::equal(key.Bytes, key.Bytes + key.Size, rest.begin())) found = &key;
    }
    return found;
}

GsNaming NameUniversalMessage(int realtime, std::span<const std::uint8_t> rest) {
    GsNaming n;
    const UniversalKey* key = FindUniversalKey(realtime, rest);
    if (!key) {
        n.Warn(GsWarning::Unknown);
        return n;
    }
    const GsParam& row = *key->Row;
    const std::span<const std::uint8_t> data = rest.subspan(key->Size);
    n.Param = &row;
    if (row.Kind == GsKind::Block || row.Kind == GsKind::Command || row.Kind == GsKind::Identity) {
        n.Taken = static_cast<int>(data.size());
        n.HasValue = row.Kind == GsKind::Identity;
        return n;
    }
    if (data.size() < row.Size) {
        n.Warn(GsWarning::Short);
        n.ShortParam = &row;
        n.ShortHave = static_cast<int>(data.size());
        return n;
    }
    n.Taken = row.Size;
    n.Value = CheckParam(n, row, data.first(row.Size), true);
    n.HasValue = true;
    return n;
}

}  // namespace korvane
