// Which data-set bodies the GS map accepts as a write.
#include "core/gs_write_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace korvane {
namespace {

struct WriteCase {
    const char* name;
    int model;
    std::vector<std::uint8_t> body;  // address, then data
    bool accepted;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

const WriteCase kCases[] = {
    {"GsReset", 0x42, {0x40, 0x00, 0x7F, 0x00}, true},
    // Its checksum taken for data: the write runs from 40 00 7F into 40 01 00.
    {"GsResetAndItsChecksum", 0x42, {0x40, 0x00, 0x7F, 0x00, 0x41}, false},
    {"GsResetAndZero", 0x42, {0x40, 0x00, 0x7F, 0x00, 0x41, 0x00}, false},
    // Korvane's own Copy text: CHORUS MACRO 07, then CHORUS PRE-LPF 00.
    {"ChorusMacroAndPreLpf", 0x42, {0x40, 0x01, 0x38, 0x07, 0x00}, true},
    {"ValueOutOfRange", 0x42, {0x40, 0x01, 0x38, 0x08}, false},
    {"ValueWithoutMeaning", 0x42, {0x40, 0x00, 0x7F, 0x01}, false},
    {"NoData", 0x42, {0x40, 0x01, 0x38}, false},
    {"NoAddress", 0x42, {0x40, 0x01}, false},
    {"AddressNotInTheMap", 0x42, {0x12, 0x34, 0x56, 0x07}, false},
    {"ModelWithoutMap", 0x16, {0x40, 0x00, 0x7F, 0x00}, false},
    {"MasterTuneWhole", 0x42, {0x40, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00}, true},
    {"MasterTuneCut", 0x42, {0x40, 0x00, 0x00, 0x00, 0x04}, false},
    {"StartInsideMasterTune", 0x42, {0x40, 0x00, 0x01, 0x04, 0x00, 0x00}, false},
    {"MasterVolumeKeyShift", 0x42, {0x40, 0x00, 0x04, 0x7F, 0x40}, true},
};

class AcceptsWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(AcceptsWriteTest, AsTheMapHoldsIt) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(AcceptsWrite(c.model, c.body), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptsWriteTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WriteCase>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane
