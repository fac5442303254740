// Copy on X11 when the X server refuses this program the clipboard: Qt asks
// for the selection with the time of the last event it saw, and the server
// ignores a request older than the selection's last change, which another
// program made since. Qt only prints a warning; Copy must say that nothing
// was copied. Needs a real X display (QT_QPA_PLATFORM=xcb) and xclip.
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/window/driver.h"
#include "tests/window/scenarios.h"

namespace korvane::test {
namespace {

TEST(QtX11Copy, RefusedSelectionSaysNothingWasCopied) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X11 display";
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    for (const char* b : {"40", "00", "7F", "00"}) {
        driver->TypeText(b);
        driver->PressKey(Key::Return);
    }
    driver->Click(*form.Button1);
    ASSERT_EQ(form.Edit8->Text(), "41");
    // Input made in process (QTest) brings no X event, so Qt's time stays
    // older than xclip's taking of the clipboard, once the events of the
    // window's showing have come in.
    QTest::qWait(500);
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(xclip.waitForStarted(5000));
    xclip.write("held by another program");
    xclip.closeWriteChannel();
    ASSERT_TRUE(xclip.waitForFinished(5000));
    // xclip takes the clipboard in the child it leaves behind; asked by
    // another client (no event of this program's is handled meanwhile).
    bool taken = false;
    for (int tries = 0; tries < 20 && !taken; ++tries) {
        QProcess reader;
        reader.start(QStringLiteral("timeout"), {QStringLiteral("1"), QStringLiteral("xclip"), QStringLiteral("-o"),
                                                 QStringLiteral("-selection"), QStringLiteral("clipboard")});
        taken = reader.waitForFinished(3000) && reader.readAllStandardOutput() == "held by another program";
    }
    ASSERT_TRUE(taken) << "xclip did not take the clipboard";
    const ModalBox box = driver->CloseModalOpenedBy([&] { driver->Click(*form.Button5); });
    ASSERT_TRUE(box.found) << "Copy reported success";
    EXPECT_EQ(box.caption, "コピー");
    EXPECT_TRUE(form.Button5->Enabled());
}

// Qt's clipboard keeps a text past a NUL: the check reads up to it, and
// a mend written back would drop the rest, so the box asks nothing and
// says why; the clipboard stays whole.
TEST(MessageCheck, TextCutAtNulIsNotMended) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string clip = std::string("F0 41 10 42 12 40 00 7F 00 7F F7\n") + '\0' + "F0 41 10 42 12 40 01 30 04 00 F7";
    const std::string script =
        "setclip \"" + clip + "\"\n"
        "checkbox \"" + kWrongResetVerdict + "\\n\\nクリップボードのテキストは途中に NUL 文字があり、その前までしか読んでいません。"
        "書き戻すとその後ろが消えるため、修正したテキストは入れません。\" key V ctrl shift\n"
        "text Edit8 \"41\"; focus Edit1\n"
        "clipboard \"" + clip + "\"";
    const std::string failures = RunScenario(*driver, script);
    EXPECT_TRUE(failures.empty()) << failures;
}

// NULs only at the end: the text before them is checked and mended, and
// Yes writes them back after it.
TEST(MessageCheck, NulTailIsWrittenBackAfterTheMend) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string nuls(3, '\0');
    const std::string script = "setclip \"F0 41 10 42 12 40 00 7F 00 7F F7" + nuls + "\"\n"
                               "checkbox \"*\" yes key V ctrl shift\n"
                               "clipboard \"F0 41 10 42 12 40 00 7F 00 41 F7" + nuls + "\"";
    const std::string failures = RunScenario(*driver, script);
    EXPECT_TRUE(failures.empty()) << failures;
}

}  // namespace
}  // namespace korvane::test
