#include "core/message_mend.h"

#include <gtest/gtest.h>

#include <string>

#include "core/message_check.h"
#include "core/message_read.h"
#include "tests/core/message_check_cases.h"
#include "tests/core/notation_cases.h"

namespace korvane {
namespace {

struct MendCase {
    const char* name;
    std::string text;
    std::string mended;  // byte for byte
};

void PrintTo(const MendCase& c, std::ostream* os) { *os << c.name; }

class MendExclusiveTextTest : public testing::TestWithParam<MendCase> {};

TEST_P(MendExclusiveTextTest, ReplacesOnlyTheWrongChecksums) {
    EXPECT_EQ(MendExclusiveText(GetParam().text), GetParam().mended);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MendExclusiveTextTest,
    testing::Values(
        MendCase{"HexUpper", "F0 41 10 42 12 40 00 7F 00 7F F7", "F0 41 10 42 12 40 00 7F 00 41 F7"},
        MendCase{"HexLower", "f0 41 10 42 12 40 01 30 00 00 f7", "f0 41 10 42 12 40 01 30 00 0f f7"},
        MendCase{"MixedCaseIsUpper", "f0 41 10 42 12 40 01 30 00 00 F7", "f0 41 10 42 12 40 01 30 00 0F F7"},
        MendCase{"ChecksumsOwnLettersAside", "f0 41 10 42 12 40 01 30 00 FF f7", "f0 41 10 42 12 40 01 30 00 0f f7"},
        MendCase{"ZeroXLower", "0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x00, 0x00, 0xf7",
                 "0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x00, 0x0f, 0xf7"},
        MendCase{"ZeroXCapitalX", "0XF0 0X41 0X10 0X42 0X12 0X40 0X01 0X30 0X00 0X00 0XF7",
                 "0XF0 0X41 0X10 0X42 0X12 0X40 0X01 0X30 0X00 0X0F 0XF7"},
        MendCase{"Dollar", "$F0$41$10$42$12$40$01$30$00$00$F7", "$F0$41$10$42$12$40$01$30$00$0F$F7"},
        MendCase{"Hash", "#F0 #41 #10 #42 #12 #40 #01 #30 #00 #7F #F7", "#F0 #41 #10 #42 #12 #40 #01 #30 #00 #0F #F7"},
        MendCase{"BackslashX", "\"\\xf0\\x41\\x10\\x42\\x12\\x40\\x01\\x30\\x00\\x00\\xf7\"",
                 "\"\\xf0\\x41\\x10\\x42\\x12\\x40\\x01\\x30\\x00\\x0f\\xf7\""},
        MendCase{"AmpersandH", "&HF0 &H41 &H10 &H42 &H12 &H40 &H01 &H30 &H00 &H00 &HF7",
                 "&HF0 &H41 &H10 &H42 &H12 &H40 &H01 &H30 &H00 &H0F &HF7"},
        MendCase{"SuffixH", "f0h 41h 10h 42h 12h 40h 01h 30h 00h 00h f7h",
                 "f0h 41h 10h 42h 12h 40h 01h 30h 00h 0fh f7h"},
        MendCase{"Decimal", "240, 65, 16, 66, 18, 64, 1, 48, 0, 0, 247", "240, 65, 16, 66, 18, 64, 1, 48, 0, 15, 247"},
        MendCase{"DecimalShorter", "240 65 16 66 18 64 0 0 64 128 247", "240 65 16 66 18 64 0 0 64 0 247"},
        MendCase{"DecimalAmongZeroX", "0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0, 0, 0xf7,",
                 "0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0, 15, 0xf7,"},
        MendCase{"EightyForZero", "F0 41 10 42 12 40 00 00 40 80 F7", "F0 41 10 42 12 40 00 00 40 00 F7"},
        MendCase{"RunTogether", "F04110421240007F007FF7", "F04110421240007F0041F7"},
        MendCase{"UnframedNoLettersIsUpper", "41 10 42 12 40 01 30 00 00", "41 10 42 12 40 01 30 00 0F"},
        MendCase{"UnframedList", "new byte[] {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00};",
                 "new byte[] {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41};"},
        MendCase{"LinesKeptAsTheyAre",
                 "  0xF0, // start \r\n\t0x41, 0x10, 0x42, 0x12,   \r\n  0x40, 0x00, 0x7F, 0x00,\n"
                 "  0x00, /* sum */ 0xF7 \r\n",
                 "  0xF0, // start \r\n\t0x41, 0x10, 0x42, 0x12,   \r\n  0x40, 0x00, 0x7F, 0x00,\n"
                 "  0x41, /* sum */ 0xF7 \r\n"},
        MendCase{"SeveralAndABegunOne",
                 "GS reset F0 41 10 42 12 40 00 7F 00 00 F7, then F0 41 10 42 12 40 00 7F 00 41 F7\n"
                 "reverb: f0 41 10 42 12 40 01 30 02 00 f7 and F0 41 10 42 12 40 01",
                 "GS reset F0 41 10 42 12 40 00 7F 00 41 F7, then F0 41 10 42 12 40 00 7F 00 41 F7\n"
                 "reverb: f0 41 10 42 12 40 01 30 02 0d f7 and F0 41 10 42 12 40 01"},
        MendCase{"NoOtherLettersKeepsTheChecksumsCase", "0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x00, 0x01, 0x3e",
                 "0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x00, 0x01, 0x3f"},
        MendCase{"CrLinesMendOnlyTheWrongOne", "41 10 42 12 40 00 7F 00 41\r41 10 42 12 40 01 30 00 00\r",
                 "41 10 42 12 40 00 7F 00 41\r41 10 42 12 40 01 30 00 0F\r"},
        MendCase{"WrappedListIsRight", "<data>41 10 42 12 40 00 7f 00\n41</data>", "<data>41 10 42 12 40 00 7f 00\n41</data>"},
        MendCase{"ListsJoinedByAComma", "0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41,\n 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x00, 0x00",
                 "0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41,\n 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x00, 0x0F"},
        MendCase{"BothListsOnALine", "41 10 42 12 40 00 7F 00 42 F7 41 10 42 12 40 00 7F 00 42 F7",
                 "41 10 42 12 40 00 7F 00 41 F7 41 10 42 12 40 00 7F 00 41 F7"},
        MendCase{"RangeNeverWritten", "SysEx$=f0,41,10,42,12,{40,00,7f,00},f7;", "SysEx$=f0,41,10,42,12,{40,00,7f,00},f7;"},
        MendCase{"RangeWithASecondChecksum", "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] 00H F7H",
                 "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] 00H F7H"},
        MendCase{"TemplateNeverWritten", "$F0,$41,(DeviceNumber),$42,$12,$40,$00,$7F,$00,$00,$F7",
                 "$F0,$41,(DeviceNumber),$42,$12,$40,$00,$7F,$00,$00,$F7"},
        MendCase{"RequestAndBulk", "F0 41 10 42 11 40 00 7F 00 00 01 00 F7 F0 43 00 4C 00 02 00 00 00 01 02 00 F7",
                 "F0 41 10 42 11 40 00 7F 00 00 01 40 F7 F0 43 00 4C 00 02 00 00 00 01 02 7B F7"},
        // A missing checksum is inserted after the last data token, with the
        // separator before that token (comments left out) and its marks.
        MendCase{"InsertZeroXComma", "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0xF7}",
                 "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}"},
        MendCase{"InsertIntoARun", "F0411042124000 7F00F7", "F0411042124000 7F0041F7"},
        MendCase{"InsertDecimalComma", "240,65,16,66,18,64,0,127,0,247", "240,65,16,66,18,64,0,127,0,65,247"},
        MendCase{"InsertSpace", "F0 41 10 42 12 40 00 04 7F F7", "F0 41 10 42 12 40 00 04 7F 3D F7"},
        MendCase{"InsertLeavesTheCommentOut", "0xF0 0x41 0x10 0x42 0x12 0x40 0x00 0x7F, /* data */ 0x00, 0xF7",
                 "0xF0 0x41 0x10 0x42 0x12 0x40 0x00 0x7F, /* data */ 0x00,  0x41, 0xF7"},
        MendCase{"InsertLowerCase", "f0 41 10 42 12 40 01 30 04 f7", "f0 41 10 42 12 40 01 30 04 0b f7"},
        MendCase{"InsertDollar", "$F0$41$10$42$12$40$00$7F$00$F7", "$F0$41$10$42$12$40$00$7F$00$41$F7"},
        MendCase{"InsertSuffixH", "F0h 41h 10h 42h 12h 40h 00h 7Fh 00h F7h", "F0h 41h 10h 42h 12h 40h 00h 7Fh 00h 41h F7h"},
        MendCase{"InsertBackslashX", "\"\\xf0\\x41\\x10\\x42\\x12\\x40\\x01\\x30\\x04\\xf7\"",
                 "\"\\xf0\\x41\\x10\\x42\\x12\\x40\\x01\\x30\\x04\\x0b\\xf7\""},
        MendCase{"InsertHash", "#F0 #41 #10 #42 #12 #40 #00 #7F #00 #F7", "#F0 #41 #10 #42 #12 #40 #00 #7F #00 #41 #F7"},
        MendCase{"InsertAmpersandH", "&HF0 &H41 &H10 &H42 &H12 &H40 &H00 &H7F &H00 &HF7",
                 "&HF0 &H41 &H10 &H42 &H12 &H40 &H00 &H7F &H00 &H41 &HF7"},
        MendCase{"InsertOverLines",
                 "    0xF0, // Start\n    0x41, 0x10, 0x42, 0x12,\n    0x40, 0x00, 0x7F, // Address\n    0x00, // Data\n"
                 "    0xF7  // End\n",
                 "    0xF0, // Start\n    0x41, 0x10, 0x42, 0x12,\n    0x40, 0x00, 0x7F, // Address\n    0x00, \n    0x41, // Data\n"
                 "    0xF7  // End\n"},
        MendCase{"InsertIntoAList", "{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00}",
                 "{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41}"},
        MendCase{"InsertDecimalAmongZeroX", "0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 4, 0xf7",
                 "0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 4, 11, 0xf7"},
        MendCase{"InsertAfterATwoByteParameter", "F0 41 10 42 12 40 11 00 08 00 F7", "F0 41 10 42 12 40 11 00 08 00 27 F7"},
        MendCase{"InsertIntoARequest", "F0 41 10 42 11 40 00 7F 00 00 01 F7", "F0 41 10 42 11 40 00 7F 00 00 01 40 F7"},
        MendCase{"InsertAfterLetters", "F0 41 10 45 12 10 00 00 48 65 6C 6C 6F 20 F7",
                 "F0 41 10 45 12 10 00 00 48 65 6C 6C 6F 20 F7"},
        // Never written: a byte after the checksum, a final byte that may be
        // data, a list ended by a word, bytes in brackets that are no range.
        MendCase{"ChecksumTwiceNeverWritten", "F0 41 10 42 12 40 00 7F 00 41 41 F7", "F0 41 10 42 12 40 00 7F 00 41 41 F7"},
        MendCase{"UnsureNeverWritten", "F0 41 10 16 12 20 00 00 2C 06 F7", "F0 41 10 16 12 20 00 00 2C 06 F7"},
        MendCase{"ListEndedByAWord", "msg = [0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x00 reverb]",
                 "msg = [0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x00 reverb]"},
        MendCase{"ParenthesesNeverWritten", "F0 41 10 42 12 (40 01 30 04) F7", "F0 41 10 42 12 (40 01 30 04) F7"},
        MendCase{"BracesOfAListNeverWritten", "41 10 42 12 {40 00 7F 00}", "41 10 42 12 {40 00 7F 00}"},
        MendCase{"NothingWrong", "{ 0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7 }",
                 "{ 0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7 }"},
        MendCase{"NoMessage", "F0 41 10 42 13 40 00 7F 00 00 F7", "F0 41 10 42 13 40 00 7F 00 00 F7"},
        MendCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<MendCase>& p) { return p.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Notations, MendExclusiveTextTest,
    testing::Values(
        MendCase{"LengthForm", "F0 0A 41 10 42 12 40 00 7F 00 00 F7", "F0 0A 41 10 42 12 40 00 7F 00 41 F7"},
        MendCase{"LengthFormMissingChecksumNotAdded", "F0 09 41 10 42 12 40 00 7F 00 F7", "F0 09 41 10 42 12 40 00 7F 00 F7"},
        // Inserted into a bytes literal: \xnn, lower case, no separator.
        MendCase{"PythonInsertAfterAnEscape", "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00\\xf7'",
                 "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00\\x41\\xf7'"},
        MendCase{"PythonInsertAfterACharacter", "B'\\xF0A\\x10B\\x12@\\x00\\x7FB\\xF7'",
                 "B'\\xF0A\\x10B\\x12@\\x00\\x7FB\\x7f\\xF7'"},
        MendCase{"MidicsvRow", "1, 0, System_exclusive, 10, 65, 16, 66, 18, 64, 1, 48, 0, 0, 247",
                 "1, 0, System_exclusive, 10, 65, 16, 66, 18, 64, 1, 48, 0, 15, 247"},
        MendCase{"DollarRun", "$F0 $0A $41104212 $40007F00 $00 $F7", "$F0 $0A $41104212 $40007F00 $41 $F7"},
        MendCase{"DollarRunChecksumInARun", "$F0$0A$41104212$40007F0000F7", "$F0$0A$41104212$40007F0041F7"},
        MendCase{"PythonCharacter", "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00B\\xf7'",
                 "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00\\x41\\xf7'"},
        MendCase{"PythonHexUpperBecomesLower", "b'\\xF0A\\x10B\\x12@\\x01\\x30\\x00\\x00\\xF7'",
                 "b'\\xF0A\\x10B\\x12@\\x01\\x30\\x00\\x0f\\xF7'"},
        MendCase{"PythonEscape", "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00\\t\\xf7'",
                 "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00\\x41\\xf7'"},
        MendCase{"ZeroXOneDigit", "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x0, 0x0, 0xF7}",
                 "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x0, 0x0F, 0xF7}"},
        MendCase{"EscapedMarkup", "&lt;Data&gt;F0H 41H 10H 42H 12H 40H 00H 7FH 00H 00H F7H&lt;/Data&gt;",
                 "&lt;Data&gt;F0H 41H 10H 42H 12H 40H 00H 7FH 00H 41H F7H&lt;/Data&gt;"},
        MendCase{"RealTimeInside", "F0 41 10 42 12 40 00 FE 7F 00 00 F7", "F0 41 10 42 12 40 00 FE 7F 00 41 F7"},
        MendCase{"StatusInsideNeverWritten", "F0 41 10 42 12 40 00 90 7F 00 00 F7",
                 "F0 41 10 42 12 40 00 90 7F 00 00 F7"}),
    [](const testing::TestParamInfo<MendCase>& p) { return p.param.name; });

// Over the whole case table: the mended text holds the same messages, none
// with a wrong or missing checksum a mend may write, and a text with
// nothing to mend comes back as it was.
TEST(MendExclusiveTextTest, MendedCasesCheckRight) {
    std::vector<MessageTextCase> all = MessageTextCases();
    all.insert(all.end(), NotationTextCases().begin(), NotationTextCases().end());
    for (const MessageTextCase& c : all) {
        const MessageReading before = ReadExclusiveText(c.text);
        if (std::string(c.verdict).find("mend refused") != std::string::npos) {
            EXPECT_FALSE(MendReadsTheSame(c.text, before)) << c.name;
            continue;
        }
        const std::string mended = MendExclusiveText(c.text, before);
        const MessageReading after = ReadExclusiveText(mended);
        ASSERT_EQ(after.Count, before.Count) << c.name;
        ASSERT_EQ(after.Messages.size(), before.Messages.size()) << c.name;
        for (std::size_t i = 0; i < before.Messages.size(); ++i) {
            const ReadMessage& b = before.Messages[i];
            const ReadMessage& a = after.Messages[i];
            EXPECT_EQ(a.Kind, b.Kind) << c.name;
            EXPECT_EQ(a.BodySize, b.BodySize) << c.name;
            EXPECT_EQ(a.Right, b.Right) << c.name;
            EXPECT_EQ(a.Range, b.Range) << c.name;
            EXPECT_EQ(a.Template, b.Template) << c.name;
            EXPECT_FALSE((a.Wrong() || a.Missing()) && b.Mendable) << c.name;
            EXPECT_EQ(a.Final == FinalByte::Unsure, b.Final == FinalByte::Unsure) << c.name;
        }
        EXPECT_TRUE(after.Mends.empty()) << c.name;
        EXPECT_TRUE(MendReadsTheSame(c.text, before)) << c.name;
        if (before.Mends.empty()) {
            EXPECT_EQ(mended, c.text) << c.name;
        }
    }
}

}  // namespace
}  // namespace korvane
