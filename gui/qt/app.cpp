// The Qt application object behind TApplication.
#include <fontconfig/fontconfig.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <thread>
#include <vector>

#include "gui/clipboard.h"
#include "gui/forms.h"
#include "gui/native.h"
#include "gui/qt/backend.h"

namespace gui::native::qt {
namespace {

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

// A message box that copies itself on Ctrl+C as Windows' boxes do, and
// that Escape and the window's close button close only when told so.
class Box final : public QMessageBox {
public:
    Box(Icon icon, const QString& caption, const std::string& text, QWidget* parent, bool escapeCloses)
        : QMessageBox(icon, caption, {}, QMessageBox::NoButton, parent), text_(WithLineFeeds(text)),
          escapeCloses_(escapeCloses) {
        setText(ToQ(BoxLines(text, TextWidthLimit(), [this](const std::string& s) {
            return fontMetrics().horizontalAdvance(ToQ(s));
        }, "\n")));
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Copy)) {
            SetClipboardText(CopyText());
            return;
        }
        if (e->key() == Qt::Key_Escape && !escapeCloses_) return;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (!escapeCloses_ && !clickedButton()) return e->ignore();
        QMessageBox::closeEvent(e);
    }
    // QMessageBox sizes itself to its text here, however tall.
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        KeepWithinWorkArea();
    }

private:
    QString text_;  // as given, without the lines it is laid out in
    bool escapeCloses_;

    // QMessageBox wraps its text itself wherever it likes once the box
    // would grow wider than half the screen or 500 pixels; lines that fit
    // there, beside the icon, are kept as laid out.
    int TextWidthLimit() const {
        const QScreen* screen = this->screen();
        const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
        const int icon = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        return std::min(screenWidth / 2, 500) - icon - 4 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) -
               fontMetrics().averageCharWidth();
    }

    // A box taller than the screen's work area (its title bar reckoned in)
    // shows its text in a view that scrolls, no taller than leaves the box
    // within the work area; the box stays as wide, plus the scroll bar.
    // QMessageBox's text is its label named qt_msgbox_label, in its layout.
    void KeepWithinWorkArea() {
        const QScreen* screen = this->screen();
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!screen || !label || findChild<QScrollArea*>()) return;
        const QRect area = screen->availableGeometry();
        const int frame =
            style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int excess = height() + frame - area.height();
        if (excess <= 0) return;
        auto* view = new QScrollArea(this);
        view->setFrameShape(QFrame::NoFrame);
        view->setFocusPolicy(Qt::NoFocus);  // the keys stay the buttons'
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const QSize text = label->size();
        delete layout()->replaceWidget(label, view);
        view->setWidget(label);
        label->resize(text);
        const int bar = view->verticalScrollBar()->sizeHint().width();
        view->setFixedSize(text.width() + bar, text.height() - excess);
        setFixedSize(width() + bar, height() - excess);
        move(x(), area.top());
    }

    // The buttons from left to right, as the box shows them.
    std::string CopyText() const {
        QList<QAbstractButton*> shown = buttons();
        std::sort(shown.begin(), shown.end(), [this](QAbstractButton* a, QAbstractButton* b) {
            return a->mapTo(this, QPoint()).x() < b->mapTo(this, QPoint()).x();
        });
        std::vector<std::string> labels;
        for (const QAbstractButton* b : shown) labels.push_back(FromQ(b->text()));
        return BoxCopyText(FromQ(windowTitle()), FromQ(text_), labels, "\n");
    }
};

// The buttons a box's flags ask for, Yes and No worded as the program
// words them; Yes is the default.
void AddButtons(QMessageBox& box, unsigned flags, const TProgram& program) {
    if ((flags & kBoxButtonBits) != mbYesNo) {
        box.setStandardButtons(QMessageBox::Ok);
        return;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(ToQ(program.Yes));
    box.button(QMessageBox::No)->setText(ToQ(program.No));
    box.setDefaultButton(QMessageBox::Yes);
}

int IdOf(int result) {
    switch (result) {
        case QMessageBox::Yes: return idYes;
        case QMessageBox::No: return idNo;
        default: return idOK;
    }
}

// An always-on-top owner steps back while a box shows, and comes forward
// again afterwards, as on Windows. Only its native window is told (the
// window manager then drops or restores _NET_WM_STATE_ABOVE): the widget
// keeps its flags, and a widget's own change of them would unmap it.
class OwnerStepsBack {
public:
    explicit OwnerStepsBack(QWidget* owner)
        : window_(owner ? owner->windowHandle() : nullptr),
          onTop_(window_ && window_->flags().testFlag(Qt::WindowStaysOnTopHint)) {
        if (onTop_) window_->setFlag(Qt::WindowStaysOnTopHint, false);
    }
    ~OwnerStepsBack() {
        if (onTop_ && window_) window_->setFlag(Qt::WindowStaysOnTopHint, true);
    }
    OwnerStepsBack(const OwnerStepsBack&) = delete;
    OwnerStepsBack& operator=(const OwnerStepsBack&) = delete;

private:
    QPointer<QWindow> window_;
    bool onTop_;
};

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

// The program reads no command line: Qt sees only the program's name.
class Arguments {
public:
    explicit Arguments(const std::string& name) : name_(name), values_{name_.data(), nullptr} {}
    int& Count() { return count_; }
    char** Values() { return values_; }

private:
    std::string name_;
    int count_ = 1;
    char* values_[2];
};

class QtApp final : public App {
public:
    explicit QtApp(const TProgram& program) : program_(program), arguments_(program.Name),
        app_(arguments_.Count(), arguments_.Values()) {
        fonts_.Wait();
        // Qt's own words (a field's menu, standard buttons) in the program's
        // language: Debian's qt6-translations-l10n carries them.
        if (!program.Language.empty() &&
            translator_.load(QStringLiteral("qtbase_") + ToQ(program.Language),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&translator_);
        }
    }

    // The application's name only: a display name set as well would be
    // added by Qt to the title of every other window ("... — Korvane").
    void SetTitle(const std::string& title) override { QApplication::setApplicationName(ToQ(title)); }

    void Run() override { QApplication::exec(); }

    int MessageBox(TForm* owner, const std::string& text, const std::string& caption, unsigned flags,
                   bool escapeCloses) override {
        QWidget* parent = owner ? WindowOf(*owner) : QApplication::activeWindow();
        Box box(IconOf(flags), ToQ(caption), text, parent, escapeCloses);
        AddButtons(box, flags, program_);
        // Kept in front of an always-on-top owner; the whole program waits.
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        box.setWindowModality(Qt::ApplicationModal);
        int result = 0;
        {
            const OwnerStepsBack stepBack(parent);
            result = box.exec();
        }
        if (parent) {
            parent->raise();
            parent->activateWindow();
        }
        return IdOf(result);
    }

private:
    FontConfigPreload fonts_;  // before app_: starts first
    PreferX11OnWayland platform_;  // before app_
    TProgram program_;
    Arguments arguments_;  // before app_, and outlives it
    QApplication app_;
    QTranslator translator_;  // after app_: removed from it first
};

}  // namespace
}  // namespace gui::native::qt

namespace gui::native {
std::unique_ptr<App> CreateApp(const TProgram& program) { return std::make_unique<qt::QtApp>(program); }
}  // namespace gui::native
