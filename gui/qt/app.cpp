// The Qt application object behind TApplication.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QMessageBox>
#include <thread>

#include "gui/forms.h"
#include "gui/native.h"
#include "gui/qt/backend.h"

namespace gui::native::qt {
namespace {

// The program reads no command line: Qt sees only the program's name.
int argCount = 1;
char programName[] = "Korvane";
char* arguments[] = {programName, nullptr};

QString WithLineFeeds(const std::string& text) {
    QString s = ToQ(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// The bits of the message box flags that choose the icon.
constexpr unsigned kIconBits = 0x00F0;

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & kIconBits) {
        case mbIconInformation: return QMessageBox::Information;
        case mbIconWarning: return QMessageBox::Warning;
        default: return QMessageBox::NoIcon;
    }
}

// Reading fontconfig's configuration and caches takes about as long as
// connecting to the display does: it runs alongside QApplication's start and
// is done by the time the first widget asks for a font (FcInit is
// thread-safe; Qt then finds the configuration loaded).
class FontConfigPreload {
public:
    FontConfigPreload() : thread_([] { FcInit(); }) {}
    ~FontConfigPreload() { Wait(); }
    void Wait() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

// On a Wayland desktop Qt picks its Wayland platform, where no program may
// keep its window on top or place it. When an X display (XWayland) is there
// too, Qt is asked for X11 instead, unless the user has named a platform.
// Read by Qt when the application object is made, so set before that.
class PreferX11OnWayland {
public:
    PreferX11OnWayland() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
            !qEnvironmentVariableIsEmpty("DISPLAY")) {
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    }
};

class QtApp final : public App {
public:
    QtApp() : app_(argCount, arguments) { fonts_.Wait(); }

    // The application's name only: a display name set as well would be
    // added by Qt to the title of every other window ("... — Korvane").
    void SetTitle(const std::string& title) override { QApplication::setApplicationName(ToQ(title)); }

    void Run() override { QApplication::exec(); }

    void MessageBox(TForm* owner, const std::string& text, const std::string& caption,
                    unsigned flags) override {
        QWidget* parent = owner ? WindowOf(*owner) : QApplication::activeWindow();
        QMessageBox box(IconOf(flags), ToQ(caption), WithLineFeeds(text), QMessageBox::Ok, parent);
        // Kept in front of an always-on-top owner; the whole program waits.
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        if (parent) {
            parent->raise();
            parent->activateWindow();
        }
    }

private:
    FontConfigPreload fonts_;  // before app_: starts first
    PreferX11OnWayland platform_;  // before app_
    QApplication app_;
};

}  // namespace
}  // namespace gui::native::qt

namespace gui::native {
std::unique_ptr<App> CreateApp() { return std::make_unique<qt::QtApp>(); }
}  // namespace gui::native
