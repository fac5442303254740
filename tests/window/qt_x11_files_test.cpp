// A file manager's copy on the real X11 clipboard, owned by another
// program (xclip): the list of files is asked for by its own target, and
// only a list of local files counts. Needs an X display and xclip.
#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/files.h"
#include "tests/window/driver.h"

namespace korvane::test {
namespace {

// xclip owns the clipboard with data under target until another program
// takes it: the child it leaves behind takes it a moment later, asked
// until it answers with the data.
bool Own(QProcess& xclip, const char* target, const std::string& data) {
    const QStringList selection = {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                   QString::fromLatin1(target)};
    xclip.start(QStringLiteral("xclip"), QStringList{QStringLiteral("-i")} + selection);
    if (!xclip.waitForStarted(5000)) return false;
    xclip.write(data.data(), static_cast<qint64>(data.size()));
    xclip.closeWriteChannel();
    if (!xclip.waitForFinished(5000)) return false;
    for (int tries = 0; tries < 20; ++tries) {
        QProcess reader;
        reader.start(QStringLiteral("timeout"),
                     QStringList{QStringLiteral("1"), QStringLiteral("xclip"), QStringLiteral("-o")} + selection);
        if (reader.waitForFinished(3000) && reader.readAllStandardOutput().toStdString() == data) return true;
    }
    return false;
}

struct ListCase {
    const char* name;
    const char* target;
    std::string data;
    std::vector<std::string> files;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class QtX11FilesTest : public testing::TestWithParam<ListCase> {};

TEST_P(QtX11FilesTest, ReadsTheListOfAnotherProgram) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X11 display";
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    QProcess xclip;
    ASSERT_TRUE(Own(xclip, GetParam().target, GetParam().data));
    const gui::TClipboardFiles files = gui::ReadClipboardFiles();
    EXPECT_EQ(files.Paths, GetParam().files);
    EXPECT_EQ(files.State, GetParam().files.empty() ? gui::TClipboardState::NoText : gui::TClipboardState::Text);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, QtX11FilesTest,
    testing::Values(
        ListCase{"UriList", "text/uri-list", "file:///home/u/GS%20setup/%E6%9B%B2.mid\r\n", {"/home/u/GS setup/曲.mid"}},
        ListCase{"Localhost", "text/uri-list", "# a comment\r\nfile://localhost/m/a.syx\r\n", {"/m/a.syx"}},
        ListCase{"BytesThatAreNoUtf8", "text/uri-list", "file:///m/%FF%FE.mid\n", {"/m/\xFF\xFE.mid"}},
        ListCase{"GnomeCopiedFiles", "x-special/gnome-copied-files", "copy\nfile:///m/a.mid\nfile:///m/b.mid",
                 {"/m/a.mid", "/m/b.mid"}},
        ListCase{"RemoteHostIsText", "text/uri-list", "file://server/m/a.mid\r\n", {}},
        ListCase{"WebAddressIsText", "text/uri-list", "https://example.org/a.mid\r\n", {}},
        ListCase{"PlainTextOnly", "UTF8_STRING", "file:///m/a.mid", {}}),
    [](const testing::TestParamInfo<ListCase>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane::test
