// The address maps as one table: one row per parameter of each family's TSV
// (core/gs_map.tsv for GS, core/maps/ for XG and the MT-32 family; per-part
// rows at their first part's address, drum rows at note 00), each with the
// kind of value it holds. The rows are generated from the TSVs when the
// program is built (core/gs_map_gen.py); the types and lookups here are
// written by hand.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace korvane {

// The models and blocks whose places the maps know, beside GS's (data_set.h).
inline constexpr int kMt32Model = 0x16;    // Roland's MT-32 family: MT-32, CM-32L, CM-64
inline constexpr int kXgMultiPart = 0x08;  // XG 08 nn pp: the multi part block
inline constexpr int kXgDrumSetup = 0x30;  // XG 3n rr pp: drum setup n + 1

enum class GsScope : std::uint8_t {
    System,
    Part,            // GS 40 1x and 40 4x, block x
    PartController,  // GS 40 2x
    DrumMap1,        // GS 41 0p rr
    DrumMap2,        // GS 41 1p rr
    PortB,           // GS 50/51 xx xx
    XgPart,          // XG 08 nn pp: part nn + 1
    XgDrum,          // XG 3n rr pp: drum setup n + 1, note rr
    Mt32Part,        // MT-32 03 00 00 + 10h per part 1-8
    Mt32Timbre,      // MT-32 04 00 00 + 246 bytes per part 1-8
    Universal,       // a universal message (7E or 7F), keyed by the bytes after its device ID
};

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
    LsbPair,   // 7 bits per byte, LSB first; (value - Centre) * Mul / Div in Unit, or value/Max (%) when Centre is 0
    Command,   // no data: the message is the command
    Identity,  // an identity reply: maker ID (1 or 3 bytes), family, member, version
    Timecode,  // MTC full frame: hr (with the rate in bits 6-5), mn, sc, fr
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

// One row, packed: the program carries some 470 of them.
struct GsParam {
    const char* NameJa;
    const char* NameEn;
    const GsEntry* Entries;  // Enum and PairEnum
    const GsStep* Steps;     // Steps
    const GsDotRun* DotRuns;  // Dots
    std::int32_t Address;    // the TSV's address, 0xHHMMLL; a universal row's place among them (UniversalKeys)
    std::int16_t Min;        // decoded value for Nibble and Pair, per byte otherwise; -1 when not given
    std::int16_t Max;
    std::int16_t Default;    // -1 when no source states it
    std::int16_t Centre;
    std::int16_t Div;        // with Mul: for Nibble, Pair and Scaled
    std::int16_t Row;        // the TSV data row it comes from, from 1
    std::uint8_t Maker;      // the manufacturer ID: 0x41 Roland, 0x43 Yamaha; 0x7E or 0x7F universal
    std::uint8_t Model;      // 0x42 or 0x45 (GS), 0x16 (MT-32), 0x4C (XG); 0 universal
    std::uint8_t Size;       // data bytes; 0 for name-only rows
    std::uint8_t Mul;
    std::uint8_t Decimals;   // for Nibble, Pair and Scaled
    std::uint8_t UnitText;   // GsUnit: its place in GsTexts()
    std::uint8_t ScaleText;  // GsScale: its place in GsTexts()
    std::uint8_t EntryCount;
    std::uint8_t StepCount;
    std::uint8_t DotRunCount;
    GsScope Scope;
    GsKind Kind;
    bool Listed;        // Enum: a value no entry names has no meaning (else it is a number)
    bool NoInnerStart;  // a manual marks its inner addresses "#": no message starts there
};

// The few texts rows share, each once: units and the spans of scales.
std::span<const char* const> GsTexts();

// "semitones", "dB", "cent", "Hz", "ms", "%", "s" or "".
inline const char* GsUnit(const GsParam& row) { return GsTexts()[row.UnitText]; }

// The span a 00..7F value covers, as the table writes it ("0-600 cent"), or "".
inline const char* GsScale(const GsParam& row) { return GsTexts()[row.ScaleText]; }

// A written address 0xHHMMLL (bytes 00-7F) in 7-bit address arithmetic,
// H << 14 | M << 7 | L, where a run of data carries from 7F into the next
// byte; and back.
constexpr int GsLinear(int address) { return (address >> 16) << 14 | (address >> 8 & 0x7F) << 7 | (address & 0x7F); }
constexpr int GsWritten(int linear) { return (linear >> 14) << 16 | (linear >> 7 & 0x7F) << 8 | (linear & 0x7F); }

// A universal message's row by the bytes that key it: the 7E or 7F, then
// the bytes after the device ID (sub-IDs, and for global parameter control
// the slot and the parameter).
struct UniversalKey {
    const std::uint8_t* Bytes;
    std::uint8_t Size;
    const GsParam* Row;
};

// Every row, ordered by maker, model, then address (a universal row's
// address is its place among the universal rows).
std::span<const GsParam> GsMap();

// The rows of one maker's model, ordered by address; empty for a model no
// map holds.
std::span<const GsParam> MapRows(int maker, int model);

// Every universal row's key.
std::span<const UniversalKey> UniversalKeys();

// The row of this maker's model whose own address this is, or nullptr.
const GsParam* FindMapRow(int maker, int model, int address);

// The same for a Roland model.
const GsParam* FindGsRow(int model, int address);

// The entry of an Enum or PairEnum row that names this value, or nullptr.
const GsEntry* GsEntryFor(const GsParam& row, int value);

}  // namespace korvane
