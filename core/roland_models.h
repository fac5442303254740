// Roland models whose System Exclusive address length is known: the bytes
// of an address (and of an RQ1 size) after the command, by model ID. Each
// row names the manual page that gives it; the most common model first, as
// it is looked up for every Roland message. Pure data.
#pragma once

#include <array>
#include <cstdint>

namespace korvane {

struct RolandModel {
    int Id;             // the model ID's bytes as one number (00 06 is 0x0006)
    std::uint8_t IdSize;  // bytes of the model ID: 00 06 is two
    std::uint8_t AddressLength;
    bool HasMap;        // the GS map (core/gs_map.tsv) holds its parameters
    const char* Name;
    const char* Source;  // the manual's MIDI implementation page
};

inline constexpr std::array<RolandModel, 7> kRolandModels{{
    {0x42, 1, 3, true, "GS", "SC-88Pro Owner's Manual, address block map, p. 195; SK-50 manual pp. 47-49 (GS reset)"},
    {0x16, 1, 3, false, "MT-32 (LA)", "MT-32 Owner's Manual, Roland Exclusive Messages, pp. 32-33 (address MSB-LSB, 3 bytes)"},
    {0x45, 1, 3, true, "GS display", "SC-88Pro Owner's Manual, address block map, p. 195 (model 45 display letters)"},
    {0x46, 1, 4, false, "JV-80/JV-880", "JV-80 Owner's Manual, Roland Exclusive Messages, p. 198 (address and size by model)"},
    {0x6A, 1, 4, false, "JV-1080 family", "JV-1010 Owner's Manual, MIDI Implementation, p. 72 (aaH-ddH address, ssH-vvH size)"},
    {0x0006, 2, 4, false, "JP-8080", "JP-8080 Owner's Manual, MIDI Implementation, p. 194 (model ID 00 06H, 4-byte address)"},
    {0x63, 4, 4, false, "TD-27", "TD-27 MIDI Implementation, p. 51 (model ID 00 00 00 63H, 4-byte address)"},
}};

// The row of a model ID, or nullptr for one the table does not list.
constexpr const RolandModel* FindRolandModel(int id, int idSize) {
    for (const RolandModel& m : kRolandModels) {
        if (m.Id == id && m.IdSize == idSize) return &m;
    }
    return nullptr;
}

}  // namespace korvane
