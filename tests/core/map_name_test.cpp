// The core's naming of the families beside GS, one row per kind of message
// a setup block holds: XG and MT-32 parameters by their maps (the row, the
// place, the value, the warnings), universal messages by their keys, and
// makers by their IDs.
#include "core/gs_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/maker_names.h"

namespace korvane {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3) bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

struct MapNameCase {
    const char* name;
    int maker;
    int model;
    const char* body;     // address and data (universal: the bytes after the device ID)
    const char* param;    // NameEn, or "-"
    int part;             // GsPlace
    int setup;
    int note;
    int value;            // -1: no whole value
    unsigned warnings;    // GsWarning bits
};

void PrintTo(const MapNameCase& c, std::ostream* os) { *os << c.name; }

class MapNameTest : public testing::TestWithParam<MapNameCase> {};

TEST_P(MapNameTest, NamesTheMessage) {
    const MapNameCase& c = GetParam();
    const std::vector<std::uint8_t> body = Bytes(c.body);
    const GsNaming n = c.maker == 0x7E || c.maker == 0x7F ? NameUniversalMessage(c.maker, body)
                                                          : NameMapMessage(c.maker, 0x10, c.model, body);
    EXPECT_STREQ(n.Param ? n.Param->NameEn : "-", c.param);
    EXPECT_EQ(n.Place.Part, c.part);
    EXPECT_EQ(n.Place.DrumSetup, c.setup);
    EXPECT_EQ(n.Place.Note, c.note);
    EXPECT_EQ(n.HasValue ? n.Value : -1, c.value);
    EXPECT_EQ(n.Warnings, c.warnings);
}

constexpr unsigned W(GsWarning w) { return static_cast<unsigned>(w); }

INSTANTIATE_TEST_SUITE_P(
    Cases, MapNameTest,
    testing::Values(
        MapNameCase{"XgAllParameterReset", 0x43, 0x4C, "00 00 7F 00", "ALL PARAMETER RESET", 0, 0, -1, 0, 0},
        MapNameCase{"XgReverbTypeHall1", 0x43, 0x4C, "02 01 00 01 00", "REVERB TYPE", 0, 0, -1, 0x80, 0},
        MapNameCase{"XgUnknownReverbType", 0x43, 0x4C, "02 01 00 01 05", "REVERB TYPE", 0, 0, -1, 0x85, W(GsWarning::Undefined)},
        MapNameCase{"XgPart10Mode", 0x43, 0x4C, "08 09 07 02", "PART MODE", 10, 0, -1, 2, 0},
        MapNameCase{"XgPart16Volume", 0x43, 0x4C, "08 0F 0B 64", "VOLUME", 16, 0, -1, 0x64, 0},
        MapNameCase{"XgDetuneShort", 0x43, 0x4C, "08 00 09 08", "DETUNE", 1, 0, -1, -1, W(GsWarning::Short)},
        MapNameCase{"XgDrumSetup2", 0x43, 0x4C, "31 24 00 40", "PITCH COARSE", 0, 2, 0x24, 0x40, 0},
        MapNameCase{"XgNoSuchAddress", 0x43, 0x4C, "02 01 42 00", "-", 0, 0, -1, -1, W(GsWarning::Unknown)},
        MapNameCase{"XgRunsOn", 0x43, 0x4C, "08 00 12 00 28 00", "CHORUS SEND", 1, 0, -1, 0, 0},
        MapNameCase{"Mt32MasterVolume", 0x41, 0x16, "10 00 16 64", "MASTER VOLUME", 0, 0, -1, 100, 0},
        MapNameCase{"Mt32MasterVolumeOver100", 0x41, 0x16, "10 00 16 65", "MASTER VOLUME", 0, 0, -1, 0x65, W(GsWarning::Range)},
        MapNameCase{"Mt32Part3KeyShift", 0x41, 0x16, "03 00 22 18", "KEY SHIFT", 3, 0, -1, 0x18, 0},
        MapNameCase{"Mt32Part8TimbreMute", 0x41, 0x16, "04 0D 46 0F", "PARTIAL MUTE", 8, 0, -1, 0x0F, 0},
        MapNameCase{"Mt32AllReset", 0x41, 0x16, "7F 00 00 00", "ALL PARAMETERS RESET", 0, 0, -1, 0, 0},
        MapNameCase{"Gm2ReverbType", 0x7F, 0, "04 05 01 01 01 01 01 00 04", "GM2 Reverb Type", 0, 0, -1, 4, 0},
        MapNameCase{"Gm2ChorusTypeOutOfRange", 0x7F, 0, "04 05 01 01 01 01 02 00 06", "GM2 Chorus Type", 0, 0, -1, 6, W(GsWarning::Range)},
        MapNameCase{"MasterVolume", 0x7F, 0, "04 01 00 40", "Master Volume", 0, 0, -1, 0x2000, 0},
        MapNameCase{"MasterVolumeShort", 0x7F, 0, "04 01 00", "Master Volume", 0, 0, -1, -1, W(GsWarning::Short)},
        MapNameCase{"MmcStop", 0x7F, 0, "06 01", "MMC Stop", 0, 0, -1, -1, 0},
        MapNameCase{"IdentityRequestIsNonRealTime", 0x7E, 0, "06 01", "Identity Request", 0, 0, -1, -1, 0},
        MapNameCase{"IdentityReply", 0x7E, 0, "06 02 41 10 01 00 03 00 00 00 00", "Identity Reply", 0, 0, -1, 0, 0},
        MapNameCase{"MtcFullFrame", 0x7F, 0, "01 01 21 02 03 04", "MTC Full Frame", 0, 0, -1, 0x21, 0},
        MapNameCase{"UnknownUniversal", 0x7E, 0, "0C 01", "-", 0, 0, -1, -1, W(GsWarning::Unknown)}),
    [](const testing::TestParamInfo<MapNameCase>& p) { return p.param.name; });

struct MakerCase {
    const char* id;
    const char* name;  // "" for none
};

TEST(MakerNameTest, NamesOneAndThreeByteIds) {
    for (const MakerCase& c : {MakerCase{"41", "Roland"}, MakerCase{"43", "Yamaha"}, MakerCase{"42", "Korg"},
                               MakerCase{"40", "Kawai"}, MakerCase{"44", "Casio"}, MakerCase{"00 20 29", "Novation"},
                               MakerCase{"00 20 32", "Behringer"}, MakerCase{"00 21 09", "Native Instruments"},
                               MakerCase{"00 20 6B", "Arturia"}, MakerCase{"7D", ""}, MakerCase{"00 20", ""},
                               MakerCase{"00 29 20", ""}}) {
        const char* name = MakerName(Bytes(c.id));
        EXPECT_STREQ(name ? name : "", c.name) << c.id;
    }
}

}  // namespace
}  // namespace korvane
