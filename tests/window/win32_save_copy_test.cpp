// Yes to the file check's question on Win32: the system's save dialog
// (GetSaveFileNameW) at <name>-mended<ext> in the file's folder, accepted
// with its Save button; the copy differs from the file only in its checksums.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/window/driver.h"

namespace korvane::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a box's text, its lines laid out as the box breaks them, ends so.
bool EndsWith(std::string s, const std::string& end) {
    std::erase_if(s, [](char c) { return c == '\r' || c == '\n'; });
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST(Win32SaveCopy, AcceptedDialogSavesTheMendedCopy) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const fs::path fixtures(KORVANE_MIDI_FIXTURES);
    const fs::path folder = fixtures / "dialog-win32";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(fixtures / "format0.mid", folder / "song.mid");
    const std::string song = (folder / "song.mid").string();
    // Yes (Return); the dialog and the box after it are closed with OK,
    // which in the dialog is its Save button, at the name it suggests.
    const ModalBox box = driver->AnswerModalOpenedBy([&] { driver->DropFiles(*driver->Form().Button1, {song}); },
                                                     {false, {{Key::Return, {}}}});
    ASSERT_TRUE(box.found);
    ASSERT_EQ(box.later.size(), 2u);
    std::string saved = box.later[1].text;
    std::erase_if(saved, [](char c) { return c == '\r' || c == '\n'; });  // as laid out in the box
    EXPECT_TRUE(EndsWith(saved, "song-mended.mid」に保存しました。")) << box.later[1].text;
    EXPECT_EQ(Bytes(folder / "song-mended.mid"), Bytes(fixtures / "format0.mid.right"));
    EXPECT_EQ(Bytes(folder / "song.mid"), Bytes(fixtures / "format0.mid"));
}

}  // namespace
}  // namespace korvane::test
