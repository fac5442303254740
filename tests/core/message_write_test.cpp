#include "core/message_write.h"

#include <gtest/gtest.h>

#include <string>

#include "core/hex_byte.h"
#include "core/message_check.h"

namespace korvane {
namespace {

struct WriteCase {
    const char* name;
    MessageFields fields;  // Edit1-Edit8 after GO
    // The texts, in the order of kNotations.
    std::array<const char*, kNotations.size()> texts;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

const WriteCase kCases[] = {
    {"OneDataByte",
     {"40", "00", "7F", "00", "", "", "", "41"},
     {"F0 41 10 42 12 40 00 7F 00 41 F7",
      "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7",
      "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H",
      "SysEx$=F0,41,10,42,12,{40,00,7F,00},F7;",
      "240 65 16 66 18 64 0 127 0 65 247",
      R"(\xF0\x41\x10\x42\x12\x40\x00\x7F\x00\x41\xF7)"}},
    {"FourDataBytes",
     {"40", "01", "30", "01", "02", "03", "04", "05"},
     {"F0 41 10 42 12 40 01 30 01 02 03 04 05 F7",
      "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x01, 0x02, 0x03, 0x04, 0x05, 0xF7",
      "@SYSEX F0H 41H 10H 42H 12H [ 40H 01H 30H 01H 02H 03H 04H ] F7H",
      "SysEx$=F0,41,10,42,12,{40,01,30,01,02,03,04},F7;",
      "240 65 16 66 18 64 1 48 1 2 3 4 5 247",
      R"(\xF0\x41\x10\x42\x12\x40\x01\x30\x01\x02\x03\x04\x05\xF7)"}},
    {"ChecksumZero",
     {"40", "00", "00", "40", "", "", "", "00"},
     {"F0 41 10 42 12 40 00 00 40 00 F7",
      "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x00, 0x40, 0x00, 0xF7",
      "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 00H 40H ] F7H",
      "SysEx$=F0,41,10,42,12,{40,00,00,40},F7;",
      "240 65 16 66 18 64 0 0 64 0 247",
      R"(\xF0\x41\x10\x42\x12\x40\x00\x00\x40\x00\xF7)"}},
    {"HighestBytes",
     {"7F", "7F", "7F", "7F", "7F", "7F", "7F", "07"},
     {"F0 41 10 42 12 7F 7F 7F 7F 7F 7F 7F 07 F7",
      "0xF0, 0x41, 0x10, 0x42, 0x12, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x07, 0xF7",
      "@SYSEX F0H 41H 10H 42H 12H [ 7FH 7FH 7FH 7FH 7FH 7FH 7FH ] F7H",
      "SysEx$=F0,41,10,42,12,{7F,7F,7F,7F,7F,7F,7F},F7;",
      "240 65 16 66 18 127 127 127 127 127 127 127 7 247",
      R"(\xF0\x41\x10\x42\x12\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x07\xF7)"}},
    // An empty data field between given ones adds nothing, as in Copy.
    {"GapInOptionalData",
     {"40", "00", "7F", "00", "", "10", "", "31"},
     {"F0 41 10 42 12 40 00 7F 00 10 31 F7",
      "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x10, 0x31, 0xF7",
      "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H 10H ] F7H",
      "SysEx$=F0,41,10,42,12,{40,00,7F,00,10},F7;",
      "240 65 16 66 18 64 0 127 0 16 49 247",
      R"(\xF0\x41\x10\x42\x12\x40\x00\x7F\x00\x10\x31\xF7)"}},
};

class WriteExclusiveTextTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteExclusiveTextTest, WritesEachNotation) {
    for (std::size_t i = 0; i < kNotations.size(); ++i) {
        EXPECT_EQ(WriteExclusiveText(kNotations[i], GetParam().fields), GetParam().texts[i]) << "item " << i + 1;
    }
}

TEST_P(WriteExclusiveTextTest, HexIsCopysText) {
    EXPECT_EQ(WriteExclusiveText(Notation::Hex, GetParam().fields), BuildExclusiveText(GetParam().fields));
}

// Read back as Ctrl+Shift+V reads a text: the same fields, no warning, and the
// checksum in the text (or the one its program adds) equal to the one GO gave.
TEST_P(WriteExclusiveTextTest, ReadsBackAsTheSameMessage) {
    const MessageFields& fields = GetParam().fields;
    const ByteFields bytes{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
    ByteFields packed{};  // the reader fills the data fields from the first
    std::size_t n = 0;
    for (const std::string& f : bytes) {
        if (!f.empty()) packed[n++] = f;
    }
    for (Notation notation : kNotations) {
        const std::string text = WriteExclusiveText(notation, fields);
        const MessageCheck check = CheckExclusiveText(text);
        ASSERT_EQ(check.Kind, MessageCheckKind::Fillable) << text;
        EXPECT_EQ(check.Fields, packed) << text;
        EXPECT_EQ(check.Reading.Count, 1) << text;
        EXPECT_EQ(check.Reading.WrongCount(), 0) << text;
        const ReadMessage& m = *check.Subject();
        EXPECT_EQ(FormatHexByte(m.Right), fields[7]) << text;
        // The module definition's [ ] and the MML line's { } are ranges whose
        // checksum the program adds; the others hold the checksum itself.
        const bool range = notation == Notation::Module || notation == Notation::Mml;
        EXPECT_EQ(m.Range, range) << text;
        EXPECT_EQ(m.HasChecksum, !range) << text;
        if (!range) {
            EXPECT_EQ(m.Given, m.Right) << text;
        }
        EXPECT_EQ(check.Reading.Warned, 0) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteExclusiveTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WriteCase>& p) { return p.param.name; });

// Fields that no GO accepted write nothing in any notation.
TEST(WriteExclusiveText, WritesNothingForAFieldThatIsNoByte) {
    const MessageFields refused[] = {
        {"40", "", "7F", "00", "", "", "", "41"},    // a required field emptied
        {"40", "00", "7", "00", "", "", "", "41"},   // one digit
        {"40", "00", "7F", "00", "80", "", "", "41"},  // an 8-bit byte
        {"40", "00", "7F", "00", "", "", "", ""},    // no checksum
        {"40", "00", "7F", "00", "", "", "", "NG"},
    };
    for (const MessageFields& fields : refused) {
        for (Notation notation : kNotations) {
            EXPECT_EQ(WriteExclusiveText(notation, fields), "") << fields[2] << " " << fields[4] << " " << fields[7];
        }
    }
}

struct MessageCase {
    const char* name;
    MessageFields fields;
    const char* expected;
};

class BuildExclusiveTextTest : public testing::TestWithParam<MessageCase> {};

TEST_P(BuildExclusiveTextTest, ComposesMessage) {
    EXPECT_EQ(BuildExclusiveText(GetParam().fields), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildExclusiveTextTest,
    testing::Values(
        MessageCase{"OneDataByte", {"40", "00", "7F", "00", "", "", "", "41"},
                    "F0 41 10 42 12 40 00 7F 00 41 F7"},
        MessageCase{"FourDataBytes", {"40", "01", "30", "01", "02", "03", "04", "05"},
                    "F0 41 10 42 12 40 01 30 01 02 03 04 05 F7"},
        MessageCase{"GapAddsNoToken", {"40", "00", "7F", "00", "", "10", "", "31"},
                    "F0 41 10 42 12 40 00 7F 00 10 31 F7"},
        MessageCase{"TextsGoInAsTheyStand", {"4", "", "7F", "x", "", "", "", "NG"},
                    "F0 41 10 42 12 4  7F x NG F7"}),
    [](const testing::TestParamInfo<MessageCase>& p) { return p.param.name; });

TEST(BuildExclusiveTextTest, LengthIs32ForOneDataByteAnd41ForFour) {
    EXPECT_EQ(BuildExclusiveText({"00", "00", "00", "00", "", "", "", "00"}).size(), 32u);
    EXPECT_EQ(BuildExclusiveText({"00", "00", "00", "00", "00", "00", "00", "00"}).size(), 41u);
}

}  // namespace
}  // namespace korvane
