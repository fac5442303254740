#include "tests/window/scenarios.h"

namespace korvane::test {

// Fills the address 40 00 7F and data byte 00 by keyboard, ending in Edit5.
#define FILL_TYPICAL "type 40; key Return; type 00; key Return; type 7F; key Return; type 00; key Return\n"
#define MESSAGE_TYPICAL "\"F0 41 10 42 12 40 00 7F 00 41 F7\""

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
        {"EndCloses", R"(
            walk Tab+shift Button3 Button2
            key Return; closed
        )"},
    };
    return scenarios;
}

}  // namespace korvane::test
