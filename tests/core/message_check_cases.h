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
    // "no text", "too long", "no message";
    // "fill <Edit1..Edit7, - for empty> given <checksum> right <checksum>";
    // "unfit [device D] [model M] [body N] given G right R";
    // "several <count> wrong <count> [#<number> <given>><right>...]"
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
        // Wrong checksums of a message the fields can hold.
        {"WrongChecksum", "F0 41 10 42 12 40 00 7F 00 7F F7", "fill 40 00 7F 00 - - - given 7F right 41"},
        {"OffByOne", "F0 41 10 42 12 40 01 30 01 02 03 04 06 F7", "fill 40 01 30 01 02 03 04 given 06 right 05"},
        {"EightyForZero", "F0 41 10 42 12 40 00 00 40 80 F7", "fill 40 00 00 40 - - - given 80 right 00"},
        {"RightOnlyWithZero", "F0 41 10 42 12 40 00 00 40 00 F7", "fill 40 00 00 40 - - - given 00 right 00"},
        {"ChecksumFF", "F0 41 10 42 12 40 00 7F 00 FF F7", "fill 40 00 7F 00 - - - given FF right 41"},
        {"EditedNameByteOldChecksum", "F0 41 10 42 12 40 01 00 4B 74 F7", "fill 40 01 00 4B - - - given 74 right 74"},
        {"EditedNameByteKeptChecksum", "F0 41 10 42 12 40 01 00 4C 74 F7", "fill 40 01 00 4C - - - given 74 right 73"},
        // Messages the fields cannot hold.
        {"NoDataBytes", "F0 41 10 42 12 40 00 7F 41 F7", "unfit body 3 given 41 right 41"},
        {"OneBodyByte", "F0 41 10 42 12 40 40 F7", "unfit body 1 given 40 right 40"},
        {"FiveDataBytes", "F0 41 10 42 12 40 01 30 01 02 03 04 05 00 F7", "unfit body 8 given 00 right 00"},
        {"FiveDataBytesWrong", "F0 41 10 42 12 40 01 30 01 02 03 04 05 05 F7", "unfit body 8 given 05 right 00"},
        {"Device11", "F0 41 11 42 12 40 00 7F 00 41 F7", "unfit device 11 given 41 right 41"},
        {"Model45", "F0 41 10 45 12 10 00 00 48 65 6C 6C 6F 20 F7", "unfit model 45 body 8 given 20 right 7C"},
        {"Model45Short", "F0 41 10 45 12 10 01 00 00 6F F7", "unfit model 45 given 6F right 6F"},
        {"DeviceModelWrong", "F0 41 11 45 12 40 00 7F 00 00 F7", "unfit device 11 model 45 given 00 right 41"},
        // Not messages.
        {"F7Missing", "F0 41 10 42 12 40 00 7F 00 41", "no message"},
        {"F7MissingBeforeNext", "F0 41 10 42 12 40 00 7F 00 41 F0 41 10 42 12 40 00 7F 00 41 F7", "no message"},
        {"ByteAfterF7", "F0 41 10 42 12 40 00 7F 00 41 F7 00", "no message"},
        {"ByteBeforeF0", "00 F0 41 10 42 12 40 00 7F 00 41 F7", "no message"},
        {"EightyInsideBody", "F0 41 10 42 12 40 80 7F 00 41 F7", "no message"},
        {"HighByteBeforeChecksum", "F0 41 10 42 12 40 00 7F 80 41 F7", "no message"},
        {"EightyInHeader", "F0 41 90 42 12 40 00 7F 00 41 F7", "no message"},
        {"F0AsChecksum", "F0 41 10 42 12 40 00 7F 00 F0 F7", "no message"},
        {"EmptyBody", "F0 41 10 42 12 41 F7", "no message"},
        {"OnlyHeader", "F0 41 10 42 12 F7", "no message"},
        {"NotRoland", "F0 43 10 4C 00 00 7E 00 F7", "no message"},
        {"RequestNotDataSet", "F0 41 10 42 11 40 00 7F 00 00 00 01 40 F7", "no message"},
        {"UniversalSysEx", "F0 7E 7F 09 01 F7", "no message"},
        {"Words", "GS reset: F0 41 10 42 12 40 00 7F 00 41 F7", "no message"},
        {"TrailingJunk", "F0 41 10 42 12 40 00 7F 00 41 F7 !", "no message"},
        {"OddRun", "F0 41 10 42 12 40 0 7F 00 41 F7", "no message"},
        {"OddRunTogether", "F041104212400 7F0041F7", "no message"},
        {"MarkedThreeDigits", "0xF0 0x41 0x10 0x42 0x12 0x400 0x7F 0x00 0x41 0xF7", "no message"},
        {"DollarFourDigits", "$F041 10 42 12 40 00 7F 00 41 F7", "no message"},
        {"SuffixThreeDigits", "F0 41 10 42 12 400h 7F 00 41 F7", "no message"},
        {"TwoMarks", "0xF0h 41 10 42 12 40 00 7F 00 41 F7", "no message"},
        {"LoneDollar", "$ F0 41 10 42 12 40 00 7F 00 41 F7", "no message"},
        {"LoneZeroX", "0x F0 41 10 42 12 40 00 7F 00 41 F7", "no message"},
        {"Semicolons", "F0;41;10;42;12;40;00;7F;00;41;F7", "no message"},
        {"FullWidthDigits", "Ｆ０ 41 10 42 12 40 00 7F 00 41 F7", "no message"},
        {"NulInside", std::string("F0 41 10 42 12 40 00 7F 00 41 F7\0", 33), "no message"},
        {"OnlyBlanks", " \t\r\n ", "no message"},
        {"OnlyCommas", ",,,", "no message"},
        {"Empty", "", "no text"},
        // Several messages.
        {"TwoRight", "F0 41 10 42 12 40 00 7F 00 41 F7\nF0 41 10 42 12 40 01 30 01 02 03 04 05 F7",
         "several 2 wrong 0"},
        {"TwoRunTogether", "F04110421240007F0041F7F04110421240007F0041F7", "several 2 wrong 0"},
        {"ThreeTwoWrong",
         "F0 41 10 42 12 40 00 7F 00 41 F7\r\nF0 41 11 45 12 40 00 7F 00 00 F7\r\nF0 41 10 42 12 40 00 00 40 80 F7",
         "several 3 wrong 2 #2 00>41 #3 80>00"},
    };
    return cases;
}

}  // namespace korvane
