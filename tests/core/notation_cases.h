// Texts in the notations of dumps, templates and markup, and messages with
// status bytes inside, with what checking them gives: rows of the same
// form as the message check's case table (tests/core/message_check_cases.h).
#pragma once

#include <string>
#include <vector>

#include "tests/core/message_check_cases.h"

namespace korvane {

// A message of maker 41 after a two-byte length, 81 02 (130 bytes after
// it through F7): 41 10 42 12, address 40 00 00, 121 data bytes 00, the
// checksum 40, F7.
inline std::string TwoByteLengthText() {
    std::string text = "F0 81 02 41 10 42 12 40 00 00";
    for (int i = 0; i < 121; ++i) text += " 00";
    return text + " 40 F7";
}

inline const std::vector<MessageTextCase>& NotationTextCases() {
    static const std::vector<MessageTextCase> cases = {
        // F0 <length> <bytes>, as text dumps of a MIDI file write an event.
        {"LengthForm", "F0 0A 41 10 42 12 40 00 7F 00 41 F7", "fill 40 00 7F 00 - - - given 41 right 41 length 0A"},
        {"LengthFormWrong", "F0 0A 41 10 42 12 40 00 7F 00 00 F7", "fill 40 00 7F 00 - - - given 00 right 41 length 0A"},
        {"LengthFormTwoBytes", TwoByteLengthText(), "unfit body 124 given 40 right 40 length 81 02"},
        {"LengthFormUniversal", "F0 05 7E 7F 09 01 F7", "universal length 05"},
        {"LengthFormXg", "f0 08 43 10 4c 00 00 7e 00 f7", "xg length 08"},
        // A missing checksum is not added in the length form: the length would be wrong.
        {"LengthFormMissingChecksumNotAdded", "F0 09 41 10 42 12 40 00 7F 00 F7",
         "fill 40 00 7F 00 - - - missing right 41 unmendable length 09"},
        {"LengthOfAnotherMakerStays", "F0 05 01 02 03 04 F7", "other"},
        {"LengthThatDoesNotCountStays", "F0 0B 41 10 42 12 40 00 7F 00 41 F7", "other"},
        {"LengthInSeveral", "F0 0A 41 10 42 12 40 00 7F 00 41 F7\nF0 05 7E 7F 09 01 F7",
         "fill 40 00 7F 00 - - - given 41 right 41 length 0A among 2"},
        // $ before an even number of hex digits where the length form stands.
        {"DollarRunsInLengthForm", "$F0 $05 $7E7F0901F7", "universal length 05"},
        {"DollarRunsInLengthFormDataSet", "$F0 $0A $41104212 $40007F00 $41 $F7",
         "fill 40 00 7F 00 - - - given 41 right 41 length 0A"},
        {"DollarRunsWithoutLengthStayUnread", "$F0 $41104212 $40007F00 $41 $F7", "no message"},
        // Rows of midicsv: the bytes after F0, their count before them.
        {"MidicsvRow", "1, 0, System_exclusive, 10, 65, 16, 66, 18, 64, 0, 127, 0, 65, 247",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"MidicsvRowWrong", "2, 480, System_exclusive, 10, 65, 16, 66, 18, 64, 1, 48, 0, 0, 247",
         "fill 40 01 30 00 - - - given 00 right 0F"},
        {"MidicsvRows",
         "0, 0, Header, 1, 2, 480\r\n1, 0, Start_track\r\n1, 0, System_exclusive, 5, 126, 127, 9, 1, 247\r\n"
         "1, 0, System_exclusive, 10, 65, 16, 66, 18, 64, 0, 127, 0, 65, 247\r\n1, 0, End_track\r\n",
         "fill 40 00 7F 00 - - - given 41 right 41 among 2"},
        {"MidicsvRowWhoseCountIsWrong", "1, 0, System_exclusive, 11, 65, 16, 66, 18, 64, 0, 127, 0, 65, 247",
         "no message"},
        // Python bytes literals, character by character.
        {"PythonBytes", "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00A\\xf7'", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"PythonBytesDoubleQuotes", "msg = b\"\\xf0A\\x10B\\x12@\\x00\\x7f\\x00A\\xf7\"  # GS reset",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"PythonBytesEscapes", "b'\\xf0A\\x10B\\x12@\\x018\\a\\0\\xf7'", "fill 40 01 38 07 - - - given 00 right 00"},
        {"PythonBytesHexTakesTwoDigits", "b'\\xf0A\\x10B\\x12@\\x010\\x04\\x0b\\xf7'",
         "fill 40 01 30 04 - - - given 0B right 0B"},
        {"PythonBytesWrong", "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00B\\xf7'", "fill 40 00 7F 00 - - - given 42 right 41"},
        {"PythonBytesUnknownEscapeEndsTheReading", "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00\\)\\xf7'",
         "none unended 1 at 1"},
        {"PythonBytesWhereANameMayStand", "F0 41 10 42 12 40 00 7F 00 b'\\x41\\xf7'",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        {"PythonBytesMissingChecksum", "b'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00\\xf7'",
         "fill 40 00 7F 00 - - - missing right 41"},
        {"PythonRawBytesUnread", "rb'\\xf0A\\x10B\\x12@\\x00\\x7f\\x00A\\xf7'", "no message"},
        // Templates and markup.
        {"TemplateXxCs", "F0 41 10 42 12 40 01 30 XX CS F7", "template"},
        {"TemplateXxSum", "f0 41 10 42 12 40 01 30 xx sum f7", "template"},
        {"TemplateAngleNames", "F0 41 10 42 12 40 01 30 <val> <sum> F7", "template"},
        {"TemplateNameThenComment",
         "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, type, /* macro */ 0x0B, 0xF7}", "template given 0B"},
        {"TemplateChecksumNameThenLineComment",
         "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04,\n sum, // checksum\n 0xF7}", "template right 0B"},
        {"EscapedMarkup", "&lt;Data&gt;@SYSEX F0H 41H 10H 42H 12H [ 40H 01H 30H #VL ] F7H&lt;/Data&gt;",
         "template range"},
        {"EscapedMarkupNumeric", "&#60;Data&#62;@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H&#60;/Data&#62;",
         "fill 40 00 7F 00 - - - range right 41"},
        {"EscapedQuotes", "&quot;F0 41 10 42 12 40 00 7F 00 41 F7&quot;", "fill 40 00 7F 00 - - - given 41 right 41"},
        {"ZeroXOneDigit", "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x0, 0x7F, 0x0, 0x41, 0xF7}",
         "fill 40 00 7F 00 - - - given 41 right 41"},
        // 0x and one digit is a byte beside a name too, as it is once mended
        // to two digits.
        {"ZeroXOneDigitBesideAName", "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, data, 0x0, 0xF7}",
         "template given 00"},
        // Every F0 ... F7, and the bytes of 80 or more inside one.
        {"ShortYamahaCounted",
         "{ 0xF0, 0x43, 0x20, 0xF7 }\n{ 0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7 }\n"
         "{ 0xF0, 0x43, 0x10, 0x4C, 0x02, 0x01, 0x00, 0x01, 0xF7 }\n{ 0xF0, 0x43, 0x10, 0x4C, 0x08, 0x00, 0x07, 0x00, 0xF7 }",
         "several 4 wrong 0 datasets 0"},
        {"RealTimeAndCountedBoth", "F0 21 00 FE F7\nF0 21 00 28 F7", "several 2 wrong 0 datasets 0 warned 1"},
        {"RealTimeInsideIsLeftOut", "F0 41 10 42 12 40 00 7F FE 00 41 F7",
         "fill 40 00 7F 00 - - - given 41 right 41 warn realtime FE"},
        {"RealTimeLast", "F0 21 00 FE F7", "other warn realtime FE"},
        {"StatusInside", "F0 41 10 42 12 40 00 90 7F 00 41 F7", "other warn status 90"},
        {"StatusInOther", "F0 21 00 80 28 F7", "other warn status 80"},
    };
    return cases;
}

}  // namespace korvane
