// Yes to the check's question reads the clipboard again and judges it as
// the first reading was: a text that another program has meanwhile made
// the same text, then a NUL and more, is not written (the mend would drop
// what follows the NUL), and the box says why.
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/driver.h"
#include "tests/window/scenarios.h"
#include "ui/clipboard_box.h"

namespace korvane::test {
namespace {

void SetClipboardBytes(const std::string& bytes) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string ClipboardBytes() {
    const QByteArray b = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain"));
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

TEST(MessageCheckYes, TextGrownPastANulBeforeYesIsNotWritten) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string checked = "F0 41 10 42 12 40 00 7F 00 7F F7";
    const std::string grown = checked + std::string(1, '\0') + "F0 41 10 42 12 40 01 30 04 00 F7";
    SetClipboardBytes(checked);
    // The question: the clipboard changes, then Yes (Enter). The box after it is read and closed.
    std::vector<std::string> boxes;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxes.push_back(box->text().toStdString());
        if (boxes.size() == 1) SetClipboardBytes(grown);
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start(50);
    driver->PressKey(Key::V, {true, true, false});
    poll.stop();
    ASSERT_EQ(boxes.size(), 2u) << "Yes wrote the mend without a word";
    const std::string changed = std::string(kClipboardChangedText) +
                                "\r\n\r\nクリップボードのテキストは途中に NUL 文字があり、その前までしか読んでいません。"
                                "書き戻すとその後ろが消えるため、修正したテキストは入れません。";
    EXPECT_TRUE(LaidOutFrom(boxes[1], changed)) << boxes[1];
    EXPECT_EQ(ClipboardBytes(), grown);
}

}  // namespace
}  // namespace korvane::test
