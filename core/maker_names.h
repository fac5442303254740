// The names of manufacturer IDs, from the MIDI manufacturer ID list
// (core/maps/makers.tsv, generated into the table with the address maps).
#pragma once

#include <cstdint>
#include <span>

namespace korvane {

// One maker: its ID as written, one byte (0x000041) or three (0x002029).
struct MakerRow {
    std::uint32_t Id;
    std::uint8_t Size;  // 1 or 3
    const char* Name;
};

// Every maker the list names, ordered by ID.
std::span<const MakerRow> MakerRows();

// The maker's name for a one-byte ID or a three-byte one (00 xx xx), or
// nullptr for an ID the list does not name.
const char* MakerName(std::span<const std::uint8_t> id);

}  // namespace korvane
