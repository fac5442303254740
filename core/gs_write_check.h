// Whether a data set's body is a write the GS map accepts: the test by
// which a byte that is the right checksum of the bytes before it is told
// from a data byte that happens to be one.
#pragma once

#include <cstdint>
#include <span>

namespace korvane {

// body: three address bytes and the data. True when the map (model 42 or
// 45) holds the address, every parameter the data falls on is written
// whole (no multi-byte value cut, no start inside one), every value is in
// its range and has the meaning the map gives it, and the write stays in
// one block: the middle address byte of its last byte is that of its
// first (40 00 7F and one more byte runs into 40 01 00). False for an
// address or a model the map does not hold, and for no data.
bool AcceptsWrite(int model, std::span<const std::uint8_t> body);

}  // namespace korvane
