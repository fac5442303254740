// The mended copy as the platform writes it: byte for byte what it was
// given, never over the original, nothing left behind when it fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gui/files.h"

namespace korvane::test {
namespace {

// A folder for each test: tests run side by side.
std::string Folder() {
    return std::string(KORVANE_MIDI_FIXTURES) + "/save-" + testing::UnitTest::GetInstance()->current_test_info()->name();
}

std::vector<std::uint8_t> ReadBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Hidden files in the folder: a temporary file of the copy would be one.
int HiddenFiles() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        if (entry.path().filename().string().front() == '.') ++n;
    }
    return n;
}

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(Folder());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const std::vector<std::uint8_t> kOriginal = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0xF0, 0x0C, 0xF7};
const std::vector<std::uint8_t> kMended = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0xF0, 0x0B, 0xF7};

TEST(FileSave, CopyHoldsExactlyTheBytes) {
    const std::string original = Folder() + "/song.mid";
    Write(original, kOriginal);
    const std::string copy = gui::MendedCopyPath(original);
    std::remove(copy.c_str());
    const gui::TSaveResult saved = gui::SaveFileCopy(copy, original, kMended);
    EXPECT_EQ(saved.State, gui::TSaveState::Saved) << saved.Reason;
    EXPECT_EQ(ReadBack(copy), kMended);
    EXPECT_EQ(ReadBack(original), kOriginal);
    // Saved again over the copy: the dialog asked, the user said yes.
    EXPECT_EQ(gui::SaveFileCopy(copy, original, kOriginal).State, gui::TSaveState::Saved);
    EXPECT_EQ(ReadBack(copy), kOriginal);
    EXPECT_EQ(HiddenFiles(), 0);
}

TEST(FileSave, OriginalIsNeverWritten) {
    const std::string original = Folder() + "/own.mid";
    Write(original, kOriginal);
    EXPECT_EQ(gui::SaveFileCopy(original, original, kMended).State, gui::TSaveState::Original);
    // The same file by another name.
    EXPECT_EQ(gui::SaveFileCopy(Folder() + "/./own.mid", original, kMended).State, gui::TSaveState::Original);
    EXPECT_EQ(ReadBack(original), kOriginal);
}

TEST(FileSave, RefusedFolderSavesNothing) {
    const std::string original = Folder() + "/song.mid";
    Write(original, kOriginal);
    const std::string inFile = original + "/copy.mid";  // a folder that is a file
    const gui::TSaveResult saved = gui::SaveFileCopy(inFile, original, kMended);
    EXPECT_EQ(saved.State, gui::TSaveState::Failed);
    EXPECT_FALSE(saved.Reason.empty());
    EXPECT_EQ(ReadBack(original), kOriginal);
}

// The temporary file is written, then cannot take the name (a folder
// stands there): it is removed, and nothing is saved.
TEST(FileSave, FailedRenameLeavesNothingBehind) {
    const std::string original = Folder() + "/song.mid";
    Write(original, kOriginal);
    const std::string folder = Folder() + "/taken.mid";
    std::filesystem::create_directories(folder);
    const gui::TSaveResult saved = gui::SaveFileCopy(folder, original, kMended);
    EXPECT_EQ(saved.State, gui::TSaveState::Failed);
    EXPECT_FALSE(saved.Reason.empty());
    EXPECT_EQ(HiddenFiles(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(FileSave, MendedCopyIsNamedBesideTheFile) {
    EXPECT_EQ(gui::MendedCopyPath("/m/a b/曲.mid"), "/m/a b/曲-mended.mid");
    EXPECT_EQ(gui::MendedCopyPath("C:\\m\\setup.SYX"), "C:\\m\\setup-mended.SYX");
    EXPECT_EQ(gui::MendedCopyPath("/m/v1.0/noext"), "/m/v1.0/noext-mended");
    EXPECT_EQ(gui::MendedCopyPath("/m/.hidden"), "/m/.hidden-mended");
}

TEST(FileRead, FolderAndMissingFileAreNotRead) {
    std::filesystem::create_directories(Folder());
    EXPECT_EQ(gui::ReadUserFile(Folder(), 1 << 20).State, gui::TFileState::Directory);
    const gui::TFileBytes missing = gui::ReadUserFile(Folder() + "/none.mid", 1 << 20);
    EXPECT_EQ(missing.State, gui::TFileState::Unreadable);
    EXPECT_FALSE(missing.Reason.empty());
    const std::string big = Folder() + "/big.mid";
    Write(big, kOriginal);
    EXPECT_EQ(gui::ReadUserFile(big, kOriginal.size() - 1).State, gui::TFileState::TooBig);
    EXPECT_EQ(gui::ReadUserFile(big, kOriginal.size()).Bytes, kOriginal);
}

}  // namespace
}  // namespace korvane::test
