// Naming a message of an address map's family (a Roland data set of GS or
// the MT-32 family, a Yamaha XG parameter change) from the maps: which
// parameter its address is, where it applies (part, port, drum map or
// setup and note), its value, and what in it does not fit the map. Pure; no
// state, no allocation.
#pragma once

#include <cstdint>
#include <span>

#include "core/gs_map.h"

namespace korvane {

// What in a message does not fit the map, one bit each.
enum class GsWarning : unsigned {
    Device = 1,        // a Roland device ID that is not 10
    Model = 2,         // a model ID no map holds (Roland: 42, 45, 16)
    NoAddress = 4,     // fewer than three address bytes
    NoData = 8,        // three address bytes and no data
    Unknown = 16,      // the map holds no parameter at the address
    Inside = 32,       // the data starts inside a parameter where no message may start
    Short = 64,        // the data ends inside a multi-byte parameter
    Range = 128,       // a value outside its parameter's range
    Undefined = 256,   // a value in range that the map gives no meaning
    RunUnknown = 512,  // the data runs on into addresses the map does not hold
    Stray = 1024,      // a bitmap byte sets bits that are no dots
};

// Where a parameter applies.
struct GsPlace {
    int Part = 0;     // 1-16 by the block-to-part rule; 0 for no part
    char Port = 0;    // 'B' for 50/51 xx xx; 'A'-'D' for 00 01 pb; 0 otherwise
    int DrumMap = 0;  // 1 or 2 for 41 mp rr; 0 otherwise
    int DrumSetup = 0;  // XG 1-4 for 3n rr pp; 0 otherwise
    int Note = -1;    // the drum note rr, 00-7F; -1 otherwise
};

struct GsNaming {
    int Address = 0;                  // the start address, 0xHHMMLL (0 without three bytes)
    const GsParam* Param = nullptr;   // the parameter at the start; nullptr when unknown
    const GsParam* Block = nullptr;   // the port-B block row for 50/51 xx xx
    GsPlace Place;
    int Offset = 0;     // bytes into Param where the data starts
    int Taken = 0;      // data bytes that fall on Param
    int Following = 0;  // further parameters the data runs into
    bool HasValue = false;  // Value holds Param's value: its data is all there
    int Value = 0;          // nibbles and pairs joined; the first byte otherwise
    unsigned Warnings = 0;  // GsWarning bits
    bool Warns(GsWarning w) const { return (Warnings & static_cast<unsigned>(w)) != 0; }
    void Warn(GsWarning w) { Warnings |= static_cast<unsigned>(w); }
    // The first value out of range or without meaning: whose, which, and
    // the range it missed (Min and Max -1 when it has a range but no meaning).
    const GsParam* Wrong = nullptr;
    int WrongValue = 0;
    int WrongDigits = 2;
    int WrongMin = -1;
    int WrongMax = -1;
    // Short: the parameter the data ends in, and how many of its bytes came.
    const GsParam* ShortParam = nullptr;
    int ShortHave = 0;
    int UnknownAt = 0;  // RunUnknown: the first address not in the map, 0xHHMMLL
    // Stray: the first bitmap byte with bits that are no dots: whose, which
    // (from 1), the byte, and the bits of it that are dots.
    const GsParam* StrayParam = nullptr;
    std::uint8_t StrayAt = 0;
    std::uint8_t StrayByte = 0;
    std::uint8_t StrayMask = 0;
};

// Names a message of a maker's model by the maps: body is the three address
// bytes and the data bytes (of F0 41 <device> <model> 12 <body> <checksum>
// F7, or of F0 43 1n 4C <body> F7).
GsNaming NameMapMessage(int maker, int device, int model, std::span<const std::uint8_t> body);

// The same for a Roland data set.
GsNaming NameGsMessage(int device, int model, std::span<const std::uint8_t> body);

// The universal message's row whose key (sub-IDs and fixed bytes) is the
// longest that begins rest, the bytes after the device ID; nullptr for none.
const UniversalKey* FindUniversalKey(int realtime, std::span<const std::uint8_t> rest);

// Names a universal message F0 <realtime 7E or 7F> <device> <rest> F7 by
// its row: Param, and Value and Taken for the data after the key (Unknown
// for no row, Short for too few data bytes).
GsNaming NameUniversalMessage(int realtime, std::span<const std::uint8_t> rest);

}  // namespace korvane
