// Finding a GS parameter by the words of its name, as the finder's field
// is typed: which parameters of the map (model 42) a message of the byte
// fields can set, which of them the words find and in what order, and the
// bytes of a value. Pure; the map is read through core/gs_map.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/gs_map.h"

namespace korvane {

// What the finder's text asks for. Words are as GsFindNormal gives them;
// the part, the drum map and the note are chosen by words of their own
// ("3", "パート10", "part 10", "p10"; "map2", "マップ2"; a number 0-127 is
// a drum note too).
struct GsFindQuery {
    std::vector<std::string> Words;
    int Part = 0;     // 1-16; 0: none typed
    int DrumMap = 0;  // 1 or 2; 0: none typed
    int Note = -1;    // 0-127; -1: none typed
};

GsFindQuery ParseGsFind(std::string_view text);

// A name or a word as the finder compares it: ASCII letters in lower case,
// full-width ASCII as ASCII, without blanks, middle dots and hyphens.
std::string GsFindNormal(std::string_view text);

// One row of the finder's list.
struct GsFound {
    const GsParam* Param = nullptr;
    int Address = 0;  // 0xHHMMLL: of the part, map and note chosen (part 1, map 1, note 00 when none)
    bool Begins = false;  // a name begins with the words, in their order
};

// The rows the query finds, in the finder's order: rows whose name begins
// with the words first, then the others that hold every word; within each,
// part rows first when a part was typed, then system rows, then drum rows
// (the map chosen, map 1 when none), then by address.
std::vector<GsFound> FindGsParams(const GsFindQuery& query);

// Every row the finder can list: the parameters of model 42 with data.
const std::vector<const GsParam*>& GsFindRows();

// The block of a part (part 10 is block 0, parts 11-16 blocks A-F), and a
// row's address for a part (part 1 for 0) and a drum note (00 for -1); each
// drum map has rows of its own.
int GsPartBlock(int part);
int GsAddressAt(const GsParam& row, int part, int note);

// Whether the row's address depends on the part, on the drum map's note.
bool GsIsPartRow(const GsParam& row);
bool GsIsDrumRow(const GsParam& row);

// A value's data bytes as a message writes them: a nibble per byte or seven
// bits per byte, high first, for the rows whose bytes make one value;
// otherwise the byte. Empty for rows of more than four bytes, of letters
// or dots, or of two independent bytes.
std::vector<std::uint8_t> GsValueBytes(const GsParam& row, int value);

// The values Alt+Down offers: each named value's first (Enum, PairEnum),
// else the minimum, the default and the maximum, as far as the map gives
// them; none for rows GsValueBytes writes no bytes for.
std::vector<int> GsValueChoices(const GsParam& row);

}  // namespace korvane
