// A box's text laid out in lines: where the lines break, over every box text
// of the message check's cases at several widths, and a few lines as they
// must come out. Widths in columns: a full-width character counts two.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_check.h"
#include "gui/native.h"
#include "tests/core/message_check_cases.h"
#include "ui/message_check_box.h"

namespace gui::native {
namespace {

std::u32string Wide(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3F);
        out += c;
        i += n;
    }
    return out;
}

int Columns(const std::string& s) {
    int n = 0;
    for (char32_t c : Wide(s)) n += c >= 0x1100 ? 2 : 1;
    return n;
}

std::vector<std::string> Split(const std::string& s, const std::string& at) {
    std::vector<std::string> out;
    for (std::size_t start = 0;;) {
        const std::size_t end = s.find(at, start);
        out.push_back(s.substr(start, end - start));
        if (end == std::string::npos) return out;
        start = end + at.size();
    }
}

bool Katakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }
bool Kanji(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
bool Hiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }

// What is wrong where a line of the text was broken into a and b, there
// at a space or not.
std::string BadBreak(const std::u32string& a, const std::u32string& b, bool space) {
    if (a.empty() || b.empty()) return "an empty line";
    const char32_t last = a.back(), first = b.front();
    if (Katakana(last) && Katakana(first)) return "inside a katakana word";
    if (std::u32string_view(U"、。」)）]？:").find(first) != std::u32string_view::npos) return "before a closing mark";
    if (last >= '0' && last <= '9' && Kanji(first)) return "between a number and its counter";
    if (Hiragana(last) && Hiragana(first)) return "inside a word's kana";
    const bool lone = a.size() >= 2 && Kanji(a[a.size() - 2]) && Hiragana(last);
    if (lone && std::u32string_view(U"はがをにでともへの").find(last) == std::u32string_view::npos && Kanji(first)) {
        return "inside a compound verb";
    }
    if (!space && ((last | 0x20) >= 'a' && (last | 0x20) <= 'z') && ((first | 0x20) >= 'a' && (first | 0x20) <= 'z')) {
        return "inside a word of letters";
    }
    return "";
}

TEST(BoxLinesTest, EveryBoxTextBreaksOnlyWhereJapaneseAllows) {
    int broken = 0;
    for (const korvane::MessageTextCase& c : korvane::MessageTextCases()) {
        const std::string text = korvane::MessageCheckText(korvane::CheckExclusiveText(c.text));
        for (int width : {36, 48, 64}) {
            const std::vector<std::string> original = Split(text, "\r\n");
            const std::vector<std::string> shown = Split(BoxLines(text, width, Columns, "\n"), "\n");
            std::size_t at = 0;
            for (const std::string& line : original) {
                const bool bullet = line.rfind("・", 0) == 0;
                std::u32string joined = Wide(shown[at++]);
                while (Wide(line).size() > joined.size()) {
                    ASSERT_LT(at, shown.size()) << line;
                    std::u32string next = Wide(shown[at++]);
                    if (bullet) {
                        ASSERT_EQ(next.substr(0, 1), U"\u3000") << "a list line continues under its text: " << line;
                        next.erase(0, 1);
                    }
                    const bool space = joined.size() + 1 <= Wide(line).size() && Wide(line)[joined.size()] == ' ';
                    EXPECT_EQ(BadBreak(joined, next, space), "") << c.name << " at " << width << ": " << line;
                    joined += (space ? U" " : U"") + next;
                    ++broken;
                }
                EXPECT_EQ(joined, Wide(line)) << "the laid-out line holds the line's text, " << c.name;
            }
            EXPECT_EQ(at, shown.size());
            for (const std::string& line : shown) {
                if (Columns(line) > width) {
                    EXPECT_EQ(line.find(' '), std::string::npos) << line;
                }
            }
        }
    }
    EXPECT_GT(broken, 100);  // the widths break many lines
}

TEST(BoxLinesTest, LaysLinesOutAtPhrases) {
    const std::string text =
        "システム・エクスクルーシブ・メッセージが 3 個あります (Roland のデータ・セット 1 個)。\r\n"
        "・1 番目: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。\r\n"
        "確認のあとでクリップボードの内容が変わったため、何も書き込みませんでした。";
    EXPECT_EQ(BoxLines(text, 40, Columns, "\n"),
              "システム・エクスクルーシブ・メッセージが\n"
              "3 個あります (Roland のデータ・セット\n"
              "1 個)。\n"
              "・1 番目: 40 00 7F モード・セット = GS\n"
              "\u3000Reset: チェックサム 41 は正しいです。\n"
              "確認のあとでクリップボードの内容が\n"
              "変わったため、何も書き込みませんでした。");
}

}  // namespace
}  // namespace gui::native
