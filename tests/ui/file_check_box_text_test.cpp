// The words of the file check's box, on the fixtures of the file reading.
#include "ui/file_check_box.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/message_check.h"

namespace korvane {
namespace {

std::vector<std::uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(KORVANE_MIDI_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The box's lines joined by LF, for readable expectations.
std::string Lines(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct BoxCase {
    const char* file;
    const char* text;
};

class FileBoxCase : public testing::TestWithParam<BoxCase> {};

TEST_P(FileBoxCase, SaysWhatTheFileHolds) {
    const BoxCase& c = GetParam();
    EXPECT_EQ(Lines(FileCheckText(c.file, ReadMidiFile(Fixture(c.file)), true)), c.text);
}

const BoxCase kBoxCases[] = {
    {"format0.mid",
     "「format0.mid」: システム・エクスクルーシブ・メッセージが 3 個あります (Roland のデータ・セット 3 個)。\n"
     "チェックサムが間違っているもの: 2 個\n"
     "・トラック 1、2:2:010: 40 01 30 リバーブ・マクロ = Hall 2: チェックサム 0C は間違いです。正しくは 0B です。\n"
     "・トラック 1、4:2:005: 40 01 30 リバーブ・マクロ = Hall 2: チェックサム 0C は間違いです。正しくは 0B です。\n"
     "・トラック 1、1:1:000: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。\n"
     "\n"
     "修正したコピーを保存しますか？"},
    {"smpte.mid",
     "「smpte.mid」: システム・エクスクルーシブ・メッセージが 1 個あります (Roland のデータ・セット 1 個)。\n"
     "・トラック 1、ティック 100: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。"},
    {"setup.syx",
     "「setup.syx」: システム・エクスクルーシブ・メッセージが 3 個あります (Roland のデータ・セット 2 個)。\n"
     "チェックサムが間違っているもの: 1 個\n"
     "・2 番目: 40 01 30 リバーブ・マクロ = Hall 2: チェックサム 0C は間違いです。正しくは 0B です。\n"
     "・1 番目: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。\n"
     "・3 番目: GM システム・オン (GM System On)\n"
     "\n"
     "修正したコピーを保存しますか？"},
    {"unended.mid",
     "「unended.mid」: システム・エクスクルーシブ・メッセージが 3 個あります (Roland のデータ・セット 1 個)。\n"
     "・トラック 1、1:1:000: F0 41 10 42 12 40: F7 がありません。\n"
     "・トラック 1、1:1:000: F0 41 10 42 12: F7 がありません。\n"
     "・トラック 1、1:1:000: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。"},
    {"chunk_cut.mid",
     "「chunk_cut.mid」: システム・エクスクルーシブ・メッセージが 2 個あります (Roland のデータ・セット 2 個)。\n"
     "チェックサムが間違っているもの: 1 個\n"
     "・トラック 1、2:2:010: 40 01 30 リバーブ・マクロ = Hall 2: チェックサム 0C は間違いです。正しくは 0B です。\n"
     "・トラック 1、1:1:000: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。\n"
     "\n"
     "ファイルに壊れた所があります (そのトラックはそこまで読みました):\n"
     "・トラック 1、14 バイト目: チャンクがファイルの終わりを越えています。\n"
     "\n"
     "ファイルに壊れた所があるため、修正したコピーは作りません。"},
    {"no_status.mid",
     "「no_status.mid」: システム・エクスクルーシブ・メッセージが 1 個あります (Roland のデータ・セット 1 個)。\n"
     "・トラック 2、1:1:000: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。\n"
     "\n"
     "ファイルに壊れた所があります (そのトラックはそこまで読みました):\n"
     "・トラック 1、23 バイト目: データ・バイト 3C の前にステータスがありません。"},
};

INSTANTIATE_TEST_SUITE_P(Files, FileBoxCase, testing::ValuesIn(kBoxCases));

// Past 30 faulty lines the rest are counted; right ones fill up to 40 lines.
TEST(FileBox, CountsWhatItDoesNotList) {
    std::vector<std::uint8_t> syx;
    const std::vector<std::uint8_t> wrong = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x0C, 0xF7};
    const std::vector<std::uint8_t> right = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
    for (int i = 0; i < 35; ++i) syx.insert(syx.end(), wrong.begin(), wrong.end());
    for (int i = 0; i < 15; ++i) syx.insert(syx.end(), right.begin(), right.end());
    const std::string text = Lines(FileCheckText("x.syx", ReadMidiFile(syx), true));
    EXPECT_NE(text.find("・30 番目: 40 01 30"), std::string::npos);
    EXPECT_EQ(text.find("・31 番目:"), std::string::npos);
    EXPECT_NE(text.find("\nほか 5 個\n・36 番目: 40 00 7F"), std::string::npos);
    EXPECT_NE(text.find("・45 番目: 40 00 7F"), std::string::npos);
    EXPECT_EQ(text.find("・46 番目:"), std::string::npos);
    EXPECT_NE(text.find("\nほかに正しいもの 5 個"), std::string::npos);
}

TEST(FileBox, TextFileIsReadAsTheClipboardIs) {
    const std::vector<std::uint8_t> bytes = Fixture("setup.txt");
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(Lines(TextFileCheckText("setup.txt", CheckExclusiveText(text).Reading, true)),
              "「setup.txt」: システム・エクスクルーシブ・メッセージが 2 個あります (Roland のデータ・セット 2 個)。\n"
              "チェックサムが間違っているもの: 1 個\n"
              "・1 行目: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。\n"
              "・2 行目: 40 01 30 リバーブ・マクロ = Hall 2: チェックサム 0C は間違いです。正しくは 0B です。\n"
              "\n"
              "修正したコピーを保存しますか？");
}

// A missing checksum and one written twice are faults the box lists first,
// in file order, and neither is mended: only the wrong checksum's byte is.
TEST(FileBox, MissingAndSecondChecksumsAreListedNotMended) {
    const std::vector<std::uint8_t> syx = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0xF7,
                                           0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0x41, 0xF7,
                                           0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x00, 0xF7};
    const MidiFileReading r = ReadMidiFile(syx);
    EXPECT_EQ(Lines(FileCheckText("a.syx", r, true)),
              "「a.syx」: システム・エクスクルーシブ・メッセージが 3 個あります (Roland のデータ・セット 3 個)。\n"
              "チェックサムが間違っているもの: 1 個\n"
              "・1 番目: 40 00 7F モード・セット = GS Reset: チェックサムがありません (41)。\n"
              "・2 番目: 40 00 7F モード・セット = GS Reset: チェックサム 41 は正しいです。 [チェックサムが 2 つ]\n"
              "・3 番目: 40 01 30 リバーブ・マクロ = Hall 2: チェックサム 00 は間違いです。正しくは 0B です。\n"
              "\n"
              "修正したコピーを保存しますか？");
    ASSERT_EQ(r.Mends.size(), 1u);
    std::vector<std::uint8_t> mended = syx;
    MendMidiFile(mended, r);
    std::vector<std::uint8_t> expected = syx;
    expected[31] = 0x0B;
    EXPECT_EQ(mended, expected);
}

TEST(FileBox, NamesTheFirstBytesOfAnotherFile) {
    EXPECT_EQ(Lines(NotMidiText("a.png", Fixture("not_midi.bin"))),
              "「a.png」は MIDI ファイルではありません。\n"
              "MThd、RIFF RMID、F0 のどれでも始まらず、テキストでもありません (先頭のバイト: 89 50 4E 47 0D 0A 1A 0A …)。");
}

}  // namespace
}  // namespace korvane
