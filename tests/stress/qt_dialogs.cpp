// The dialog watch on the Qt backend: top-level widgets, and a timer that
// fires inside any nested event loop a modal box runs.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "gui/qt/backend.h"
#include "tests/stress/dialogs.h"

namespace korvane::test {

using gui::native::qt::FromQ;

const bool kAltSpaceOpensSystemMenu = false;

std::vector<std::string> StrayWindows(WindowDriver& driver) {
    const QWidget* main = gui::native::qt::WindowOf(driver.Form());
    std::vector<std::string> stray;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == main || !w->isVisible() || w->windowType() == Qt::ToolTip) continue;
        stray.push_back(FromQ(w->windowTitle()) + " (" + w->metaObject()->className() + ")");
    }
    return stray;
}

void RunGuarded(const std::function<void()>& action, std::vector<std::string>& stray, std::size_t* menusEnded) {
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            if (menusEnded) {
                ++*menusEnded;
            } else {
                stray.push_back(FromQ(menu->windowTitle()) + " (menu " + menu->metaObject()->className() + ")");
            }
            menu->close();
        }
        if (QWidget* box = QApplication::activeModalWidget()) {
            stray.push_back(FromQ(box->windowTitle()) + " (modal " + box->metaObject()->className() + ")");
            box->close();
        }
    });
    // Only a nested event loop runs timers while action runs.
    watch.start(1);
    action();
}

}  // namespace korvane::test
