// What the final byte of a Roland message is (a checksum, or data where the
// checksum is missing), a byte after the checksum, Roland models that are
// not GS, and where a mend may write: rows of the message check's case
// table (tests/core/message_check_cases.h), in its form.
#pragma once

#include <string>
#include <vector>

#include "tests/core/message_text_case.h"

namespace korvane {

inline const std::vector<MessageTextCase>& FinalByteTextCases() {
    static const std::vector<MessageTextCase> cases = {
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
         "template without F0 F7"},
        {"ListOverThreeLines", "41 10 42 12 40 00\n7F 00\n41", "fill 40 00 7F 00 - - - given 41 right 41 without F0 F7"},
        {"ListSplitAtAHeaderInside", "41 10 42 12 40 01 41 00 00 12 05 67",
         "fill 40 01 41 00 00 12 05 given 67 right 67 without F0 F7 map-warns"},
        // Read whole it ends right too, but so does the part before the header.
        {"RightListsStayTwoWhereWholeIsRight", "41 10 42 12 40 00 7F 00 41 41 10 1D 12 40 00 7F 00 41",
         "several 2 wrong 0 unframed 2"},
        {"DecimalListWidths", "65, 16, 66, 18, 64, 0, 127, 0, 0, 65, 68, 18, 18, 9, 69, 51",
         "several 2 wrong 2 #1 00>41 unframed 2"},
        {"RangeOfAListNeverWritten", "F0 41 10 42 12 40 00 7F\n240,65,16,66,18,{64,0,127,0},247",
         "fill 40 00 7F 00 - - - missing right 41 unmendable without F0 F7 unended 1 at 1"},
        {"BracesOfAListNeverWritten", "41 10 42 12 {40 00 7F 00}",
         "fill 40 00 7F 00 - - - missing right 41 unmendable without F0 F7"},
        {"ParenthesesNeverWritten", "F0 41 10 42 12 (40 01 30 04) F7", "fill 40 01 30 04 - - - missing right 0B unmendable"},
        {"ParenthesesWrongNeverWritten", "F0 41 10 42 12 (40 01 30 04 00) F7",
         "fill 40 01 30 04 - - - given 00 right 0B unmendable"},
    };
    return cases;
}

}  // namespace korvane
