// The message of the fields as text: Copy's text as the fields stand, and
// the notations of the programs it is pasted into: hex as Copy writes it, a C or script array, a sequencer's
// module definition and an MML line (both with a checksum range that the
// program sums itself), decimal for patchers, and string escapes. Pure; no
// state.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/checksum.h"

namespace korvane {

enum class Notation {
    Hex,      // F0 41 10 42 12 40 00 7F 00 41 F7, as Copy
    CArray,   // 0xF0, 0x41, ..., 0xF7
    Module,   // @SYSEX F0H ... 12H [ 40H 00H 7FH 00H ] F7H: the brackets are summed
    Mml,      // SysEx$=F0,...,12,{40,00,7F,00},F7;: the braces are summed
    Decimal,  // 240 65 16 66 18 64 0 127 0 65 247
    Escapes,  // \xF0\x41...\xF7
};

// Every notation, in the order the menu offers them; the menu has as many
// items as this list.
inline constexpr std::array kNotations = {Notation::Hex, Notation::CArray,  Notation::Module,
                                          Notation::Mml, Notation::Decimal, Notation::Escapes};

// Composes "F0 41 10 42 12 <address> <data> <checksum> F7" from the fields
// (Edit1-Edit8) as they stand; empty optional data fields add nothing.
// Nothing is checked: this is Copy's text.
std::string BuildExclusiveText(const MessageFields& fields);

// The same from the seven byte fields and the checksum's text.
std::string BuildExclusiveText(const ByteFields& bytes, std::string_view checksum);

// The message of the fields (Edit1-Edit8: address, data, checksum) in the
// notation; empty optional data fields are left out, as Copy leaves them
// out. A notation with a checksum range leaves the checksum field out. ""
// when a field that goes in is not a 7-bit byte of two hex digits, or a
// required one is empty: no stale or broken byte is ever written.
std::string WriteExclusiveText(Notation notation, const MessageFields& fields);

}  // namespace korvane
