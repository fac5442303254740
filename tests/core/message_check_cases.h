// Texts of messages and what checking them gives, one line each: the case
// table of the message check, also the fuzzer's seeds.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvane {

struct MessageTextCase {
    const char* name;
    std::string text;
    // "no text", "too long", "no message", "none" (only begun messages);
    // "fill <Edit1..Edit7, - for empty> <checksum> [without F0 [F7]] [warn W] [map-warns] [among <count>]";
    // "unfit [device D] [model M] [body N] <checksum> [without F0 [F7]]";
    // "<dt1|rq1|xg|xg-bulk|universal|other|template> <checksum> [warn W]" for one message of another kind;
    // "several <count> wrong <count> [#<number> <given>><right>...] [datasets D] [ranges R]
    //  [templates T] [warned W] [unframed U]";
    // where <checksum> is "[range] [given G] [right R]": the text's, and the right one where it can be known;
    // then " unended <count> at <line>..." when messages were begun without F7;
    // <checksum> also says "missing" (the final byte is data), "no data" (it
    // is an address byte), "or missing R" (it may be either), "then B" (a
    // byte after the checksum), "unmendable" (wrong or missing, but no mend
    // may write there); then " mend refused" when the mended text would read
    // as other messages.
    const char* verdict;
};

inline void PrintTo(const MessageTextCase& c, std::ostream* os) { *os << c.name; }

inline const std::vector<MessageTextCase>& MessageTextCases() {
    static const std::vector<MessageTextCase> cases = {
        // Notations and separators.
        {"Spaces", "F0 41 10 42 12 40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"SmallLetters", "f0 41 10 42 12 40 00 7f 00 41 f7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"Tabs", "F0\t41\t10\t42\t12\t40\t00\t7F\t00\t41\tF7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"LineBreaks", "F0\r\n41\r\n10\n42\r12 40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"Commas", "F0,41,10,42,12,40,00,7F,00,41,F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"CommasAndSpaces", "F0, 41, 10, 42, 12, 40, 00, 7F, 00, 41, F7,", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"RunTogether", "F0411042124000 7F0041F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"AllRunTogether", "F04110421240007F0041F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"ZeroX", "0xF0 0x41 0x10 0x42 0x12 0x40 0x00 0x7F 0x00 0x41 0xF7",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"ZeroXCapitalAndCommas", "0XF0,0X41,0X10,0X42,0X12,0X40,0X00,0X7f,0X00,0X41,0XF7",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"Dollar", "$F0 $41 $10 $42 $12 $40 $00 $7F $00 $41 $F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"DollarRunTogether", "$F0$41$10$42$12$40$00$7F$00$41$F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"SuffixH", "F0h 41h 10h 42h 12h 40h 00h 7Fh 00h 41h F7h", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"SuffixCapitalHRunTogether", "F0H41H10H42H12H40H00H7FH00H41HF7H",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"MixedNotations", "F0 0x41 $10 42h 12 40007F 00,41 F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"BlankSpaceAround", " \t\r\n  F0 41 10 42 12 40 00 7F 00 41 F7 \r\n\n", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"FourDataBytes", "F0 41 10 42 12 40 01 30 01 02 03 04 05 F7", "fill 40 01 30 01 02 03 04 given 05 right 05"},
        // Notations of other languages and tools.
        {"ZeroXLowerCase", "0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7f, 0x00, 0x41, 0xf7",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"Hash", "#F0 #41 #10 #42 #12 #40 #00 #7F #00 #41 #F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"BackslashXString", "\"\\xF0\\x41\\x10\\x42\\x12\\x40\\x00\\x7F\\x00\\x41\\xF7\"",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"AmpersandH", "&HF0 &H41 &H10 &H42 &H12 &H40 &H00 &H7F &H00 &H41 &HF7",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"Decimal", "240, 65, 16, 66, 18, 64, 0, 127, 0, 65, 247", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"DecimalWrong", "240 65 16 66 18 64 0 127 0 0 247", "fill 40 00 7F 00 - - - given 00 right 41"},
        {"ZeroXWithDecimals", "0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0, 0, 0xf7,",
         "fill 40 01 30 00 - - - given 00 right 0F"},
        {"ZeroXWithDecimalBody", "0xF0 0x41 0x10 0x42 0x12 0x40 0x00 127 0 65 0xF7",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        // What may stand between the tokens of one message.
        {"CArray", "static const unsigned char gs_reset[] = { 0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, "
                   "0x41, 0xF7 };",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"JavaCasts", "(byte) 0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x15, 0x15, 0x02, 0x14, (byte) 0xF7",
         "fill 40 15 15 02 - - - given 14 right 14"},
        {"CastsEach", "{(uint8_t)0xF0, (unsigned char) 0x41, (char)0x10, (BYTE)0x42, ( byte )0x12, (uint8_t)0x40, "
                      "(uint8_t)0x00, (uint8_t)0x7F, (uint8_t)0x00, (uint8_t)0x41, (uint8_t)0xF7}",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"BracketsAndQuotes", "[F0] ('41') \"10\" <42> {12} [40 00] 7F `00` 41 F7",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"LabelAndTab", "MAP 2 / 3ch\tF0 41 10 42 12 40 13 15 02 16 F7", "fill 40 13 15 02 - - - given 16 right 16"},
        {"InALineComment", "// GS Reset: F0 41 10 42 12 40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"BlockCommentInside", "SysEx=f0,/*0a*/41,10,42,12,40,01,38,02,05,f7;",
         "fill 40 01 38 02 - - - given 05 right 05"},
        {"CommentAfterEveryByte",
         "    0xF0, // Start of SysEx\n    0x41, // Manufacturer ID (Roland)\n    0x10, // Device ID (defaults to 16)\n"
         "    0x42, // Model ID (GS)\n    0x12, // Command ID (DT1)\n    0x40, 0x00, 0x7F, // Address\n"
         "    0x00, // Data\n    0x41, // Checksum\n    0xF7  // End\n",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"HashSemicolonDashComments",
         "F0 41 10 # Roland, device 10\r\n42 12 ; GS, data set\r\n40 00 7F 00 -- reset\r\n41 F7",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"UnclosedBlockComment", "F0 41 10 42 12 40 00 7F 00 41 /* F7", "none unended 1 at 1"},
        {"Sentence", "Send `0xF0 0x41 0x10 0x42 0x12 0x40 0x00 0x04 0x7F 0x3D 0xF7` to the module.",
         "fill 40 00 04 7F - - - given 3D right 3D"},
        {"TableRow", "| GS Reset | F0 41 10 42 12 40 00 7F 00 41 F7 | resets the module |",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"SetupBlock", "F0 7E 7F 09 01 F7 F0 41 10 42 12 40 00 7F 00 41 F7 F0 43 10 4C 00 00 7E 00 F7",
         "fill 40 00 7F 00 - - - given 41 right 41 among 3"},
        {"LineNumbers", "10 F0 41 10 42 12 40 00 7F 00 41 F7\n20 F0 41 10 42 12 40 01 30 01 02 03 04 05 F7",
         "several 2 wrong 0"},
        // Lists without F0, as MIDI libraries store them.
        {"UnframedList", "new byte[] {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41}",
         "fill 40 00 7F 00 - - - given 41 right 41 without F0 F7"},
        {"UnframedWithF7", "41 10 42 12 40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41 without F0"},
        {"UnframedOverLines", "{0x41, 0x10, 0x42,\n 0x12, 0x40, 0x00, // address\n 0x7F, 0x00, 0x41}",
         "fill 40 00 7F 00 - - - given 41 right 41 without F0 F7"},
        // Mending the run's 0F to 40 leaves digits only: the run must still
        // end the 0x list and read as hex, not vanish as a long decimal.
        {"ZeroXListThenRunWithLetterChecksum", "0x41, 0x10, 0x42, 0x12, 6 66 18 41104212400F",
         "several 2 wrong 1 unframed 2"},
        {"ZeroXListThenLongerRunWithLetterChecksum", "0x41, 0x10, 0x42, 0x12, 6 66 18 41104212400000000F",
         "several 2 wrong 1 #2 0F>40 unframed 2"},
        {"UnframedLines", "41 10 42 12 40 00 7F 00 41\n41 10 42 12 40 01 30 00 0F", "several 2 wrong 0 unframed 2"},
        {"UnframedEighty", "41 10 42 12 40 00 00 40 80", "fill 40 00 00 40 - - - given 80 right 00 without F0 F7"},
        {"UnframedTooShort", "{0x41, 0x10, 0x42, 0x12, 0x40}", "no message"},
        {"UnframedAfterOtherBytes", "{0x00, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41}", "no message"},
        {"UnframedDecimal", "65, 16, 66, 18, 64, 0, 127, 0, 65", "fill 40 00 7F 00 - - - given 41 right 41 without F0 F7"},
        {"UnframedDecimalWithF7", "Data=new byte[] {65,16,66,18,64,0,127,0,65,247} }",
         "fill 40 00 7F 00 - - - given 41 right 41 without F0"},
        {"UnframedDecimalNeedsCommas", "65 16 66 18 64 0 127 0 65", "no message"},
        {"UnframedTwoDigitsOnlyIsHex", "65, 16, 66, 18, 64, 10, 27, 10, 65", "no message"},
        {"UnframedDecimalChecksumWidthNotCounted", "65, 16, 66, 18, 64, 10,5", "no message"},
        // Line breaks of every kind; lists that meet or wrap.
        {"CrLinesUnframed", "41 10 42 12 40 00 7F 00 41\r41 10 42 12 40 01 30 00 0F\r", "several 2 wrong 0 unframed 2"},
        {"CrEndsLineComment", "F0 41 10 42 12 // GS\r40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"CrLineNumbers", "a\rb\r\nF0 41 10 42 12 40 00", "none unended 1 at 3"},
        {"ListsJoinedByAComma",
         "{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41,\n 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x00, 0x0F}",
         "several 2 wrong 0 unframed 2"},
        // Once mended (00 to 41), 41 41 10 12 12 holds two headers: the later
        // one ends the first list, in its right checksum, where it ended.
        {"ListsJoinedMendedIntoOverlappingHeaders",
         "0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00,\n 0x41, 0x10, 0x12, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41",
         "several 2 wrong 1 #1 00>41 unframed 2"},
        {"ListWrappedBeforeChecksum", "<data>41 10 42 12 40 00 7f 00\n41</data>",
         "fill 40 00 7F 00 - - - given 41 right 41 without F0 F7"},
        {"ListWrappedWrongStaysOneLine", "41 10 42 12 40 00 7F 00\n7F", "fill 40 00 7F 00 - - - missing right 41 without F0 F7"},
        {"ListsAfterF7OnOneLine", "41 10 42 12 40 00 7F 00 42 F7 41 10 42 12 40 00 7F 00 42 F7",
         "several 2 wrong 2 #1 42>41 #2 42>41 unframed 2"},
        // Begun, not ended.
        {"BegunThenWords", "F0 41 10 42 12 40 00 7F 00 41 and so on", "none unended 1 at 1"},
        {"BegunOnThirdLine", "GS reset:\r\n\r\nF0 41 10 42 12 40 00\r\n", "none unended 1 at 3"},
        {"BegunBesideOne", "F0 41 10 42 12 40 00 7F 00 41 F7\nF0 41 10 42 12 40 00 7F",
         "fill 40 00 7F 00 - - - given 41 right 41 unended 1 at 2"},
        {"BegunByUnmarkedHexAmongZeroX", "0xF0 0x41 0x10 0x42 0x12 0x40 0x00 7F 0x00 0x41 0xF7", "none unended 1 at 1"},
        {"BegunByANumberOfAnotherNotation", "F0 41 10 42 12 40 00 127 00 41 F7", "none unended 1 at 1"},
        {"HeaderOnlyIsNotBegun", "F0 41 10 42 12 and more", "no message"},
        // Look-alikes.
        {"DataRequestInCode", "{0xF0, 0x41, 0x10, 0x42, 0x11, 0x40, 0x00, 0x7F, 0x00, 0x00, 0x00, 0x01, 0x40, 0xF7}",
         "rq1 given 40 right 40 warn dt1-meant"},
        {"InsideAWord", "msg_F0_41_10_42_12_40_00_7F_00_41_F7", "no message"},
        {"RunInsideAWord", "GF04110421240007F0041F7", "no message"},
        {"NameInsideAWordIsNone", "F0 41 10 42 12 40 00 7F 00 41 and so on", "none unended 1 at 1"},
        // Checksum ranges: the program adds the checksum after the bracket.
        {"MmlRange", "SysEx$=f0,41,10,42,12,{40,00,7f,00},f7;", "fill 40 00 7F 00 - - - range right 41"},
        {"SequencerRange", "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H", "fill 40 00 7F 00 - - - range right 41"},
        {"RangeThenAByte", "SysEx$=f0,41,10,42,12,{40,00,7f,00},41,f7;",
         "fill 40 00 7F 00 - - - range right 41 warn byte-after-range"},
        {"RangeEndingInItsChecksum", "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H 41H ] F7H",
         "fill 40 00 7F 00 41 - - range right 00 warn checksum-in-range"},
        {"RangeOfOneDataByteLikeAChecksum", "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 00H 40H ] F7H",
         "fill 40 00 00 40 - - - range right 00"},
        {"RangeOfARequest", "@SYSEX F0H 41H 10H 42H 11H [ 40H 00H 7FH 00H 00H 01H ] F7H", "rq1 range right 40"},
        {"GroupsAreNoRange", "F0 {41 10 42 12} {40 00 7F} {00 41} F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"GroupsAfterTheCommand", "F0 41 10 42 12 {40 00 7F} {00 41} F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"UnclosedRangeIsNone", "F0 41 10 42 12 {40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        // Templates: names stand for bytes.
        {"SequencerTemplate", "<Data>@SYSEX F0H 41H 10H 42H 12H [ 40H 01H 30H #VL ] F7H</Data>", "template range"},
        {"MmlTemplate", "SysEx=$F0,$41,(DeviceNumber),$42,$12,{$40,(_CH),$15,(_D)},$F7;", "template range"},
        {"MmlPercentTemplate", "SysEx$=F0,41,10,42,12,{40,%(Part),15,%(Value)},F7;", "template range"},
        {"DeviceName", "$F0,$41,(DeviceNumber),$42,$12,$40,$00,$7F,$00,$41,$F7", "template given 41 right 41"},
        {"IdentifierDevice", "0xF0, 0x41, dev, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7", "template given 41 right 41"},
        {"ExpressionInCode", "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x10 | ch, 0x15, value, 0x00, 0xF7}", "template given 00"},
        {"ChecksumName", "F0 41 10 42 12 40 00 7F 00 cs F7", "template right 41"},
        {"DocumentTemplate", "F0 41 <dev> 42 12 40 00 7F 00 SUM F7", "template right 41"},
        {"WordsAfterABegunOne", "F0 41 10 42 12 40 00 7F 00 41 is the reset", "none unended 1 at 1"},
        // Every message of a setup block.
        {"SetupBlockOfEveryKind",
         "F0 7E 7F 09 01 F7\nF0 7E 7F 09 03 F7\nF0 7F 7F 04 01 00 7F F7\nF0 41 10 42 11 40 00 7F 00 00 01 40 F7\n"
         "F0 43 10 4C 00 00 7E 00 F7\nF0 43 00 4C 00 02 00 00 00 01 02 7B F7\nF0 44 01 02 03 F7",
         "several 7 wrong 0 datasets 0"},
        {"SetupBlockTwoDataSets", "F0 7E 7F 09 01 F7 F0 41 10 42 12 40 00 7F 00 41 F7 F0 41 10 42 12 40 01 30 00 00 F7",
         "several 3 wrong 1 #3 00>0F datasets 2"},
        {"RequestRight", "F0 41 10 42 11 40 00 7F 00 00 01 40 F7", "rq1 given 40 right 40"},
        {"RequestWrong", "F0 41 10 42 11 40 00 7F 00 00 01 00 F7", "rq1 given 00 right 40"},
        {"RequestMeantDataSet", "F0 41 10 42 11 40 01 3A 5A 2B F7", "rq1 given 2B right 2B warn dt1-meant"},
        {"XgParameter", "F0 43 10 4C 00 00 7E 00 F7", "xg"},
        {"XgBulkRight", "F0 43 00 4C 00 02 00 00 00 01 02 7B F7", "xg-bulk given 7B right 7B"},
        {"XgBulkWrong", "F0 43 00 4C 00 02 00 00 00 01 02 00 F7", "xg-bulk given 00 right 7B"},
        {"XgDeviceZeroIsNoBulk", "F0 43 00 4C 00 00 7E 00 F7", "xg-bulk warn bulk-count"},
        {"LongModelId", "F0 41 10 00 48 12 01 00 00 00 7F F7", "unfit model 00 48 given 7F right 7F"},
        {"OtherMaker", "F0 44 01 02 03 F7", "other"},
        {"SwappedAddressAddsUpTheSame", "F0 41 10 42 12 40 7F 00 00 41 F7", "fill 40 7F 00 00 - - - given 41 right 41 map-warns"},
        // Wrong checksums of a message the fields can hold.
        {"WrongChecksum", "F0 41 10 42 12 40 00 7F 00 7F F7", "fill 40 00 7F 00 - - - given 7F right 41"},
        {"OffByOne", "F0 41 10 42 12 40 01 30 01 02 03 04 06 F7", "fill 40 01 30 01 02 03 04 given 06 right 05"},
        {"EightyForZero", "F0 41 10 42 12 40 00 00 40 80 F7", "fill 40 00 00 40 - - - given 80 right 00"},
        {"RightOnlyWithZero", "F0 41 10 42 12 40 00 00 40 00 F7", "fill 40 00 00 40 - - - given 00 right 00"},
        {"ChecksumFF", "F0 41 10 42 12 40 00 7F 00 FF F7", "fill 40 00 7F 00 - - - given FF right 41"},
        {"EditedNameByteOldChecksum", "F0 41 10 42 12 40 01 00 4B 74 F7", "fill 40 01 00 4B - - - given 74 right 74"},
        {"EditedNameByteKeptChecksum", "F0 41 10 42 12 40 01 00 4C 74 F7", "dt1 given 74 right 73 or missing 7F"},
        // Messages the fields cannot hold.
        {"AddressAndOneByteLacksChecksum", "F0 41 10 42 12 40 00 7F 41 F7", "fill 40 00 7F 41 - - - missing right 00"},
        {"NoDataBytes", "F0 41 10 42 12 40 00 7F F7", "unfit body 3 no data"},
        {"OneBodyByte", "F0 41 10 42 12 40 40 F7", "unfit body 1 given 40 right 40"},
        {"FiveDataBytes", "F0 41 10 42 12 40 01 30 01 02 03 04 05 00 F7", "unfit body 8 given 00 right 00"},
        {"FiveDataBytesWrong", "F0 41 10 42 12 40 01 30 01 02 03 04 05 05 F7", "unfit body 8 given 05 right 00"},
        {"Device11", "F0 41 11 42 12 40 00 7F 00 41 F7", "unfit device 11 given 41 right 41"},
        {"Model45", "F0 41 10 45 12 10 00 00 48 65 6C 6C 6F 20 F7", "dt1 given 20 right 7C or missing 5C"},
        {"Model45Short", "F0 41 10 45 12 10 01 00 00 6F F7", "unfit model 45 given 6F right 6F"},
        {"DeviceModelWrong", "F0 41 11 45 12 40 00 7F 00 00 F7", "dt1 given 00 right 41 or missing 41"},
        // Not messages.
        {"F7Missing", "F0 41 10 42 12 40 00 7F 00 41", "none unended 1 at 1"},
        {"F7MissingBeforeNext", "F0 41 10 42 12 40 00 7F 00 41 F0 41 10 42 12 40 00 7F 00 41 F7",
         "fill 40 00 7F 00 - - - given 41 right 41 unended 1 at 1"},
        {"ByteAfterF7", "F0 41 10 42 12 40 00 7F 00 41 F7 00", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"ByteBeforeF0", "00 F0 41 10 42 12 40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"EightyInsideBody", "F0 41 10 42 12 40 80 7F 00 41 F7", "no message"},
        {"HighByteBeforeChecksum", "F0 41 10 42 12 40 00 7F 80 41 F7", "no message"},
        {"EightyInHeader", "F0 41 90 42 12 40 00 7F 00 41 F7", "no message"},
        {"F0AsChecksum", "F0 41 10 42 12 40 00 7F 00 F0 F7", "none unended 1 at 1"},
        {"EmptyBody", "F0 41 10 42 12 41 F7", "no message"},
        {"OnlyHeader", "F0 41 10 42 12 F7", "no message"},
        {"UniversalSysEx", "F0 7E 7F 09 01 F7", "universal"},
        {"Words", "GS reset: F0 41 10 42 12 40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"TrailingJunk", "F0 41 10 42 12 40 00 7F 00 41 F7 !", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"OddRun", "F0 41 10 42 12 40 0 7F 00 41 F7", "none unended 1 at 1"},
        {"OddRunTogether", "F041104212400 7F0041F7", "no message"},
        {"MarkedThreeDigits", "0xF0 0x41 0x10 0x42 0x12 0x400 0x7F 0x00 0x41 0xF7", "no message"},
        {"DollarFourDigits", "$F041 10 42 12 40 00 7F 00 41 F7", "no message"},
        {"SuffixThreeDigits", "F0 41 10 42 12 400h 7F 00 41 F7", "no message"},
        {"TwoMarks", "0xF0h 41 10 42 12 40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41 without F0"},
        {"LoneDollar", "$ F0 41 10 42 12 40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"LoneZeroX", "0x F0 41 10 42 12 40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"Semicolons", "F0;41;10;42;12;40;00;7F;00;41;F7", "no message"},
        {"FullWidthDigits", "Ｆ０ 41 10 42 12 40 00 7F 00 41 F7",
         "fill 40 00 7F 00 - - - given 41 right 41 without F0"},
        {"NulAfter", std::string("F0 41 10 42 12 40 00 7F 00 41 F7\0", 33), "fill 40 00 7F 00 - - - given 41 right 41"},
        {"NulInside", std::string("F0 41 10 42 12 40 00\0 7F 00 41 F7", 33), "none unended 1 at 1"},
        {"OnlyBlanks", " \t\r\n ", "no message"},
        {"OnlyCommas", ",,,", "no message"},
        {"Empty", "", "no text"},
        // A checksum missing, never written over data.
        {"MissingChecksum", "F0 41 10 42 12 40 00 7F 00 F7", "fill 40 00 7F 00 - - - missing right 41"},
        {"MissingChecksumOfTwoBytes", "F0 41 10 42 12 40 11 00 08 00 F7", "fill 40 11 00 08 00 - - missing right 27"},
        {"RightOneByteWriteOfTwo", "F0 41 10 42 12 40 11 00 08 27 F7", "fill 40 11 00 08 - - - given 27 right 27"},
        {"LettersMayBeData", "F0 41 10 45 12 10 00 00 48 65 6C 6C 6F F7", "dt1 given 6F right 6B or missing 7C"},
        {"RequestMissingChecksum", "F0 41 10 42 11 40 00 7F 00 00 01 F7", "rq1 missing right 40"},
        {"UnlistedModelTwoReadings", "F0 41 10 16 12 20 00 00 2C 06 F7", "dt1 given 06 right 34 or missing 2E"},
        {"UnmappedAddressTwoReadings", "F0 41 10 42 12 40 04 00 10 20 F7", "dt1 given 20 right 2C or missing 0C"},
        {"MissingInAList", "F0 41 10 42 12 40 00 7F 00 41 F7\nF0 41 10 42 12 40 11 00 08 00 F7",
         "several 2 wrong 0 #2 +27 missing 1"},
        {"TemplateNeverMissing", "F0 41 10 42 12 40 00 7F vv F7", "template right 41"},
        // A second checksum, or a byte after the checksum.
        {"ChecksumTwice", "F0 41 10 42 12 40 00 7F 00 41 41 F7",
         "fill 40 00 7F 00 - - - given 41 right 41 then 41 warn second-checksum"},
        {"ByteAfterChecksum", "F0 41 10 42 12 40 00 7F 00 41 00 F7",
         "fill 40 00 7F 00 - - - given 41 right 41 then 00 warn second-checksum"},
        {"StatusByteAfterChecksum", "F0 41 10 42 12 40 00 7F 00 41 F1 F7",
         "fill 40 00 7F 00 - - - given 41 right 41 then F1 warn second-checksum"},
        {"AcceptedWriteEndingLikeAChecksum", "F0 41 10 42 12 40 01 38 07 00 00 F7",
         "fill 40 01 38 07 00 - - given 00 right 00"},
        // Roland models whose addresses are four bytes.
        {"RequestOfAFourByteModel", "F0 41 10 6A 11 03 00 00 00 00 00 00 48 35 F7", "rq1 given 35 right 35"},
        {"ThreeByteMakerId", "F0 00 20 29 00 33 00 4F 18 F7", "other"},
        // Yes never rewrites a byte that is no checksum.
        {"MendWouldMakeAHeader", "41 10 42 12 40 1B 41 10 42 00 41 10 42 12 40 00 7F 00 41",
         "several 2 wrong 1 #1 00>12 unframed 2"},
        // Overlapping headers the rules do not see through: refused by the
        // reading of the mended text.
        {"MendWouldReadOtherwise", "41104212401101004141011212",
         "fill 40 11 01 00 - - - missing right 2E without F0 F7 map-warns mend refused"},
        {"ListEndedByNames", "msg = [0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, reverb_type, checksum]",
         "unfit body 3 no data without F0 F7"},
        {"ListOverThreeLines", "41 10 42 12 40 00\n7F 00\n41", "fill 40 00 7F 00 - - - given 41 right 41 without F0 F7"},
        {"ListSplitAtAHeaderInside", "41 10 42 12 40 01 41 00 00 12 05 67", "several 2 wrong 1 datasets 1 unframed 2"},
        {"DecimalListWidths", "65, 16, 66, 18, 64, 0, 127, 0, 0, 65, 68, 18, 18, 9, 69, 51",
         "several 2 wrong 2 #1 00>41 unframed 2"},
        {"RangeOfAListNeverWritten", "F0 41 10 42 12 40 00 7F\n240,65,16,66,18,{64,0,127,0},247",
         "fill 40 00 7F 00 - - - missing right 41 unmendable without F0 F7 unended 1 at 1"},
        {"BracesOfAListNeverWritten", "41 10 42 12 {40 00 7F 00}",
         "fill 40 00 7F 00 - - - missing right 41 unmendable without F0 F7"},
        {"ParenthesesNeverWritten", "F0 41 10 42 12 (40 01 30 04) F7", "fill 40 01 30 04 - - - missing right 0B unmendable"},
        {"ParenthesesWrongNeverWritten", "F0 41 10 42 12 (40 01 30 04 00) F7",
         "fill 40 01 30 04 - - - given 00 right 0B unmendable"},
        // Several messages.
        {"TwoRight", "F0 41 10 42 12 40 00 7F 00 41 F7\nF0 41 10 42 12 40 01 30 01 02 03 04 05 F7",
         "several 2 wrong 0"},
        {"TwoRunTogether", "F04110421240007F0041F7F04110421240007F0041F7", "several 2 wrong 0"},
        {"ThreeTwoWrong",
         "F0 41 10 42 12 40 00 7F 00 41 F7\r\nF0 41 11 45 12 40 00 7F 00 00 F7\r\nF0 41 10 42 12 40 00 00 40 80 F7",
         "several 3 wrong 1 #3 80>00 unsure 1"},
    };
    return cases;
}

}  // namespace korvane
