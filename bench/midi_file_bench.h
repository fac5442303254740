// The MIDI file the file check's benchmark reads: a format 0 file of 10.3
// MiB, 100,000 System Exclusive messages (every seventh checksum wrong)
// with notes between them by running status, and a plain walk of its
// chunks and events that only counts them: the baseline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvane::bench {

inline constexpr int kFileMessages = 100000;

std::vector<std::uint8_t> MakeMidiFile();

// Chunks and events counted, each event's bytes passed over by its status
// and size, as any reading of the file must.
std::size_t WalkMidiFile(const std::vector<std::uint8_t>& file);

}  // namespace korvane::bench
