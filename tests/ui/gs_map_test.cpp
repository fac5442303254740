// The program's table against each family's TSV (core/gs_map.tsv and
// core/maps/), row for row; every row found again by naming a message at
// its own address; and every value name and unit the TSV writes, read from
// it here on its own, as the boxes say it.
#include "core/gs_map.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <cstdint>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "core/gs_name.h"
#include "ui/gs_text.h"

namespace korvane {

std::string_view MapSourceText(std::string_view name);  // generated beside the table

namespace {

std::vector<std::string> Split(std::string_view text, char at) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(at, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

int Hex(const std::string& cell) { return cell.empty() ? -1 : std::stoi(cell, nullptr, 16); }

const char* ScopeName(GsScope scope) {
    switch (scope) {
        case GsScope::System: return "system";
        case GsScope::Part: return "part";
        case GsScope::PartController: return "part-controller";
        case GsScope::DrumMap1: return "drum-map1";
        case GsScope::DrumMap2: return "drum-map2";
        case GsScope::PortB: return "portB";
        case GsScope::XgPart: return "xg-part";
        case GsScope::XgDrum: return "xg-drum";
        case GsScope::Mt32Part: return "mt32-part";
        case GsScope::Mt32Timbre: return "mt32-timbre";
        case GsScope::Universal: return "universal";
    }
    return "?";
}

// One family's map: its TSV and how many rows it has.
struct MapCase {
    const char* File;
    std::size_t Rows;
};

constexpr MapCase kMaps[] = {{"gs_map.tsv", 256}, {"xg_map.tsv", 119}, {"mt32_map.tsv", 39}, {"universal.tsv", 56}};

std::vector<std::uint8_t> HexBytes(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The maker and the model of a row's model cell: "42" is Roland's, "43 4C" names both.
int MakerOf(const std::string& cell) { return cell.size() > 2 ? Hex(cell.substr(0, 2)) : 0x41; }
int ModelOf(const std::string& cell) { return Hex(cell.substr(cell.size() - 2)); }

// The TSV's data rows, split into their twelve cells.
std::vector<std::vector<std::string>> TsvRows(const char* file) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(MapSourceText(file), '\n')) {
        if (!line.empty()) rows.push_back(Split(line, '\t'));
    }
    if (!rows.empty()) rows.erase(rows.begin());  // the header
    return rows;
}

// A universal row is found by its key, the bytes its address cell writes.
const GsParam* RowOf(const std::vector<std::string>& r) {
    if (r[2] == "universal") {
        const std::vector<std::uint8_t> key = HexBytes(r[1]);
        const UniversalKey* found = FindUniversalKey(MakerOf(r[0]), key);
        return found && found->Size == key.size() ? found->Row : nullptr;
    }
    return FindMapRow(MakerOf(r[0]), ModelOf(r[0]), Hex(r[1]));
}

// The naming of a message at a row's own address (or key) with these data bytes.
GsNaming NamedAt(const GsParam& p, const std::vector<std::string>& r, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> body = r[2] == "universal" ? HexBytes(r[1]) : std::vector<std::uint8_t>{
        static_cast<std::uint8_t>(p.Address >> 16), static_cast<std::uint8_t>(p.Address >> 8 & 0xFF),
        static_cast<std::uint8_t>(p.Address & 0xFF)};
    body.insert(body.end(), data.begin(), data.end());
    return r[2] == "universal" ? NameUniversalMessage(p.Maker, body) : NameMapMessage(p.Maker, 0x10, p.Model, body);
}

class GsMapTest : public testing::TestWithParam<MapCase> {};

TEST(GsMapsTest, TheTableHoldsEveryMapsRows) {
    std::size_t rows = 0;
    for (const MapCase& m : kMaps) rows += TsvRows(m.File).size();
    EXPECT_EQ(GsMap().size(), rows);
}

TEST_P(GsMapTest, AgreesWithTheTsvRowForRow) {
    const auto rows = TsvRows(GetParam().File);
    ASSERT_EQ(rows.size(), GetParam().Rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& r = rows[i];
        ASSERT_EQ(r.size(), 12u) << "row " << i + 1;
        const GsParam* p = RowOf(r);
        ASSERT_NE(p, nullptr) << r[0] << " " << r[1];
        EXPECT_EQ(p->Row, static_cast<int>(i + 1)) << r[1];
        EXPECT_EQ(ScopeName(p->Scope), r[2]) << r[1];
        EXPECT_EQ(p->Size, r[3].empty() ? 0 : std::stoi(r[3])) << r[1];
        EXPECT_STREQ(p->NameJa, r[4].c_str()) << r[1];
        EXPECT_STREQ(p->NameEn, r[5].c_str()) << r[1];
        EXPECT_EQ(p->Min, Hex(r[6])) << r[1];
        EXPECT_EQ(p->Max, Hex(r[7])) << r[1];
        EXPECT_EQ(p->Default, Hex(r[8])) << r[1];
        // A row without a size names its data as a whole, or reads it itself.
        EXPECT_EQ(p->Kind == GsKind::Block || p->Kind == GsKind::Identity, r[3].empty()) << r[1];
    }
}

// A message at a row's own address names that row; a port-B row's address
// names its block and the port-A parameter at the same offsets.
TEST_P(GsMapTest, EveryRowIsFoundByItsOwnAddress) {
    for (const auto& r : TsvRows(GetParam().File)) {
        const int model = ModelOf(r[0]), address = r[2] == "portB" ? Hex(r[1]) : 0;
        const int size = r[3].empty() ? 1 : std::stoi(r[3]);
        const GsParam* row = RowOf(r);
        ASSERT_NE(row, nullptr) << r[1];
        const GsNaming n = NamedAt(*row, r, std::vector<std::uint8_t>(static_cast<std::size_t>(size), 0x20));
        ASSERT_NE(n.Param, nullptr) << r[1];
        if (r[2] == "portB") {
            EXPECT_EQ(n.Block, row) << r[1];
            EXPECT_EQ(n.Place.Port, 'B') << r[1];
            EXPECT_EQ(n.Param, FindGsRow(model, address - 0x100000)) << r[1];
        } else {
            EXPECT_EQ(n.Param, row) << r[1];
            EXPECT_EQ(n.Following, 0) << r[1];
            for (const GsWarning w : {GsWarning::Unknown, GsWarning::Inside, GsWarning::Short, GsWarning::RunUnknown}) {
                EXPECT_FALSE(n.Warns(w)) << r[1];
            }
        }
    }
}

// The values column read on its own, as a user of the map reads it: each
// "XX=meaning", "XX-YY=meaning" or "MM LL=meaning" names values, and its
// meaning runs from the "=" to the next " / " or "; " at its own bracket
// depth, or to the bracket that closes around it.
struct Named {
    int Low, High;
    std::string Meaning;
};

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
bool IsHexPair(const std::string& s, std::size_t at) { return at + 1 < s.size() && IsHex(s[at]) && IsHex(s[at + 1]); }

// The end of the meaning that starts at from.
std::size_t MeaningEnd(const std::string& s, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth < 0) return i;
        if (depth == 0 && (s.compare(i, 3, " / ") == 0 || s.compare(i, 2, "; ") == 0)) return i;
    }
    return s.size();
}

// A key at i ("01", "01-5F", "01 20", then "=" with a space either side
// or none); its length up to the meaning, or 0.
std::size_t KeyAt(const std::string& s, std::size_t i, int& low, int& high) {
    if (i > 0 && (std::isalnum(static_cast<unsigned char>(s[i - 1])) || std::strchr("#.-", s[i - 1]))) return 0;
    if (!IsHexPair(s, i)) return 0;
    low = high = std::stoi(s.substr(i, 2), nullptr, 16);
    std::size_t j = i + 2;
    if ((s[j] == '-' || s[j] == ' ') && IsHexPair(s, j + 1)) {
        const int second = std::stoi(s.substr(j + 1, 2), nullptr, 16);
        if (s[j] == '-') {
            high = second;
        } else {
            low = high = low * 128 + second;
        }
        j += 3;
    }
    if (s.compare(j, 3, " = ") == 0) return j + 3 - i;
    return s[j] == '=' ? j + 1 - i : 0;
}

std::vector<Named> NamedValues(const std::string& values) {
    std::vector<Named> named;
    for (std::size_t i = 0; i < values.size(); ++i) {
        int low = 0, high = 0;
        const std::size_t key = KeyAt(values, i, low, high);
        if (key == 0) continue;
        const std::size_t end = MeaningEnd(values, i + key);
        named.push_back({low, high, values.substr(i + key, end - i - key)});
        i = end;
    }
    return named;
}

// What a value of a numbered range reads: "CC#1-CC#95" over 01-5F reads
// "CC#5" at 05; a meaning without such a run reads the same throughout.
std::string NumberedAt(const Named& e, int value) {
    static const std::regex kRun(R"(^(.*?)(\d+)-(?:\1)?(\d+)(.*)$)");
    std::smatch m;
    if (e.High == e.Low || !std::regex_match(e.Meaning, m, kRun)) return e.Meaning;
    if (std::stoi(m[3]) - std::stoi(m[2]) != e.High - e.Low) return e.Meaning;
    return m[1].str() + std::to_string(std::stoi(m[2]) + value - e.Low) + m[4].str();
}

// The data bytes that carry one value of a row.
std::vector<std::uint8_t> DataOf(const GsParam& p, int value) {
    std::vector<std::uint8_t> data;
    const int bits = p.Kind == GsKind::Nibble ? 4 : 7;
    const int count = p.Kind == GsKind::Nibble || p.Kind == GsKind::Pair || p.Kind == GsKind::PairEnum ? p.Size : 1;
    if (p.Kind == GsKind::LsbPair) return {static_cast<std::uint8_t>(value & 0x7F), static_cast<std::uint8_t>(value >> 7 & 0x7F)};
    for (int i = count - 1; i >= 0; --i) data.push_back(static_cast<std::uint8_t>(value >> (bits * i) & ((1 << bits) - 1)));
    return data;
}

// The value as the boxes say it, from a message at the row's own address.
// (A value's text reads the data after three bytes, as a map's body has them.)
std::string Shown(const GsParam& p, const std::vector<std::string>& r, int value) {
    const std::vector<std::uint8_t> data = DataOf(p, value);
    std::vector<std::uint8_t> body{0, 0, 0};
    body.insert(body.end(), data.begin(), data.end());
    return GsValueText(NamedAt(p, r, data), body);
}

// The units a row's values column gives a number in ("0-127 ms", "0.48 s").
std::vector<std::string> UnitsOf(const std::string& values) {
    static const std::regex kUnit(R"([0-9]h? ?(semitones|dB|cents?|kHz|Hz|ms|s|%)(?![A-Za-z]))");
    std::vector<std::string> units;
    for (std::sregex_iterator it(values.begin(), values.end(), kUnit), end; it != end; ++it) {
        units.push_back((*it)[1] == "cents" ? "cent" : (*it)[1].str());
    }
    return units;
}

bool SaysUnit(const std::string& text, const std::vector<std::string>& units) {
    for (const std::string& u : units) {
        for (std::size_t at = text.find(" " + u); at != std::string::npos; at = text.find(" " + u, at + 1)) {
            const std::size_t after = at + 1 + u.size();
            if (after == text.size() || !std::isalpha(static_cast<unsigned char>(text[after]))) return true;
        }
    }
    return false;
}

// Every value a row names reads as its meaning, whole, and the table holds
// exactly the names the row writes.
TEST_P(GsMapTest, EveryNamedValueReadsAsTheRowWritesIt) {
    for (const auto& r : TsvRows(GetParam().File)) {
        const GsParam& p = *RowOf(r);
        if (p.Kind != GsKind::Enum && p.Kind != GsKind::PairEnum && p.Kind != GsKind::OnOff) continue;
        const std::string& values = r[9];
        const std::vector<Named> named =
            NamedValues(p.Kind == GsKind::PairEnum ? values.substr(values.find("Known types")) : values);
        ASSERT_FALSE(named.empty()) << r[1];
        if (p.Kind != GsKind::OnOff) {
            EXPECT_EQ(p.EntryCount, named.size()) << r[1];
        }
        for (const Named& e : named) {
            for (const int v : {e.Low, e.High}) EXPECT_EQ(Shown(p, r, v), NumberedAt(e, v)) << r[1] << " " << v;
        }
    }
}

// Every row that gives its numbers a unit or a step says the value in it.
TEST_P(GsMapTest, EveryValueWithAUnitIsShownInIt) {
    for (const auto& r : TsvRows(GetParam().File)) {
        const GsParam& p = *RowOf(r);
        const std::vector<std::string> units = UnitsOf(r[9]);
        if (p.Kind == GsKind::Block || p.Kind == GsKind::Text || units.empty()) continue;
        if (*GsUnit(p)) {
            EXPECT_TRUE(SaysUnit(std::string(" ") + GsUnit(p), units)) << r[1] << " " << GsUnit(p);
        }
        const int value = p.Default >= 0 ? p.Default : p.Min >= 0 ? p.Min : 0;
        const std::string shown = Shown(p, r, value);
        EXPECT_TRUE(SaysUnit(shown, units)) << r[1] << " " << r[5] << ": \"" << shown << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, GsMapTest, testing::ValuesIn(kMaps), [](const testing::TestParamInfo<MapCase>& p) {
    std::string name = p.param.File;
    return name.substr(0, name.find_first_of("_."));
});

}  // namespace
}  // namespace korvane
