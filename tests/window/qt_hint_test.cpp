// Hints on Qt show only while Korvane's window is the active one, as on
// Win32: the pointer resting on a control, moved there as a user moves it,
// brings no tip while another window is active, and the control's hint once
// Korvane's window is active again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QToolTip>

#include "gui/qt/backend.h"
#include "tests/window/driver.h"

namespace korvane::test {
namespace {

// The tip that comes up within a while after the pointer came to rest on
// the widget ("" for none).
std::string TipAfterRest(QWidget* widget) {
    QToolTip::hideText();
    QTest::mouseMove(widget->window(), QPoint(1, 1));
    QTest::mouseMove(widget, widget->rect().center());
    QElapsedTimer clock;
    clock.start();
    while (!QToolTip::isVisible() && clock.elapsed() < 2500) QTest::qWait(20);
    const std::string tip = QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
    QToolTip::hideText();
    return tip;
}

TEST(QtHints, NoHintWhileAnotherWindowIsActive) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    QWidget* korvane = gui::native::qt::WindowOf(driver->Form());
    QWidget* go = korvane->findChild<QWidget*>(QStringLiteral("Button1"));
    ASSERT_NE(go, nullptr);
    {
        QWidget other;
        other.setWindowTitle(QStringLiteral("Other program"));
        other.resize(160, 80);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(TipAfterRest(go), "");
    }
    korvane->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(korvane));
    EXPECT_EQ(TipAfterRest(go), "Check Sum 計算");
}

}  // namespace
}  // namespace korvane::test
