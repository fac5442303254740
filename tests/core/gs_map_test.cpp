// The program's GS table against core/gs_map.tsv, row for row, and every
// row found again by naming a message at its own address.
#include "core/gs_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/gs_name.h"

namespace korvane {

std::string_view GsMapSourceText();  // generated beside the table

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
    }
    return "?";
}

// The TSV's data rows, split into their twelve cells.
std::vector<std::vector<std::string>> TsvRows() {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(GsMapSourceText(), '\n')) {
        if (!line.empty()) rows.push_back(Split(line, '\t'));
    }
    rows.erase(rows.begin());  // the header
    return rows;
}

TEST(GsMapTest, AgreesWithTheTsvRowForRow) {
    const auto rows = TsvRows();
    ASSERT_EQ(rows.size(), 256u);
    EXPECT_EQ(GsMap().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& r = rows[i];
        ASSERT_EQ(r.size(), 12u) << "row " << i + 1;
        const GsParam* p = FindGsRow(Hex(r[0]), Hex(r[1]));
        ASSERT_NE(p, nullptr) << r[0] << " " << r[1];
        EXPECT_EQ(p->Row, static_cast<int>(i + 1)) << r[1];
        EXPECT_EQ(ScopeName(p->Scope), r[2]) << r[1];
        EXPECT_EQ(p->Size, r[3].empty() ? 0 : std::stoi(r[3])) << r[1];
        EXPECT_STREQ(p->NameJa, r[4].c_str()) << r[1];
        EXPECT_STREQ(p->NameEn, r[5].c_str()) << r[1];
        EXPECT_EQ(p->Min, Hex(r[6])) << r[1];
        EXPECT_EQ(p->Max, Hex(r[7])) << r[1];
        EXPECT_EQ(p->Default, Hex(r[8])) << r[1];
        EXPECT_EQ(p->Kind == GsKind::Block, r[3].empty()) << r[1];
    }
}

// A message at a row's own address names that row; a port-B row's address
// names its block and the port-A parameter at the same offsets.
TEST(GsMapTest, EveryRowIsFoundByItsOwnAddress) {
    for (const auto& r : TsvRows()) {
        const int model = Hex(r[0]), address = Hex(r[1]);
        const int size = r[3].empty() ? 1 : std::stoi(r[3]);
        std::vector<std::uint8_t> body{static_cast<std::uint8_t>(address >> 16),
                                       static_cast<std::uint8_t>(address >> 8 & 0xFF),
                                       static_cast<std::uint8_t>(address & 0xFF)};
        body.resize(body.size() + static_cast<std::size_t>(size), 0x20);
        const GsNaming n = NameGsMessage(0x10, model, body);
        const GsParam* row = FindGsRow(model, address);
        ASSERT_NE(n.Param, nullptr) << r[1];
        if (r[2] == "portB") {
            EXPECT_EQ(n.Block, row) << r[1];
            EXPECT_EQ(n.Place.Port, 'B') << r[1];
            EXPECT_EQ(n.Param, FindGsRow(model, address - 0x100000)) << r[1];
        } else {
            EXPECT_EQ(n.Param, row) << r[1];
            EXPECT_EQ(n.Following, 0) << r[1];
            EXPECT_EQ(n.Warnings & (kGsUnknown | kGsInside | kGsShort | kGsRunUnknown), 0u) << r[1];
        }
    }
}

}  // namespace
}  // namespace korvane
