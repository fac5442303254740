// The fixed bytes of a Roland data-set message (and Yamaha's IDs) and its checksum rule, for
// the whole core: F0 41 <device> <model> 12 <address and data> <checksum>
// F7, where the checksum brings address + data + checksum to a multiple
// of 128.
#pragma once

namespace korvane {

inline constexpr int kExclusiveStart = 0xF0;
inline constexpr int kRolandId = 0x41;
inline constexpr int kGsDevice = 0x10;  // the device ID the byte fields stand for
inline constexpr int kGsModel = 0x42;   // the model ID the byte fields stand for
inline constexpr int kGsDisplayModel = 0x45;  // the model ID of the display's parameters
inline constexpr int kDataSetCommand = 0x12;  // DT1
inline constexpr int kRequestCommand = 0x11;  // RQ1: address, size, checksum
inline constexpr int kYamahaId = 0x43;
inline constexpr int kXgModel = 0x4C;
inline constexpr int kExclusiveEnd = 0xF7;
inline constexpr int kChecksumModulus = 128;

// The checksum of a body whose bytes add up to sum (sum >= 0): the byte
// 00-7F that brings sum + checksum to a multiple of 128.
constexpr int RolandChecksum(int sum) { return (kChecksumModulus - sum % kChecksumModulus) % kChecksumModulus; }

}  // namespace korvane
