// The keys of Ctrl+Shift+C's menu as X11 delivers them: a digit with Alt,
// Alt alone, the keypad's digits whatever NumLock made of them.
#include <gtest/gtest.h>

#include <string>

#include "tests/window/driver.h"
#include "tests/window/scenarios.h"

namespace korvane::test {
namespace {

#define FILL_TYPICAL "type 40; key Return; type 00; key Return; type 7F; key Return; type 00; key Return\n"

const Scenario kMenuKeys[] = {
    {"AltDigitAsTheDigit", FILL_TYPICAL R"(
        click Button1; walk Tab Edit2 Edit3
        menu Alt,3+alt key C ctrl shift; clipboard "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H"
        focus Edit3; text Edit1 "40"; text Edit3 "7F"
    )"},
    {"AltAloneDoesNothing", FILL_TYPICAL R"(
        click Button1; setclip "kept"
        menu Alt,Alt,4 key C ctrl shift; clipboard "SysEx$=F0,41,10,42,12,{40,00,7F,00},F7;"
        focus Edit1; text Edit1 "40"
    )"},
    {"KeypadDigitsWithNumLock", FILL_TYPICAL R"(
        click Button1
        menu Kp3 key C ctrl shift; clipboard "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H"
        menu Kp1+shift key C ctrl shift; clipboard "F0 41 10 42 12 40 00 7F 00 41 F7"
    )"},
    {"KeypadDigitsWithoutNumLock", FILL_TYPICAL R"(
        click Button1
        menu KpPageDown key C ctrl shift; clipboard "@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H"
        menu KpEnd+shift key C ctrl shift; clipboard "F0 41 10 42 12 40 00 7F 00 41 F7"
    )"},
};

class QtMenuKeyTest : public testing::TestWithParam<Scenario> {};

TEST_P(QtMenuKeyTest, Runs) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string failures = RunScenario(*driver, GetParam().script);
    EXPECT_TRUE(failures.empty()) << failures;
}

INSTANTIATE_TEST_SUITE_P(Menu, QtMenuKeyTest, testing::ValuesIn(kMenuKeys),
                         [](const testing::TestParamInfo<Scenario>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane::test
