// ui/text_style.md over what is written rather than made: every Japanese
// string literal in ui/ (comments left out) and every Japanese cell of the
// maps' TSV files in core/, each read as a piece of a text. Then the
// checker itself: a text that breaks each rule is caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/text_style.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The texts of the control table and the version box, kept as they were
// always written.
const std::string kKeptAsWritten[] = {
    "第1バイト(MSB)", "第2バイト(LSB)", "第3バイト", "第4バイト", "GSエクスクルーシブをクリップボードにコピー",
    "ＭＳ Ｐゴシック", "Korvane 計算プログラム\\r\\n", "E-Mail : @KORVANE_CONTACT_C@",
};

bool HasNonAscii(const std::string& s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The string literals of C++ source, as written (escapes kept, but a
// written CR LF counts as a line break), comments skipped.
std::vector<std::string> Literals(const std::string& src) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i);
            if (i == std::string::npos) break;
        } else if (src[i] == '\'') {
            while (++i < src.size() && src[i] != '\'') i += src[i] == '\\';
        } else if (src[i] == '"') {
            std::string literal;
            while (++i < src.size() && src[i] != '"') {
                if (src[i] == '\\') literal += src[i++];
                literal += src[i];
            }
            out.push_back(literal);
        }
    }
    return out;
}

std::string WithBreaks(std::string s) {
    for (std::size_t at = s.find("\\r\\n"); at != std::string::npos; at = s.find("\\r\\n", at)) s.replace(at, 4, "\r\n");
    return s;
}

void ExpectNoFaults(const std::string& where, const std::string& piece, std::vector<std::string>& faults) {
    for (const std::string& kept : kKeptAsWritten) {
        if (piece == kept) return;
    }
    for (const std::string& fault : style::Faults(WithBreaks(piece), false)) faults.push_back(where + ": " + fault);
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    return all;
}

TEST(TextStyleLiteralsTest, EveryJapaneseLiteralOfUiFollowsTheStyle) {
    std::vector<std::string> faults;
    int read = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(KORVANE_SOURCE_DIR) / "ui")) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".md") || name.ends_with(".cmake") || name.ends_with(".txt")) continue;
        for (const std::string& literal : Literals(Read(entry.path()))) {
            if (!HasNonAscii(literal)) continue;
            ++read;
            ExpectNoFaults(name, literal, faults);
        }
    }
    EXPECT_GT(read, 100);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
}

// Every cell of a column whose header ends in "_ja", in every TSV of core/.
TEST(TextStyleLiteralsTest, EveryJapaneseNameOfTheMapsFollowsTheStyle) {
    std::vector<std::string> faults;
    int read = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KORVANE_SOURCE_DIR) / "core")) {
        if (entry.path().extension() != ".tsv") continue;
        std::istringstream lines(Read(entry.path()));
        std::vector<std::size_t> columns;
        std::string line;
        for (bool header = true; std::getline(lines, line); header = false) {
            std::vector<std::string> cells;
            std::istringstream row(line);
            for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
            for (std::size_t i = 0; header && i < cells.size(); ++i) {
                if (cells[i].ends_with("_ja")) columns.push_back(i);
            }
            for (std::size_t i : header ? std::vector<std::size_t>{} : columns) {
                if (i >= cells.size() || cells[i].empty()) continue;
                ++read;
                ExpectNoFaults(entry.path().filename().string(), cells[i], faults);
            }
        }
    }
    EXPECT_GT(read, 100);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
}

struct BrokenCase {
    const char* name;
    const char* text;
    const char* fault;  // a part of what the checker says
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class TextStyleCheckerTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(TextStyleCheckerTest, CatchesTheBrokenRule) {
    const std::vector<std::string> faults = style::Faults(GetParam().text);
    ASSERT_FALSE(faults.empty()) << GetParam().text;
    EXPECT_NE(Joined(faults).find(GetParam().fault), std::string::npos) << Joined(faults);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TextStyleCheckerTest,
    testing::Values(BrokenCase{"FullWidthDigit", "Ｆ７ がありません。", "full-width letter"},
                    BrokenCase{"FullWidthBracket", "モード（マップ1）", "full-width （"},
                    BrokenCase{"HalfWidthQuestion", "入れますか?", "half-width question mark"},
                    BrokenCase{"JapaneseThenDigit", "メッセージが3 個", "no space between Japanese"},
                    BrokenCase{"DigitThenJapanese", "3個あります。", "no space between a half-width"},
                    BrokenCase{"BracketAfterJapanese", "ありません(11)。", "no space between Japanese"},
                    BrokenCase{"JapaneseAfterBracket", "(GS)でも", "no space between a half-width"},
                    BrokenCase{"SpaceBetweenJapanese", "チェンジ アドレス", "between Japanese characters"},
                    BrokenCase{"SpaceBeforeStop", "正しいです 。", "beside a Japanese mark"},
                    BrokenCase{"SpaceInsideBrackets", "ありません ( 11)。", "inside brackets"},
                    BrokenCase{"TwoSpaces", "F7  がありません。", "two spaces"},
                    BrokenCase{"TrailingSpace", "F7 がありません。 ", "line's start or end"},
                    BrokenCase{"SolidCompound", "Roland のデータセット", "データ・セット"},
                    BrokenCase{"DotBeforeDigit", "ドラム・マップ・1", "middle dot before a number"},
                    BrokenCase{"LongVowelDropped", "パラメータ: リバーブ", "long vowel"},
                    BrokenCase{"AsciiStop", "正しいです.", "half-width stop"},
                    BrokenCase{"WaveDash", "00〜7F", "U+301C"}),
    [](const testing::TestParamInfo<BrokenCase>& p) { return std::string(p.param.name); });

TEST(TextStyleCheckerTest, PassesTheStyleNotesOwnExamples) {
    for (const char* text : {"デバイスIDが 10 ではありません (11)。", "モデルIDが 42 (GS) でも 45 (表示) でもありません (16)。",
                             "XG パラメーター・チェンジ、アドレス 00 00 7E、データ 00", "・1 番目: GM システム・オン (GM System On)",
                             "修正したテキストをクリップボードに入れますか？", "値: 00～7F", "C・C++・JavaScript・Python の配列 (0x..)",
                             "はい(&Y)", "テンプレートです: ?? の所には、プログラムがバイトを入れます。"}) {
        EXPECT_EQ(Joined(style::Faults(text)), "") << text;
    }
}

}  // namespace
}  // namespace korvane
