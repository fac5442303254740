// The GS address map as a table: one row per parameter of core/gs_map.tsv
// (per-part rows at their block-1 address, drum rows at note 00), each with
// the kind of value it holds. The table is generated from the TSV when the
// program is built (core/gs_map_gen.py); this header, its types and
// look-ups are written by hand, no row of the table is.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace korvane {

enum class GsScope : std::uint8_t { System, Part, PartController, DrumMap1, DrumMap2, PortB };

// How a parameter's data reads as a value.
enum class GsKind : std::uint8_t {
    Block,     // a name only: bulk dumps and the port-B block rows; no size
    OnOff,     // 00 = Off, 01 = On
    Number,    // a plain number, shown in decimal (with Unit, or Scale: "0-600 cent" over 00-7F)
    Offset,    // value - Centre, signed, with Unit (or Scale over 00..40..7F)
    Pan,       // 40 = centre, L63..R63; 00 = random where the range allows it
    Note,      // a MIDI note number with its name, C4 = 60
    Enum,      // Entries name the values
    Nibble,    // 4 bits per byte, high first; (value - Centre) / Div in Unit
    Pair,      // 7 bits per byte, MSB first; (value - Centre) * Mul / Div in Unit
    PairEnum,  // an MSB and an LSB byte naming one of Entries (keyed MSB * 128 + LSB)
    Tone,      // two independent bytes: variation (bank MSB), then program
    Text,      // ASCII characters 20-7F
    Dots,      // a bitmap: the bits DotRuns give in each byte are dots
    Steps,     // a non-linear time table (Steps, in tenths of a millisecond)
    Scaled,    // value * Mul / Div in Unit, to Decimals places: even steps of a unit
};

// Values Low..High mean Text; when First is not -1 the value v reads
// Text + (First + v - Low) + Suffix ("01-5F=CC#1-CC#95").
struct GsEntry {
    const char* Text;
    const char* Suffix;
    std::int16_t Low;
    std::int16_t High;
    std::int16_t First;
};

// Values Low..High are Start + (v - Low) * Step tenths of a millisecond.
struct GsStep {
    std::uint8_t Low;
    std::uint8_t High;
    std::int16_t Start;
    std::int16_t Step;
};

// Bytes Low..High of a bitmap: the bits of Mask are dots.
struct GsDotRun {
    std::uint8_t Low;
    std::uint8_t High;
    std::uint8_t Mask;
};

// One row, packed: the program carries 256 of them.
struct GsParam {
    const char* NameJa;
    const char* NameEn;
    const char* Unit;        // "semitones", "dB", "cent", "Hz", "ms", "%", "s" or ""
    const char* Scale;       // the span a 00..7F value covers, as the table writes it, or ""
    const GsEntry* Entries;  // Enum and PairEnum
    const GsStep* Steps;     // Steps
    const GsDotRun* DotRuns;  // Dots
    std::int32_t Address;    // the TSV's address, 0xHHMMLL
    std::int16_t Min;        // decoded value for Nibble and Pair, per byte otherwise; -1 when not given
    std::int16_t Max;
    std::int16_t Default;    // -1 when no source states it
    std::int16_t Centre;
    std::int16_t Div;        // with Mul: for Nibble, Pair and Scaled
    std::int16_t Row;        // the TSV data row it comes from, from 1
    std::uint8_t Model;      // 0x42 or 0x45
    std::uint8_t Size;       // data bytes; 0 for name-only rows
    std::uint8_t Mul;
    std::uint8_t Decimals;   // for Nibble, Pair and Scaled
    std::uint8_t EntryCount;
    std::uint8_t StepCount;
    std::uint8_t DotRunCount;
    GsScope Scope;
    GsKind Kind;
    bool Listed;        // Enum: a value no entry names has no meaning (else it is a number)
    bool NoInnerStart;  // a manual marks its inner addresses "#": no message starts there
};

// A written address 0xHHMMLL (bytes 00-7F) in 7-bit address arithmetic,
// H << 14 | M << 7 | L, where a run of data carries from 7F into the next
// byte; and back.
constexpr int GsLinear(int address) { return (address >> 16) << 14 | (address >> 8 & 0x7F) << 7 | (address & 0x7F); }
constexpr int GsWritten(int linear) { return (linear >> 14) << 16 | (linear >> 7 & 0x7F) << 8 | (linear & 0x7F); }

// Every row, ordered by model, then by address.
std::span<const GsParam> GsMap();

// The row whose own address this is, or nullptr.
const GsParam* FindGsRow(int model, int address);

// The entry of an Enum or PairEnum row that names this value, or nullptr.
const GsEntry* GsEntryFor(const GsParam& row, int value);

}  // namespace korvane
