// A message named by the address maps (GS, XG, the MT-32 family) in words:
// its value in the map's terms, and the Japanese texts of the boxes (lines
// joined by the boxes' break, bytes in hex).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/gs_name.h"

namespace korvane {

// A MIDI note's name, C4 = 60: "C-1" for 0, "G9" for 127.
std::string GsNoteName(int note);

// "パート 11", "ポート B パート 1", "ドラム・マップ 1 ノート C4 (60)",
// "ドラム・セットアップ 1 ノート C3 (48)"; "" for none.
std::string GsPlaceText(const GsPlace& place);

// The value of the naming's first parameter as the map states it ("Hall 2",
// "+2 semitones", "L32", "C4 (60)", "0.0 cent", "「GS」"); "" when the
// message holds no whole value or the map gives the value no meaning.
std::string GsValueText(const GsNaming& naming, std::span<const std::uint8_t> body);

// What a message of a maker's model does, line by line: the parameter,
// where it applies, its value, how many parameters follow, and a line for
// each warning. bodySize is the whole body's length where body holds only
// its first bytes (a long bulk packet); 0 when body is whole.
std::string MapNamingText(int maker, int device, int model, std::span<const std::uint8_t> body,
                          std::size_t bodySize = 0);

// The same for a Roland data set.
std::string GsNamingText(int device, int model, std::span<const std::uint8_t> body, std::size_t bodySize = 0);
// ... of a message already named (n is NameGsMessage of the same bytes).
std::string GsNamingText(const GsNaming& n, int device, int model, std::span<const std::uint8_t> body,
                         std::size_t bodySize = 0);

// The naming's warnings, a line each ("注意: …"), and in brackets for one
// line (" [範囲外 08]"); device and model are the message's.
std::string MapWarningLines(const GsNaming& naming, int device, int model);
std::string MapWarningTags(const GsNaming& naming, int device, int model);

// One message in one line: address, parameter, place, value, warnings in
// brackets.
std::string MapMessageLine(int maker, int device, int model, std::span<const std::uint8_t> body);

// The same for a Roland data set.
std::string GsMessageLine(int device, int model, std::span<const std::uint8_t> body);

}  // namespace korvane
