// A named GS message in words: its value in the address map's terms, and
// the Japanese texts of the boxes (lines joined by CR LF, bytes in hex).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/gs_name.h"

namespace korvane {

// A MIDI note's name, C4 = 60: "C-1" for 0, "G9" for 127.
std::string GsNoteName(int note);

// "パート 11", "ポート B パート 1", "ドラム・マップ 1 ノート C4 (60)"; "" for none.
std::string GsPlaceText(const GsPlace& place);

// The value of the naming's first parameter as the map states it ("Hall 2",
// "+2 semitones", "L32", "C4 (60)", "0.0 cent", "「GS」"); "" when the
// message holds no whole value or the map gives the value no meaning.
std::string GsValueText(const GsNaming& naming, std::span<const std::uint8_t> body);

// What a message does, line by line: the parameter, where it applies, its
// value, how many parameters follow, and a line for each warning.
std::string GsNamingText(int device, int model, std::span<const std::uint8_t> body);
// ... of a message already named (n is NameGsMessage of the same bytes).
std::string GsNamingText(const GsNaming& n, int device, int model, std::span<const std::uint8_t> body);

// One message in one line: address, parameter, place, value, warnings in
// brackets.
std::string GsMessageLine(int device, int model, std::span<const std::uint8_t> body);

}  // namespace korvane
