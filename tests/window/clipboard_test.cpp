// The clipboard read and written through the form library on the real
// backend, against what the driver put there or reads back.
#include <gtest/gtest.h>

#include <string>

#include "gui/clipboard.h"
#include "tests/window/driver.h"
#include "tests/window/scenarios.h"

namespace korvane::test {
namespace {

struct ReadCase {
    const char* name;
    std::string clipboard;
    std::size_t limit;
    std::string read;  // limit + 1 bytes of a text that is too long
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ClipboardReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ClipboardReadTest, TakesUpToTheFirstNulAndNoMoreThanOneByteOverTheLimit) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    driver->SetClipboardText(GetParam().clipboard);
    const gui::TClipboardText read = gui::ReadClipboard(GetParam().limit);
    ASSERT_EQ(read.State, gui::TClipboardState::Text);
    EXPECT_EQ(read.Text, GetParam().read);
    EXPECT_FALSE(read.Inexact);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardReadTest,
    testing::Values(ReadCase{"ShortTextWhole", "F0 41", 10, "F0 41"},
                    ReadCase{"JustTheLimit", std::string(10, 'a'), 10, std::string(10, 'a')},
                    ReadCase{"OneOver", std::string(11, 'a'), 10, std::string(11, 'a')},
                    ReadCase{"FarOver", std::string(100000, 'a'), 10, std::string(11, 'a')},
                    // Three bytes a letter: the limit counts bytes, not letters.
                    ReadCase{"LimitInBytes", "アイウエ", 10, std::string("アイウエ").substr(0, 11)},
                    // Within the limit by its whole length (one past it is too long, NULs and all).
                    ReadCase{"StopsAtNul", std::string("F0 41\0 garbage", 14), 20, "F0 41"},
                    ReadCase{"NulPastTheLimit", std::string("0123456789ABC\0", 14), 10, "0123456789A"}),
    [](const testing::TestParamInfo<ReadCase>& p) { return p.param.name; });

TEST(ClipboardWrite, WrittenTextIsReadBack) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    ASSERT_TRUE(gui::SetClipboardText("F0 41 10 42 12 40 00 7F 00 41 F7 データ"));
    EXPECT_EQ(driver->ClipboardText(), "F0 41 10 42 12 40 00 7F 00 41 F7 データ");
}

// The check reads the clipboard up to its first NUL, as the clipboard's
// text ends there on Windows: a message before it fills the fields.
TEST(MessageCheck, ClipboardTextEndsAtNul) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string script = std::string("setclip \"F0 41 10 42 12 40 00 7F 00 41 F7") + '\0' +
                               " 12 34\"; nobox key V ctrl shift; text Edit1 \"40\"; text Edit8 \"41\"";
    const std::string failures = RunScenario(*driver, script);
    EXPECT_TRUE(failures.empty()) << failures;
}

}  // namespace
}  // namespace korvane::test
