// The file check on the real backend: a file a file manager copied, then
// Ctrl+Shift+V; a file dropped on the window, on a field too; what the box
// shows is what the box's text function gives (tests/ui checks the words).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/midi_file.h"
#include "gui/forms.h"
#include "tests/window/driver.h"
#include "tests/window/scenarios.h"
#include "ui/file_check_box.h"
#include "ui/message_check_box.h"

namespace korvane::test {
namespace {

constexpr Mods kCtrlShift{true, true, false};
const BoxAnswer kNo{false, {{Key::N, {}}}};

std::string Fixture(const std::string& name) { return std::string(KORVANE_MIDI_FIXTURES) + "/" + name; }

std::vector<std::uint8_t> Bytes(const std::string& name) {
    std::ifstream in(Fixture(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A box's text with its line breaks as "\n" (the Win32 driver may keep CR LF).
std::string Seen(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != '\r') out += c;
    }
    return out;
}

std::string FileBox(const std::string& name) { return Seen(FileCheckText(name, ReadMidiFile(Bytes(name)), true)); }

void ExpectFieldsEmpty(TForm1& form) {
    for (gui::TEdit* edit : form.ByteEdits()) EXPECT_EQ(edit->Text(), "") << edit->Name();
    EXPECT_EQ(form.Edit8->Text(), "");
}

// The file, not the path the file manager offers beside it as text.
TEST(FileCheck, CopiedFileIsCheckedOnCtrlShiftV) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    driver->SetClipboardFiles({Fixture("format0.mid")});
    const ModalBox box = driver->AnswerModalOpenedBy([&] { driver->PressKey(Key::V, kCtrlShift); }, kNo);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.caption, kFileCheckCaption);
    EXPECT_TRUE(LaidOutFrom(box.text, FileBox("format0.mid"))) << box.text;
    EXPECT_EQ(box.buttons.size(), 2u);
    EXPECT_TRUE(box.later.empty());
    ExpectFieldsEmpty(driver->Form());
}

// A drop on a field is the window's: the field types nothing.
TEST(FileCheck, FileDroppedOnAFieldTypesNothing) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    const ModalBox box = driver->AnswerModalOpenedBy([&] { driver->DropFiles(*form.Edit2, {Fixture("setup.syx")}); }, kNo);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.caption, kFileCheckCaption);
    EXPECT_TRUE(LaidOutFrom(box.text, FileBox("setup.syx"))) << box.text;
    ExpectFieldsEmpty(form);
}

TEST(FileCheck, FileWithoutWrongChecksumsIsOnlyTold) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    const ModalBox box = driver->CloseModalOpenedBy([&] { driver->DropFiles(*form.Button1, {Fixture("format1.mid")}); });
    ASSERT_TRUE(box.found);
    EXPECT_TRUE(LaidOutFrom(box.text, FileBox("format1.mid"))) << box.text;
    EXPECT_EQ(box.buttons.size(), 1u);
}

TEST(FileCheck, SeveralFilesAreRefused) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    const ModalBox box = driver->CloseModalOpenedBy(
        [&] { driver->DropFiles(*form.Button1, {Fixture("format0.mid"), Fixture("setup.syx")}); });
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.caption, kFileCheckCaption);
    EXPECT_TRUE(LaidOutFrom(box.text, Seen(FileRefusalText({}, FileRefusal::Several)))) << box.text;
}

TEST(FileCheck, FolderIsRefused) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    const std::string folder = KORVANE_MIDI_FIXTURES;
    const ModalBox box = driver->CloseModalOpenedBy([&] { driver->DropFiles(*form.Edit1, {folder}); });
    ASSERT_TRUE(box.found);
    EXPECT_TRUE(LaidOutFrom(box.text, Seen(FileRefusalText(gui::FileBaseName(folder), FileRefusal::Directory)))) << box.text;
    ExpectFieldsEmpty(form);
}

// While a box or a menu is open, a drop on the window is refused: no
// check starts, and no field takes the drop.
TEST(FileCheck, DropRefusedWhileABoxIsOpen) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    const DropWhileOpen seen = driver->DropFilesWhileOpen(
        [] { gui::Application->MessageBox("開いている箱", "確認", gui::mbOK | gui::mbTaskModal); }, *form.Edit1,
        {Fixture("format0.mid")});
    EXPECT_TRUE(seen.dropped) << "no box came up to drop on";
    EXPECT_EQ(seen.boxesOpened, 0) << "the drop started a check while a box was open";
    ExpectFieldsEmpty(form);
}

TEST(FileCheck, DropRefusedWhileTheMenuIsOpen) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    // Ctrl+Shift+C: the copy-as menu.
    const DropWhileOpen seen = driver->DropFilesWhileOpen([&] { driver->PressKey(Key::C, {true, true, false}); },
                                                          *form.Edit1, {Fixture("format0.mid")});
    EXPECT_TRUE(seen.dropped) << "no menu came up to drop on";
    EXPECT_EQ(seen.boxesOpened, 0) << "the drop started a check while the menu was open";
    ExpectFieldsEmpty(form);
}

// Dropped text is checked as the clipboard's: the check fills the fields,
// the field under the drop takes none of the text itself.
TEST(FileCheck, DroppedTextIsCheckedNotTyped) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    const std::string text = "F0 41 10 42 12 40 00 7F 00 7F F7";
    bool dropped = true;
    const ModalBox box = driver->CloseModalOpenedBy([&] { dropped = driver->DropText(*form.Edit2, text); });
    if (!dropped) GTEST_SKIP() << "this backend takes no dropped text";
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.caption, kMessageCheckCaption);
    EXPECT_EQ(box.buttons.size(), 1u);  // nothing to write a mend back to
    EXPECT_EQ(form.Edit1->Text(), "40");
    EXPECT_EQ(form.Edit2->Text(), "00");
    EXPECT_EQ(form.Edit8->Text(), "41");
}

}  // namespace
}  // namespace korvane::test
