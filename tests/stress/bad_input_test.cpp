// Hostile text pasted or typed into a byte field of the real window: it
// ends as at most two characters with no small letter, GO answers "NG" or
// the right checksum, and no dialog comes up.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/checksum.h"
#include "tests/stress/dialogs.h"
#include "tests/stress/invariants.h"
#include "tests/window/driver.h"

namespace korvane::test {
namespace {

using namespace std::string_literals;

struct BadInput {
    const char* name;
    std::string text;
    std::optional<std::string> field;  // what Edit1 must hold, where the rules leave no choice
    // What GO then shows with 00 00 00 in the other required fields, worked
    // out by hand: the byte that brings Edit1 to a multiple of 128, or NG.
    std::optional<std::string> sum = std::nullopt;
};

std::string Repeat(const std::string& unit, std::size_t bytes) {
    std::string s;
    while (s.size() < bytes) s += unit;
    return s;
}

const BadInput kInputs[] = {
    {"TenKilobytesOfHex", Repeat("41", 10240), "41", "3F"},
    {"TenKilobytesOfSmallLetters", Repeat("7f", 10240), "7F", "01"},
    {"TenKilobytesOfKana", Repeat("あ", 10240), "ああ", "NG"},
    {"Empty", "", "", "NG"},
    {"SmallHex", "0a", "0A", "76"},
    {"FullWidthDigits", "１２３", "１２", "NG"},
    {"FullWidthSmallLetters", "ａｂｃ", "ＡＢ", "NG"},
    {"HalfWidthKana", "ｱｲｳ", "ｱｲ", "NG"},
    {"Utf8Japanese", "日本語", "日本", "NG"},
    {"LatinSmallLetters", "éÿz", "ÉŸ", "NG"},
    {"SharpS", "ß7", std::nullopt},
    {"GreekAndCyrillic", "αж", "ΑЖ", "NG"},
    {"ShiftJisBytes", "\x82\xA0\x82\xA2\x88\x9F", std::nullopt},  // あい亜, not UTF-8
    {"LoneUtf8ContinuationBytes", "\x80\xBF", std::nullopt},
    {"Tabs", "\t\t\t", std::nullopt},
    {"TabBetweenDigits", "4\t1", std::nullopt},
    {"NewlineBetweenDigits", "4\n1", std::nullopt},
    {"CarriageReturnLineFeed", "\r\n41", std::nullopt},
    {"RightToLeftMark", "\u200F41", std::nullopt},
    {"RightToLeftOverride", "\u202E7F", std::nullopt},
    {"ArabicDigits", "\u0664\u0661", std::nullopt},
    {"ZeroWidthSpaceAndBom", "\u200B\uFEFF4", std::nullopt},
    {"CombiningAccent", "e\u0301f", std::nullopt},
    {"TwoEmoji", "\U0001F600\U0001F600", std::nullopt},
    {"DigitThenEmoji", "4\U0001F600", "4", "NG"},  // no half of the surrogate pair stays
    {"TwoDigitsThenEmoji", "41\U0001F600", "41", "3F"},
    {"MathematicalCapital", "\U0001D4007", std::nullopt},
    {"NulBetweenDigits", "4\0"s "1", std::nullopt},
    {"OnlyNuls", "\0\0\0"s, std::nullopt},
};

void PrintTo(const BadInput& in, std::ostream* os) { *os << in.name; }

// Typed input is cut short: a key per character is slow on a real event
// queue, and the length limit shows after a few characters already.
constexpr std::size_t kTypedBytes = 64;

// The first bytes of UTF-8 text, not cutting a character.
std::string Head(const std::string& s, std::size_t bytes) {
    if (s.size() <= bytes) return s;
    while (bytes > 0 && (static_cast<unsigned char>(s[bytes]) & 0xC0) == 0x80) --bytes;
    return s.substr(0, bytes);
}

enum class Way { Paste, Type };

class BadInputTest : public testing::TestWithParam<std::tuple<BadInput, Way>> {
protected:
    // Sends one input with the dialog guard; fails the test on any stray
    // window or broken invariant.
    void Input(const std::function<void()>& action) {
        std::vector<std::string> stray;
        RunGuarded(action, stray);
        ASSERT_TRUE(stray.empty()) << "dialog came up: " << stray.front();
        const std::string broken = CheckWindowState(*d_);
        ASSERT_EQ(broken, "");
    }

    std::unique_ptr<WindowDriver> d_ = MakeDriver();
};

TEST_P(BadInputTest, EndsAsTwoCapitalsAndGoStaysSound) {
    const auto& [in, way] = GetParam();
    TForm1& f = d_->Form();
    ASSERT_TRUE(f.Edit1->Focused());
    Input([&] {
        if (way == Way::Paste) {
            PasteText(*d_, in.text);
        } else {
            d_->TypeText(Head(in.text, kTypedBytes));
        }
    });
    if (in.field) {
        EXPECT_EQ(f.Edit1->Text(), *in.field);
    }
    for (gui::TEdit* e : {f.Edit2, f.Edit3, f.Edit4}) {
        Input([&] { d_->Click(*e); });
        Input([&] { d_->TypeText("00"); });
    }
    Input([&] { d_->Click(*f.Button1); });
    if (in.sum) {
        EXPECT_EQ(f.Edit8->Text(), *in.sum);
    } else {
        // Edit1 as the backend left it: GO agrees with the core on it.
        EXPECT_EQ(f.Edit8->Text(), CalcCheckSum({f.Edit1->Text(), "00", "00", "00", "", "", ""}).Text);
    }
    EXPECT_EQ(f.Button5->Enabled(), f.Edit8->Text() != kNG) << "Copy after GO";
    EXPECT_TRUE(d_->WindowOpen());
}

INSTANTIATE_TEST_SUITE_P(Window, BadInputTest, testing::Combine(testing::ValuesIn(kInputs),
                                                                 testing::Values(Way::Paste, Way::Type)),
                         [](const testing::TestParamInfo<std::tuple<BadInput, Way>>& p) {
                             return std::string(std::get<0>(p.param).name) +
                                    (std::get<1>(p.param) == Way::Paste ? "_Pasted" : "_Typed");
                         });

}  // namespace
}  // namespace korvane::test
