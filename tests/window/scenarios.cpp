#include "tests/window/scenarios.h"

#include <string>

#include "tests/hints_fixture.h"

namespace korvane::test {

// Fills the address 40 00 7F and data byte 00 by keyboard, ending in Edit5.
#define FILL_TYPICAL "type 40; key Return; type 00; key Return; type 7F; key Return; type 00; key Return\n"
#define MESSAGE_TYPICAL "\"F0 41 10 42 12 40 00 7F 00 41 F7\""

namespace {

// Every hint of the fixture (tests/hints.tsv) as the tooltip shown, Copy's
// too once it is available; the labels show none.
const std::string& EveryHintScript() {
    static const std::string script = [] {
        std::string s = FILL_TYPICAL "click Button1; enabled Button5\n";
        for (const HintRow& row : kHints) s += std::string("hint ") + row.control + " \"" + row.hint + "\"\n";
        return s + "hint StaticText1 \"\"; hint StaticText2 \"\"; hint StaticText3 \"\"\n";
    }();
    return script;
}

}  // namespace

const std::vector<Scenario>& WindowScenarios() {
    static const std::vector<Scenario> scenarios = {
        {"TypicalRoadByKeyboard", R"(
            focus Edit1; text Edit8 ""; disabled Button5
            type 40; focus Edit1; key Return; focus Edit2
            type 00; key Return; focus Edit3
            type 7F; key Return
            type 00; key Return; focus Edit5
            walk Return Edit6 Edit7 Button1
            text Edit8 ""
            key Return; text Edit8 "41"; enabled Button5; focus Edit1; selected Edit1 "40"
            walk Tab+shift Button5
            key Return; clipboard "F0 41 10 42 12 40 00 7F 00 41 F7"; focus Edit1
            text Edit9 "F0 41 10 42 12 40 00 7F 00 41 F7"
        )"},
        {"CopyByClickAfterFourDataBytes", R"(
            type 40; key Return; type 01; key Return; type 30; key Return
            type 01; key Return; type 02; key Return; type 03; key Return; type 04; key Return
            focus Button1; key Return; text Edit8 "05"
            click Button5; clipboard "F0 41 10 42 12 40 01 30 01 02 03 04 05 F7"; focus Edit1
        )"},
        {"SkippedOptionalField", R"(
            type 40; key Return; type 00; key Return; type 7F; key Return; type 00; key Return
            key Return; type 10; key Return; key Return; key Return
            text Edit8 "31"; click Button5; clipboard "F0 41 10 42 12 40 00 7F 00 10 31 F7"
        )"},
        {"TabCycleWithCopyDisabled", R"(
            walk Tab Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Button1 Button4 Button2 Button3 Edit1
            walk Tab+shift Button3 Button2 Button4 Button1 Edit7 Edit6 Edit5 Edit4 Edit3 Edit2 Edit1
        )"},
        {"TabCycleWithCopyEnabled", FILL_TYPICAL R"(
            click Button1; enabled Button5; focus Edit1
            walk Tab Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Button1 Button4 Button2 Button3 Button5 Edit1
            walk Tab+shift Button5 Button3
        )"},
        {"ArrowsFromButtonsReachLabelsAndChecksum", R"(
            walk Tab Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Button1
            walk Right Button4 Button2 Button3 StaticText1 StaticText2 StaticText3 Edit8
            key Right; focus Edit8
            click Button4; focus Edit1
            walk Tab Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Button1
            walk Left Edit7
            walk Tab Button1 Button4
            walk Down Button2 Button3 StaticText1
            walk Up Button3 Button2 Button4 Button1 Edit7
        )"},
        {"SelectAllOnKeyboardFocusNotOnClick", R"(
            type 40; key Tab; type 12; focus Edit2
            key Tab shift; focus Edit1; selected Edit1 "40"
            key Return; focus Edit2; selected Edit2 "12"
            click Edit1; focus Edit1; selected Edit1 ""
            click Edit2; key Tab; key Tab shift; selected Edit2 "12"
        )"},
        {"GoSelectsFirstFieldForOvertyping", FILL_TYPICAL R"(
            click Button1; focus Edit1; selected Edit1 "40"
            type 12; text Edit1 "12"
        )"},
        {"TypingLimitsAndCapitals", R"(
            type 7f; text Edit1 "7F"
            key Tab; type abc; text Edit2 "AB"
            key Tab; type 1234; text Edit3 "12"
        )"},
        {"PasteLimitsAndCapitals", R"(
            paste "abcdef"; text Edit1 "AB"
            key Tab; paste "7f"; text Edit2 "7F"
            key Tab; paste "１２３"; text Edit3 "１２"
            key Tab; paste "0\t1"; text Edit4 "0\t"
            click Button1; text Edit8 "NG"; disabled Button5
        )"},
        {"GoWithEmptyFieldsGivesNG", R"(
            walk Tab Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Button1
            key Return; text Edit8 "NG"; disabled Button5; focus Edit1
        )"},
        {"ChecksumStates", FILL_TYPICAL R"(
            click Button1; text Edit8 "41"; enabled Button5
            walk Tab Edit2; key Backspace; text Edit2 ""
            text Edit8 ""; disabled Button5
            click Button1; text Edit8 "NG"; disabled Button5
            click Edit2; type 00; text Edit8 ""
            click Button1; text Edit8 "41"; enabled Button5
            click Button4; text Edit8 ""; disabled Button5
        )"},
        {"EditAfterGoNeverCopiesStaleChecksum", FILL_TYPICAL R"(
            click Button1; text Edit8 "41"
            walk Tab Edit2 Edit3 Edit4; type 01
            text Edit8 ""; disabled Button5
            click Button1; text Edit8 "40"; click Button5
            clipboard "F0 41 10 42 12 40 00 7F 01 40 F7"
        )"},
        {"ClsKeepsHiddenFieldAndClipboard", FILL_TYPICAL R"(
            click Button1; click Button5; clipboard )" MESSAGE_TYPICAL R"(
            click Button4
            text Edit1 ""; text Edit2 ""; text Edit3 ""; text Edit4 ""; text Edit8 ""
            disabled Button5; focus Edit1
            text Edit9 )" MESSAGE_TYPICAL R"(; clipboard )" MESSAGE_TYPICAL R"(
        )"},
        {"EnterOnLastFieldMovesToGoWithoutPressing", R"(
            walk Return Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Button1
            text Edit8 ""
            key Return shift; text Edit8 ""; focus Button1
            key Space; text Edit8 "NG"; focus Edit1
        )"},
        {"CtrlMInFieldMovesOnAsEnterDoes", R"(
            type 40; key M ctrl; focus Edit2; text Edit1 "40"
            walk M+ctrl Edit3 Edit4 Edit5 Edit6 Edit7 Button1
            text Edit8 ""; text Edit2 ""
        )"},
        {"EscapeDoesNothing", R"(
            type 40; key Escape; text Edit1 "40"; focus Edit1
            walk Tab+shift Button3; key Escape; focus Button3
        )"},
        {"InfoBox", R"(
            walk Tab+shift Button3
            infobox key Return
            focus Edit1
            walk Tab+shift Button3
            infobox click Button3
            focus Edit1
        )"},
        {"NoHintOnDisabledCopy", FILL_TYPICAL R"(
            hint Button5 ""
            hint Button1 "Check Sum 計算"
            hint Edit1 "アドレス上位バイト"
            click Button1; hint Button5 "GSエクスクルーシブをクリップボードにコピー"
        )"},
        {"EveryHintAsTheTooltipShown", EveryHintScript().c_str()},
        {"ChecksumFieldTakesNeitherTypingNorPaste", FILL_TYPICAL R"(
            click Button1; text Edit8 "41"
            click Edit8; type 12; text Edit8 "41"
            paste "7F"; text Edit8 "41"; enabled Button5
            key Backspace; key Delete; text Edit8 "41"
        )"},
        {"ClickOnALabelLeavesTheFocusWhereItWas", R"(
            click Edit3; type 7; focus Edit3
            click StaticText1; focus Edit3
            click StaticText2; focus Edit3
            click StaticText3; focus Edit3
            type F; text Edit3 "7F"
        )"},
        {"ShiftEnterInFieldWalksOtherModifiersDoNothing", R"(
            setclip "kept"
            type 40; key Return shift; focus Edit2
            key Tab shift; key Return alt; focus Edit1; text Edit1 "40"
            key Enter alt; focus Edit1
            key Return ctrl alt; focus Edit1; text Edit1 "40"; text Edit8 ""
            walk Tab+shift Button3; key Return alt; focus Button3; key Return ctrl alt; focus Button3
            text Edit8 ""; clipboard "kept"
        )"},
        {"UpAndDownInFieldMoveCaretLikeLeftAndRight", R"(
            type 4; key Up; type 7; text Edit1 "74"
            key Tab; type 1; key Left; key Down; type 2; text Edit2 "12"
            key Tab; type 56; key Up shift; selected Edit3 "6"
            key Down; key Up shift; key Up shift; selected Edit3 "56"
            focus Edit3
        )"},
        {"CtrlEnterRunsGoThenCopyFromFieldButtonAndLabel", R"(
            setclip "before"
            )" FILL_TYPICAL R"(
            key Return ctrl; text Edit8 "41"; enabled Button5; focus Edit1; selected Edit1 "40"
            clipboard )" MESSAGE_TYPICAL R"(; text Edit9 )" MESSAGE_TYPICAL R"(
            text Edit5 ""
            type 41; text Edit8 ""; disabled Button5
            walk Tab+shift Button3
            key Enter ctrl; text Edit8 "40"; focus Edit1; selected Edit1 "41"
            clipboard "F0 41 10 42 12 41 00 7F 00 40 F7"
            type 42; walk Tab+shift Button3; walk Right StaticText1
            key Return ctrl; text Edit8 "3F"; focus Edit1; selected Edit1 "42"
            clipboard "F0 41 10 42 12 42 00 7F 00 3F F7"
        )"},
        {"CtrlEnterWithNGCopiesNothing", R"(
            setclip "kept"
            type 40; key Return; type 00; key Return; key Return; type 00
            key Return ctrl; text Edit8 "NG"; disabled Button5; focus Edit1; selected Edit1 "40"
            clipboard "kept"; text Edit9 ""
        )"},
        {"CtrlEnterAfterEditThatEmptiedSumRunsGoFirst", FILL_TYPICAL R"(
            click Button1; text Edit8 "41"; click Button5; clipboard )" MESSAGE_TYPICAL R"(
            walk Tab Edit2 Edit3 Edit4; type 01; text Edit8 ""; disabled Button5
            key Return ctrl; text Edit8 "40"; enabled Button5
            clipboard "F0 41 10 42 12 40 00 7F 01 40 F7"
        )"},
        {"CheckRightMessageFillsFieldsAndRunsGo", R"(
            type 12; key Tab; type 34
            setclip "f0 41 10 42 12 40 01 30 01 02 03 04 05 f7"
            nobox key V ctrl shift
            text Edit1 "40"; text Edit2 "01"; text Edit3 "30"; text Edit4 "01"; text Edit5 "02"
            text Edit6 "03"; text Edit7 "04"; text Edit8 "05"; enabled Button5; focus Edit1; selected Edit1 "40"
            setclip "F0,41,10,42,12,40,00,7F,00,41,F7"
            walk Tab+shift Button5
            nobox key V ctrl shift
            text Edit4 "00"; text Edit5 ""; text Edit6 ""; text Edit7 ""; text Edit8 "41"; focus Edit1
            click Button5; clipboard )" MESSAGE_TYPICAL R"(
        )"},
        {"CheckWrongMessageCorrectsChecksumAndWarnsNoKeepsClipboard", R"(
            setclip "F0 41 10 42 12 40 00 7F 00 7F F7"
            checkbox "*" no key V ctrl shift
            text Edit1 "40"; text Edit2 "00"; text Edit3 "7F"; text Edit4 "00"; text Edit5 ""
            text Edit8 "41"; enabled Button5; focus Edit1; selected Edit1 "40"
            clipboard "F0 41 10 42 12 40 00 7F 00 7F F7"
            click Button5; clipboard )" MESSAGE_TYPICAL R"(
        )"},
        {"CheckLabelledWrongLineYesMendsClipboardInPlace", R"(
            setclip "GS reset:\tF0 41 10 42 12 40 00 7F 00 7F F7  // after\r\n"
            checkbox "*" yes key V ctrl shift
            clipboard "GS reset:\tF0 41 10 42 12 40 00 7F 00 41 F7  // after\r\n"
            text Edit8 "41"; enabled Button5; focus Edit1
            nobox key V ctrl shift
        )"},
        // Ctrl+C in the box puts the box's text on the clipboard: Yes then
        // finds another text there than the one checked and writes nothing.
        {"CheckYesAfterTheClipboardChangedWritesNothing", R"s(
            setclip "F0 41 10 42 12 40 00 7F 00 7F F7"
            checkbox "*" copy yes then "確認のあとでクリップボードの内容が変わったため、何も書き込みませんでした。\nもう一度 Ctrl+Shift+V を押すと、いまの内容を確認します。" key V ctrl shift
            text Edit8 "41"; focus Edit1
            checkbox "*" key V ctrl shift
        )s"},
        {"CheckCLineWithRightMessageFillsFieldsWithoutBox", R"(
            setclip "static const unsigned char gs_reset[] = { 0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7 };"
            nobox key V ctrl shift
            text Edit1 "40"; text Edit2 "00"; text Edit3 "7F"; text Edit4 "00"; text Edit8 "41"; enabled Button5
            focus Edit1; selected Edit1 "40"
        )"},
        {"CheckMessageFieldsCannotHoldLeavesThemAlone", FILL_TYPICAL R"(
            click Button1; text Edit8 "41"
            setclip "F0 41 11 42 12 40 00 7F 00 00 F7"
            walk Tab+shift Button5 Button3; walk Right StaticText1
            checkbox "*" no key V ctrl shift
            text Edit1 "40"; text Edit2 "00"; text Edit3 "7F"; text Edit4 "00"; text Edit8 "41"; enabled Button5
            focus Edit1; clipboard "F0 41 11 42 12 40 00 7F 00 00 F7"
        )"},
        {"CheckSeveralMessagesNamesEachAndMendsOnYes", R"(
            setclip "F0 41 10 42 12 40 00 7F 00 41 F7\r\nF0 41 10 42 12 40 00 7F 00 7F F7\r\nF0 41 10 42 12 40 01 30 04 0B F7"
            walk Tab+shift Button3
            checkbox "*" yes key V ctrl shift
            text Edit1 ""; text Edit8 ""; disabled Button5; focus Edit1
            clipboard "F0 41 10 42 12 40 00 7F 00 41 F7\r\nF0 41 10 42 12 40 00 7F 00 41 F7\r\nF0 41 10 42 12 40 01 30 04 0B F7"
        )"},
        // A message without its checksum: the fields take it whole, and Yes
        // inserts the checksum after the last data byte, written alike.
        {"CheckMissingChecksumYesInsertsIt", R"(
            setclip "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x00, 0x08, 0x00, 0xF7};"
            checkbox "*" yes key V ctrl shift
            text Edit1 "40"; text Edit2 "11"; text Edit3 "00"; text Edit4 "08"; text Edit5 "00"; text Edit8 "27"
            enabled Button5; focus Edit1
            clipboard "{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x00, 0x08, 0x00, 0x27, 0xF7};"
            nobox key V ctrl shift
        )"},
        {"CheckMissingChecksumNoKeepsClipboard", R"(
            setclip "F0 41 10 42 12 40 00 7F 00 F7"
            checkbox "*" no key V ctrl shift
            text Edit4 "00"; text Edit5 ""; text Edit8 "41"; focus Edit1
            clipboard "F0 41 10 42 12 40 00 7F 00 F7"
        )"},
        // The program adds a range's checksum: fields and GO as for a right
        // message, no box, and nothing written.
        {"CheckRangeLineFillsTheFieldsAndAsksNothing", R"(
            setclip "SysEx$=f0,41,10,42,12,{40,00,7f,00},f7;"
            nobox key V ctrl shift
            text Edit1 "40"; text Edit2 "00"; text Edit3 "7F"; text Edit4 "00"; text Edit5 ""; text Edit8 "41"
            enabled Button5; focus Edit1; clipboard "SysEx$=f0,41,10,42,12,{40,00,7f,00},f7;"
        )"},
        {"CheckTemplateSaysSoAndAsksNothing", R"(
            type 12
            setclip "<Data>@SYSEX F0H 41H 10H 42H 12H [ 40H 01H 30H #VL ] F7H</Data>"
            checkbox "*" key V ctrl shift
            text Edit1 "12"; text Edit8 ""; disabled Button5; focus Edit1
            clipboard "<Data>@SYSEX F0H 41H 10H 42H 12H [ 40H 01H 30H #VL ] F7H</Data>"
        )"},
        {"CheckSetupBlockListsEveryMessageAndFillsTheDataSet", R"(
            setclip "F0 7E 7F 09 01 F7\nF0 41 10 42 12 40 00 7F 00 41 F7\nF0 43 10 4C 00 00 7E 00 F7"
            checkbox "*" key V ctrl shift
            text Edit1 "40"; text Edit2 "00"; text Edit3 "7F"; text Edit4 "00"; text Edit8 "41"; enabled Button5
            focus Edit1; clipboard "F0 7E 7F 09 01 F7\nF0 41 10 42 12 40 00 7F 00 41 F7\nF0 43 10 4C 00 00 7E 00 F7"
        )"},
        {"CheckBegunMessageWithoutF7IsReportedByLine", R"(
            type 12
            setclip "reset\nF0 41 10 42 12 40 00 7F // end"
            checkbox "*" key V ctrl shift
            text Edit1 "12"; text Edit8 ""; focus Edit1
            clipboard "reset\nF0 41 10 42 12 40 00 7F // end"
        )"},
        {"F1DescribesTheFieldsAndLeavesEverythingAsItWas", R"(
            type 40; key Return; type 01; key Return; type 30; key Return; type 04; key Return
            click Button1; text Edit8 "0B"; enabled Button5; focus Edit1
            key Tab; key Tab; type 3; text Edit3 "3"; text Edit8 ""; disabled Button5
            parambox "*" key F1
            focus Edit3; text Edit3 "3"; text Edit8 ""; disabled Button5
            type 0; text Edit3 "30"
            click Button1; text Edit8 "0B"; walk Tab Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Button1
            parambox "*" key F1
            focus Button1; text Edit8 "0B"; enabled Button5
            walk Tab Button4 Button2 Button3 Button5
            parambox "*" key F1
            focus Button5; enabled Button5; key Return; clipboard "F0 41 10 42 12 40 01 30 04 0B F7"
        )"},
        {"F1NamesEveryWrongFieldWhenGoWouldGiveNg", R"(
            key Tab; type 3; key Tab; key Tab; type G0; key Tab; type 8
            parambox "*" key F1
            focus Edit5; text Edit8 ""; disabled Button5
            click Button1; text Edit8 "NG"
        )"},
        {"CheckInFieldWithTextPastesNothing", R"s(
            type 4; setclip "5"
            checkbox "*" key V ctrl shift
            text Edit1 "4"; focus Edit1; text Edit8 ""; disabled Button5
            key Tab; type 7; setclip ""
            checkbox "*" key V ctrl shift
            text Edit2 "7"; focus Edit1
        )s"},
        {"CopyAsEveryNotationByItsDigitFocusStaysInTheField", FILL_TYPICAL R"(
            click Button1; walk Tab Edit2 Edit3; key Right; key Left shift; selected Edit3 "F"
            menu 1 key C ctrl shift; clipboard )" MESSAGE_TYPICAL R"(; focus Edit3; selected Edit3 "F"
            menulines "*"
            menu 2 key C ctrl shift; clipboard "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7"
            menu 3 key C ctrl shift; clipboard "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H"
            menu 4 key C ctrl shift; clipboard "SysEx$=F0,41,10,42,12,{40,00,7F,00},F7;"
            menu 5 key C ctrl shift; clipboard "240 65 16 66 18 64 0 127 0 65 247"
            menu 6 key C ctrl shift; clipboard "\\xF0\\x41\\x10\\x42\\x12\\x40\\x00\\x7F\\x00\\x41\\xF7"
            focus Edit3; selected Edit3 "F"; text Edit3 "7F"; text Edit8 "41"; enabled Button5
            text Edit9 ""
        )"},
        {"CopyAsByArrowsAndEnterFromAButton", FILL_TYPICAL R"(
            click Button1; walk Tab+shift Button5 Button3
            menu Down,Down,Return key C ctrl shift; focus Button3
            clipboard "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7"
        )"},
        {"CopyAsEscapeCopiesNothing", FILL_TYPICAL R"(
            click Button1; setclip "kept"; focus Edit1; selected Edit1 "40"
            menu Escape key C ctrl shift; clipboard "kept"; focus Edit1; selected Edit1 "40"
            text Edit1 "40"; text Edit8 "41"
        )"},
        {"CopyAsAfterAFieldChangeOrNgCopiesNothing", FILL_TYPICAL R"s(
            click Button1; menu 1 key C ctrl shift; clipboard )s" MESSAGE_TYPICAL R"s(
            walk Tab Edit2 Edit3 Edit4; type 01; text Edit8 ""
            menu 2,Escape key C ctrl shift; clipboard )s" MESSAGE_TYPICAL R"s(; focus Edit4; text Edit4 "01"
            menulines "*"
            key Backspace; click Button1; text Edit8 "NG"
            menu 1,Escape key C ctrl shift; clipboard )s" MESSAGE_TYPICAL R"s(; focus Edit1
            menulines "*"
        )s"},
        {"CopyAsByRightClickOverCopyEvenDisabled", R"s(
            setclip "kept"
            menu 1,Escape rclick Button5; clipboard "kept"; focus Edit1
            menulines "*"
            nomenu rclick Button1; nomenu rclick StaticText3
            click Edit1; )s" FILL_TYPICAL R"s(
            click Button1; menu 5 rclick Button5; clipboard "240 65 16 66 18 64 0 127 0 65 247"
            text Edit8 "41"; enabled Button5
        )s"},
        // A right-click takes no focus: Enter after it walks on from the
        // field instead of pressing Copy over the notation just copied.
        {"CopyAsByRightClickOverAvailableCopyLeavesTheFocus", FILL_TYPICAL R"(
            click Button1; walk Tab Edit2 Edit3; key Right; key Left shift; selected Edit3 "F"
            menu 2 rclick Button5; focus Edit3; selected Edit3 "F"
            clipboard "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7"
            key Return; focus Edit4; clipboard "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7"
        )"},
        // The menu's keys beyond the digits and arrows: a digit with Alt,
        // Alt alone, the keypad's digits whatever NumLock and Shift made of them.
        {"CopyAsAltDigitAsTheDigit", FILL_TYPICAL R"(
            click Button1; walk Tab Edit2 Edit3
            menu Alt,3+alt key C ctrl shift; clipboard "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H"
            focus Edit3; text Edit1 "40"; text Edit3 "7F"
        )"},
        {"CopyAsAltAloneDoesNothing", FILL_TYPICAL R"(
            click Button1; setclip "kept"
            menu Alt,Alt,4 key C ctrl shift; clipboard "SysEx$=F0,41,10,42,12,{40,00,7F,00},F7;"
            focus Edit1; text Edit1 "40"
        )"},
        {"CopyAsKeypadDigitsWithNumLock", FILL_TYPICAL R"(
            click Button1
            menu Kp3 key C ctrl shift; clipboard "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H"
            menu Kp1+shift key C ctrl shift; clipboard "F0 41 10 42 12 40 00 7F 00 41 F7"
        )"},
        {"CopyAsKeypadDigitsWithoutNumLock", FILL_TYPICAL R"(
            click Button1
            menu KpPageDown key C ctrl shift; clipboard "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H"
            menu KpEnd+shift key C ctrl shift; clipboard "F0 41 10 42 12 40 00 7F 00 41 F7"
        )"},
        // Ctrl+F: a parameter by its name, taken with Enter: the address and
        // the map's default in the fields, Sum empty until GO.
        {"FindReverbMacroByNameFillsAddressAndDefault", FILL_TYPICAL R"s(
            click Button1; text Edit8 "41"; enabled Button5; click Edit2
            dialog "focus Edit1; type \"reverb macro\"; text ListBox1 \"リバーブ・マクロ  REVERB MACRO  40 01 30  システム\"; focus Edit1; key Return" key F ctrl
            text Edit1 "40"; text Edit2 "01"; text Edit3 "30"; text Edit4 "04"; text Edit5 ""; text Edit6 ""; text Edit7 ""
            text Edit8 ""; disabled Button5; focus Edit4; selected Edit4 "04"
            key Return ctrl; text Edit8 "0B"; clipboard "F0 41 10 42 12 40 01 30 04 0B F7"
        )s"},
        {"FindReverbSendOfPartThree", R"s(
            dialog "type \"reverb send 3\"; text Edit1 \"reverb send 3\"; text ListBox1 \"リバーブ・センド・レベル  REVERB SEND LEVEL  40 13 22  パート 3\"; key Return" key F ctrl
            text Edit1 "40"; text Edit2 "13"; text Edit3 "22"; text Edit4 "28"; focus Edit4
        )s"},
        {"FindPartTenIsBlockZero", R"s(
            dialog "type \"part level p10\"; key Return" key F ctrl
            text Edit1 "40"; text Edit2 "10"; text Edit3 "19"; text Edit4 "64"
            dialog "type \"part level パート10\"; click Button1" key F ctrl
            text Edit2 "10"
        )s"},
        {"FindArrowsAndPageKeysMoveTheRowFocusStaysInTheField", R"s(
            dialog "type macro; key Down; focus Edit1; text ListBox1 \"コーラス・マクロ  CHORUS MACRO  40 01 38  システム\"; key Up; key PageDown; focus Edit1; text ListBox1 \"ディレイ・マクロ  DELAY MACRO  40 01 50  システム\"; key PageUp; key Down; key Return" key F ctrl
            text Edit3 "38"; text Edit4 "02"
        )s"},
        // A double-click on a row takes it as Enter does; a click only
        // selects.
        {"FindDoubleClickTakesTheRowAClickOnlySelects", R"s(
            dialog "type macro; click ListBox1; key Escape" key F ctrl
            text Edit1 ""; text Edit3 ""
            dialog "type macro; dblclick ListBox1 1" key F ctrl
            text Edit1 "40"; text Edit2 "01"; text Edit3 "38"; text Edit4 "02"; focus Edit4
        )s"},
        // Opened again with nothing typed, the box shows the whole list
        // from its first row, wherever the selection was left.
        {"FindReopenedStartsAtTheFirstRow", R"s(
            dialog "text ListBox1 \"システム・モード・セット  SYSTEM MODE SET  00 00 7F  システム\"; key Down; key Down; text ListBox1 \"マスター・チューン  MASTER TUNE  40 00 00  システム\"; key Escape" key F ctrl
            dialog "text ListBox1 \"システム・モード・セット  SYSTEM MODE SET  00 00 7F  システム\"; key Escape" key F ctrl
        )s"},
        {"FindMasterTuneFillsFourDataBytes", R"s(
            type 12; key Tab; type 34; key Tab; type 56; key Tab; type 11; key Tab; type 22; key Tab; type 33; key Tab; type 44
            dialog "type \"master tune\"; key Return" key F ctrl
            text Edit1 "40"; text Edit2 "00"; text Edit3 "00"; text Edit4 "00"; text Edit5 "04"; text Edit6 "00"; text Edit7 "00"
            dialog "type \"patch name\"; key Return" key F ctrl
            text Edit3 "00"; text Edit2 "01"; text Edit4 ""; text Edit5 ""; text Edit6 ""; text Edit7 ""
        )s"},
        {"FindEscapeOrCancelChangesNothing", FILL_TYPICAL R"s(
            click Button1; walk Tab Edit2 Edit3; text Edit8 "41"
            dialog "type \"reverb macro\"; key Escape" key F ctrl
            text Edit1 "40"; text Edit2 "00"; text Edit3 "7F"; text Edit4 "00"; text Edit8 "41"; enabled Button5; focus Edit3
            dialog "type \"reverb macro\"; click Button2" key F ctrl
            text Edit3 "7F"; text Edit8 "41"; enabled Button5
            dialog "type xyzzy; text ListBox1 \"\"; key Return" key F ctrl
            text Edit3 "7F"; text Edit8 "41"
        )s"},
        // Alt+Down (or F4) in a data field: the values of the parameter at
        // the address; a digit writes one from Edit4 on.
        {"ValueMenuNamedValueByItsDigit", R"s(
            type 40; key Return; type 01; key Return; type 30; key Return; type 04; key Return
            menu 8 key Down alt; text Edit4 "07"; focus Edit5
            menulines "&1 00 Room 1\n&2 01 Room 2\n&3 02 Room 3\n&4 03 Hall 1\n&5 04 Hall 2\n&6 05 Plate\n&7 06 Delay\n&8 07 Panning Delay"
            key Tab shift; menu 4 key F4; text Edit4 "03"; focus Edit4
        )s"},
        {"ValueMenuTwoByteValueFillsTwoFields", R"s(
            type 40; key Return; type 11; key Return; type 2A; key Return; type 01; key Tab; key Tab; type 05
            menu 3 key F4 ; text Edit4 "7F"; text Edit5 "7F"; text Edit6 ""; text Edit7 ""; focus Edit6
        )s"},
        {"ValueMenuAddressTheMapLacks", R"s(
            type 40; key Return; type 7F; key Return; type 70; key Return; type 05
            menu 1,Escape key Down alt; text Edit4 "05"; focus Edit4
            menulines "~ &1 このアドレスのパラメーターはマップにありません"
        )s"},
        // The box's field takes a paste as any field does; Alt+Down and F4
        // are the data fields' alone.
        {"FindPasteFiltersAndValueKeysOnlyInDataFields", R"s(
            dialog "paste \"REVERB-MACRO\"; text ListBox1 \"リバーブ・マクロ  REVERB MACRO  40 01 30  システム\"; key Return" key F ctrl
            text Edit3 "30"; key Tab shift; key Tab shift; focus Edit2
            nomenu key F4; nomenu key Down alt; focus Edit2; text Edit2 "01"
        )s"},
        // The README's road to REVERB MACRO = Hall 1.
        {"FindThenValueMenuComposesReverbMacroHallOne", R"s(
            dialog "type \"reverb macro\"; key Return" key F ctrl
            focus Edit4; menu 4 key Down alt; text Edit4 "03"
            key Return ctrl; clipboard "F0 41 10 42 12 40 01 30 03 0C F7"
        )s"},
        {"EndCloses", R"(
            walk Tab+shift Button3 Button2
            key Return; closed
        )"},
    };
    return scenarios;
}

}  // namespace korvane::test
