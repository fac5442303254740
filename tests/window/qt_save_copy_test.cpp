// Yes to the file check's question on Qt: the save dialog at
// <name>-mended<ext> in the file's folder; the copy saved differs from the
// file only in its checksums; Cancel saves nothing; the original's own
// name is refused with a box, and the dialog comes back.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/window/driver.h"
#include "tests/window/scenarios.h"
#include "gui/forms.h"
#include "ui/file_check_box.h"

namespace korvane::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of the test's own with a copy of the fixture as song.mid.
std::string SongIn(const std::string& test) {
    const fs::path folder = fs::path(KORVANE_MIDI_FIXTURES) / ("dialog-" + test);
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(fs::path(KORVANE_MIDI_FIXTURES) / "format0.mid", folder / "song.mid");
    return (folder / "song.mid").string();
}

// What the user does in each dialog that comes up, in turn: boxes are
// answered with Return (Yes, the default), Y or N; the save dialog by
// onDialog. The texts of the boxes are kept.
struct Session {
    std::vector<std::string> boxes;
    std::vector<std::string> suggested;
    std::function<void(QFileDialog&)> onDialog;
    std::function<int(const std::string&)> boxKey = [](const std::string&) { return Qt::Key_Return; };

    void Run(WindowDriver& driver, const std::string& path) {
        QTimer poll;
        std::vector<QPointer<QWidget>> seen;  // the dialogs handled, while they live
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || std::count(seen.begin(), seen.end(), modal) > 0) return;
            seen.emplace_back(modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes.push_back(box->text().toStdString());
                QTest::keyClick(box, static_cast<Qt::Key>(boxKey(boxes.back())));
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                suggested.push_back(dialog->selectedFiles().value(0).toStdString());
                // Later: accepting may ask in a box of its own, which this
                // timer must be free to answer.
                QPointer<QFileDialog> d(dialog);
                QTimer::singleShot(0, dialog, [this, d] {
                    if (d) onDialog(*d);
                });
            }
        });
        poll.start(50);
        driver.DropFiles(*driver.Form().Button1, {path});
        poll.stop();
    }
};

TEST(QtSaveCopy, AcceptedDialogSavesTheMendedCopy) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string song = SongIn("accepted");
    const std::string copy = fs::path(song).replace_filename("song-mended.mid").string();
    Session s;
    s.onDialog = [](QFileDialog& d) { static_cast<QDialog&>(d).accept(); };
    s.Run(*driver, song);
    ASSERT_EQ(s.suggested.size(), 1u);
    EXPECT_EQ(s.suggested[0], copy);
    ASSERT_EQ(s.boxes.size(), 2u);
    EXPECT_TRUE(LaidOutFrom(s.boxes[1], CopySavedText(copy))) << s.boxes[1];
    EXPECT_EQ(Bytes(copy), Bytes(std::string(KORVANE_MIDI_FIXTURES) + "/format0.mid.right"));
    EXPECT_EQ(Bytes(song), Bytes(std::string(KORVANE_MIDI_FIXTURES) + "/format0.mid"));
}

TEST(QtSaveCopy, CancelledDialogSavesNothingAndSaysNothing) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string song = SongIn("cancelled");
    Session s;
    s.onDialog = [](QFileDialog& d) { d.reject(); };
    s.Run(*driver, song);
    EXPECT_EQ(s.suggested.size(), 1u);
    EXPECT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(song).parent_path()), fs::directory_iterator()), 1);
}

// The dialog asks before it replaces song.mid (Yes, with Y); the original
// is refused all the same, and the dialog comes back (then cancelled).
TEST(QtSaveCopy, OriginalsOwnNameIsRefused) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string song = SongIn("original");
    const std::vector<std::uint8_t> before = Bytes(song);
    Session s;
    s.onDialog = [&](QFileDialog& d) {
        if (s.suggested.size() > 1) return d.reject();
        // The name typed into the dialog's name field, as a user does.
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return d.reject();
        name->setText(QString::fromStdString(fs::path(song).filename().string()));
        static_cast<QDialog&>(d).accept();
    };
    s.boxKey = [](const std::string& text) { return text.find("?") != std::string::npos ? Qt::Key_Y : Qt::Key_Return; };
    s.Run(*driver, song);
    EXPECT_EQ(s.suggested.size(), 2u);
    ASSERT_FALSE(s.boxes.empty());
    EXPECT_TRUE(LaidOutFrom(s.boxes.back(), OriginalChosenText())) << s.boxes.back();
    EXPECT_EQ(Bytes(song), before);
}

// A folder no one may write, root included (sysfs makes no files): the
// box says nothing was saved and why; nothing is left there or beside the
// song, and the dialog does not come back.
TEST(QtSaveCopy, UnwritableFolderSavesNothing) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string song = SongIn("unwritable");
    const fs::path folder = "/sys";
    ASSERT_TRUE(fs::is_directory(folder));
    Session s;
    s.onDialog = [&](QFileDialog& d) {
        if (s.suggested.size() > 1) return d.reject();
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return d.reject();
        name->setText(QString::fromStdString((folder / "song-mended.mid").string()));
        static_cast<QDialog&>(d).accept();
    };
    s.Run(*driver, song);
    EXPECT_EQ(s.suggested.size(), 1u);
    ASSERT_EQ(s.boxes.size(), 2u);
    // The system's reason, its last line (a short one, not wrapped).
    const std::string reason = s.boxes[1].substr(s.boxes[1].find_last_of('\n') + 1);
    EXPECT_FALSE(reason.empty()) << s.boxes[1];
    EXPECT_TRUE(LaidOutFrom(s.boxes[1], CopyNotSavedText(reason))) << s.boxes[1];
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find("song-mended"), std::string::npos) << entry.path();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(song).parent_path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace korvane::test

namespace korvane::test {
namespace {

// While a box is open, a drop on the window is refused: the drag is not
// accepted and no second check starts.
TEST(QtDrop, RefusedWhileABoxIsOpen) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string song = SongIn("refused");
    int boxes = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (++boxes == 1) driver->DropFiles(*driver->Form().Edit1, {song});
        // A check the drop started would have its box open now, over this one.
        if (QApplication::activeModalWidget() == box) QTest::keyClick(box, Qt::Key_Return);
    });
    // A box the drop opened inside the first one's handling is seen, and
    // closed, by a timer of its own.
    QPointer<QWidget> first;
    bool second = false;
    QTimer rescue;
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (!first) first = box;
        if (box == first) return;
        second = true;
        box->done(0);  // neither Yes nor OK
    });
    rescue.start(20);
    poll.start(50);
    gui::Application->MessageBox("開いている箱", "確認", gui::mbOK | gui::mbTaskModal);
    poll.stop();
    rescue.stop();
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(second) << "the drop started a check while a box was open";
    EXPECT_EQ(driver->Form().Edit1->Text(), "");
}

}  // namespace
}  // namespace korvane::test
