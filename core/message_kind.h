// What a finished message is: its kind, its checksum, its final byte and
// its faults (implemented in core/message_kind.cpp). Internal to the reading.
#pragma once

#include <cstddef>

#include "core/message_draft.h"
#include "core/read_message.h"

namespace korvane {
namespace scan {

// The place of Roland's command: the model ID runs over its leading 00
// bytes (at most four bytes in all) from place 3.
inline std::size_t RolandCommandPlace(const ReadMessage& m) {
    std::size_t p = kModelPlace;
    while (p < kModelPlace + 3 && p + 1 < m.Kept && m.Bytes[p] == 0 && !m.Slots[p]) ++p;
    return p + 1;
}

// What the finished draft is; false when it is no message at all
// (core/message_kind.cpp).
bool Classify(const Draft& draft, ReadMessage& message);

}  // namespace scan
}  // namespace korvane
