// What the F1 box says about the message in the byte fields, in the
// window's language, byte values in hex.
#pragma once

#include <string>

#include "core/checksum.h"

namespace korvane {

inline constexpr char kParameterCaption[] = "パラメーター";

// The box's text, lines joined by CR LF. When GO would give a checksum: the
// bytes as Copy would write them with that checksum, then what the message
// does (parameter, place, value, warnings). When GO would give NG: which
// fields are wrong and why, by their screen-reader names.
std::string ParameterText(const ByteFields& fields);

}  // namespace korvane
