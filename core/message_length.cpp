// F0 <n> <bytes>: the length form, as text dumps of MIDI files write a
// System Exclusive event, n counting the bytes after it through F7.
#include <algorithm>

#include "core/data_set.h"
#include "core/message_kind.h"

namespace korvane {
namespace scan {
namespace {

constexpr std::size_t kMaxLengthBytes = 4;
constexpr int kSevenBits = 0x7F;

// The makers whose messages the form is read for: Roland, Yamaha, universal.
bool FormMaker(int maker) { return maker == kRolandId || maker == kYamahaId || maker == 0x7E || maker == 0x7F; }

// The bytes of the length at place 1 on, ended by its byte under 80: its
// count (0 when it is not ended within four bytes) and its value.
std::size_t LengthAt(const ReadMessage& m, std::size_t& value) {
    value = 0;
    for (std::size_t k = 1; k <= kMaxLengthBytes && k < m.Kept; ++k) {
        if (m.Slots[k]) return 0;
        value = value * 128 + (m.Bytes[k] & kSevenBits);
        if (m.Bytes[k] < kHighByte) return k;
    }
    return 0;
}

}  // namespace

bool MayBeLength(const Draft& d) {
    const ReadMessage& m = d.Message;
    if (m.NoStart || d.Places > kMaxLengthBytes) return false;
    for (std::size_t p = 1; p < d.Places; ++p) {
        if (m.Slots[p] || m.Bytes[p] < kHighByte) return false;
    }
    return true;
}

bool MayBeLengthForm(const Draft& d) {
    const ReadMessage& m = d.Message;
    if (m.NoStart || d.Places < 2) return false;
    if (MayBeLength(d)) return true;
    std::size_t value = 0;
    const std::size_t k = LengthAt(m, value);
    if (k == 0) return false;
    return d.Places == k + 1 || (!m.Slots[k + 1] && FormMaker(m.Bytes[k + 1]));
}

std::size_t LengthFormBytes(const Draft& d) {
    const ReadMessage& m = d.Message;
    if (m.NoStart || m.NoEnd || m.LengthBytes != 0) return 0;
    std::size_t value = 0;
    const std::size_t k = LengthAt(m, value);
    if (k == 0 || k + 1 >= m.Kept || m.Slots[k + 1] || !FormMaker(m.Bytes[k + 1])) return 0;
    return value == d.Places - k ? k : 0;  // the bytes after it, and F7
}

[[gnu::noinline]] bool ClassifyWithoutLength(const Draft& d, std::size_t k, ReadMessage& message) {
    Draft t = d;
    ReadMessage& m = t.Message;
    int sum = t.Sum;
    for (std::size_t i = 0; i < k; ++i) {
        m.Length[i] = m.Bytes[1 + i];
        sum -= m.Bytes[1 + i];
    }
    m.LengthBytes = static_cast<std::uint8_t>(k);
    std::copy(m.Bytes.begin() + 1 + static_cast<std::ptrdiff_t>(k), m.Bytes.begin() + static_cast<std::ptrdiff_t>(m.Kept),
              m.Bytes.begin() + 1);
    m.Kept -= k;
    m.Slots >>= k;  // F0's place and the length's hold no name
    t.Sum = Modulo(sum);
    t.Places -= k;
    const auto shift = [k](std::size_t& place) { place = place > k ? place - k : 0; };
    shift(t.LastSlot);
    shift(t.SlotBefore);
    shift(t.RangeBegin);
    shift(t.RangeEnd);
    t.HeldPlace = {};
    for (std::size_t i = 0; i < kHeld; ++i) {
        if (d.HeldPlace[i] <= k) continue;
        const std::size_t place = d.HeldPlace[i] - k;
        t.Held[place & (kHeld - 1)] = d.Held[i];
        t.HeldPlace[place & (kHeld - 1)] = place;
    }
    return Classify(t, message);
}

}  // namespace scan
}  // namespace korvane
