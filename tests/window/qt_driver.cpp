// The window driver on the Qt backend: real QKeyEvents and mouse events
// through QTest, the in-process clipboard, the real message box.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>

#include "gui/qt/backend.h"
#include "tests/window/driver.h"

namespace korvane::test {
namespace {

using gui::native::qt::FromQ;
using gui::native::qt::ToQ;

// In-process, without a display, unless the caller asks for another platform.
const bool kOffscreen = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

Qt::Key QtKey(Key key) {
    switch (key) {
        case Key::Return: return Qt::Key_Return;
        case Key::Enter: return Qt::Key_Enter;
        case Key::Tab: return Qt::Key_Tab;
        case Key::Escape: return Qt::Key_Escape;
        case Key::Space: return Qt::Key_Space;
        case Key::Left: return Qt::Key_Left;
        case Key::Right: return Qt::Key_Right;
        case Key::Up: return Qt::Key_Up;
        case Key::Down: return Qt::Key_Down;
        case Key::Backspace: return Qt::Key_Backspace;
        case Key::Delete: return Qt::Key_Delete;
        case Key::V: return Qt::Key_V;
        case Key::C: return Qt::Key_C;
        case Key::M: return Qt::Key_M;
        case Key::N: return Qt::Key_N;
        case Key::F1: return Qt::Key_F1;
        case Key::D1: return Qt::Key_1;
        case Key::D2: return Qt::Key_2;
        case Key::D3: return Qt::Key_3;
        case Key::D4: return Qt::Key_4;
        case Key::D5: return Qt::Key_5;
        case Key::D6: return Qt::Key_6;
        case Key::Alt: return Qt::Key_Alt;
        case Key::Kp1: return Qt::Key_1;
        case Key::Kp3: return Qt::Key_3;
        case Key::KpEnd: return Qt::Key_End;
        case Key::KpPageDown: return Qt::Key_PageDown;
        case Key::D7: return Qt::Key_7;
        case Key::D8: return Qt::Key_8;
        case Key::D9: return Qt::Key_9;
        case Key::F: return Qt::Key_F;
        case Key::F4: return Qt::Key_F4;
        case Key::PageUp: return Qt::Key_PageUp;
        case Key::PageDown: return Qt::Key_PageDown;
    }
    return Qt::Key_unknown;
}

// The keypad's keys come with Qt's keypad modifier, as X11 delivers them.
Qt::KeyboardModifiers KeypadOf(Key key) {
    const bool keypad = key == Key::Kp1 || key == Key::Kp3 || key == Key::KpEnd || key == Key::KpPageDown;
    return keypad ? Qt::KeypadModifier : Qt::NoModifier;
}

constexpr qint64 kPatienceMs = 5000;

// Runs action, which is expected to open a window W in a loop of its own (a
// modal box, a popup menu): a timer there looks for it with find and, once
// it is there, has respond answer it. A W that respond leaves open is closed
// with close after a while all the same, so that the test goes on and fails.
template <class W>
void AnswerOpenedBy(const std::function<void()>& action, const std::function<W*()>& find,
                    const std::function<void(W&)>& respond, const std::function<void(W&)>& close) {
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QPointer<W> answered;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        W* open = find();
        if (answered) {
            if (answered == open && clock.elapsed() > kPatienceMs) close(*open);
            if (answered != open || clock.elapsed() > kPatienceMs) poll.stop();
            return;
        }
        if (!open) {
            if (clock.elapsed() > kPatienceMs) poll.stop();
            return;
        }
        answered = open;
        clock.restart();
        respond(*open);
    });
    poll.start(10);
    action();
    poll.stop();
}

// Files as a file manager offers them: a URI list and the paths as text.
QMimeData* FileData(const std::vector<std::string>& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    QString text;
    for (const std::string& p : paths) {
        urls.append(QUrl::fromLocalFile(ToQ(p)));
        text += ToQ(p) + u'\n';
    }
    data->setUrls(urls);
    data->setText(text);
    return data;
}

class QtDriver final : public WindowDriver {
public:
    QtDriver() {
        form_.Show();
        window_ = gui::native::qt::WindowOf(form_);
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_)) ADD_FAILURE() << "the new window did not become active";
    }

    TForm1& Form() override { return form_; }

    // The drag enters over the control and is dropped there; the data is
    // the drag's until its end.
    void Drop(gui::TControl& control, QMimeData* data) {
        const std::unique_ptr<QMimeData> owned(data);
        QWidget* w = WidgetOf(control);
        const QPointF at = w->mapTo(window_, w->rect().center());
        QWindow* window = window_->windowHandle();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        if (!enter.isAccepted()) return;
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
    }

    void PressKey(Key key, Mods mods) override {
        const Qt::KeyboardModifiers m = QtMods(mods) | KeypadOf(key);
        Qt::Key code = QtKey(key);
        if (code == Qt::Key_Tab && mods.shift) code = Qt::Key_Backtab;  // as X11 delivers it
        // A letter with Ctrl types its control character, as X11 delivers
        // it too: Ctrl+M is a carriage return.
        if (mods.ctrl && !mods.alt && code >= Qt::Key_A && code <= Qt::Key_Z) {
            QTest::sendKeyEvent(QTest::Click, Target(), code, QString(QChar(code - Qt::Key_A + 1)), m);
            return;
        }
        QTest::keyClick(Target(), code, m);
    }

    // A character of the keyboard comes as its key, as X11 delivers it (the
    // space bar, Tab and Return too, as on Win32); any other as text alone.
    void TypeText(const std::string& text) override {
        for (const QChar ch : ToQ(text)) {
            const QChar upper = ch.toUpper();
            const bool plain = ch.unicode() < 0x80 && (upper.isLetterOrNumber() || ch == u' ');
            auto code = plain ? static_cast<Qt::Key>(upper.unicode()) : Qt::Key_unknown;
            if (ch == u'\t') code = Qt::Key_Tab;
            if (ch == u'\r') code = Qt::Key_Return;
            QTest::sendKeyEvent(QTest::Click, Target(), code, QString(ch), Qt::NoModifier);
        }
    }

    void Click(gui::TControl& control) override { QTest::mouseClick(WidgetOf(control), Qt::LeftButton); }

    // Press, release, press and double-click, release: what Qt's window
    // makes of a person's double-click.
    void DoubleClickRow(gui::TControl& control, int row) override {
        auto* list = qobject_cast<QListWidget*>(WidgetOf(control));
        if (!list || !list->item(row)) return ADD_FAILURE() << "no row " << row << " in " << control.Name();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QWidget* port = list->viewport();
        QTest::mouseClick(port, Qt::LeftButton, {}, at);
        QTest::mousePress(port, Qt::LeftButton, {}, at);
        QTest::mouseDClick(port, Qt::LeftButton, {}, at);  // the double-click event alone
        QTest::mouseRelease(port, Qt::LeftButton, {}, at);
    }

    // The press and release, then the context menu event that Qt's window
    // makes of a right press (QTest makes none), sent to the widget under
    // the pointer and on to its parents as Qt sends it.
    void RightClick(gui::TControl& control) override {
        QWidget* w = WidgetOf(control);
        const QPoint centre = w->rect().center();
        QTest::mouseClick(w, Qt::RightButton, {}, centre);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, centre, w->mapToGlobal(centre));
        QApplication::sendEvent(w, &menu);
        // A field's own menu pops up without a loop of its own (QLineEdit
        // calls popup(), not exec()): the click lasts while it is open, as
        // the program's own menus do.
        if (QPointer<QWidget> popup = QApplication::activePopupWidget()) {
            QEventLoop loop;
            QObject::connect(popup, &QObject::destroyed, &loop, &QEventLoop::quit);
            QTimer check;
            QObject::connect(&check, &QTimer::timeout, [&] {
                if (!popup || !popup->isVisible()) loop.quit();
            });
            check.start(10);
            loop.exec();
        }
    }

    MenuSeen AnswerMenuOpenedBy(const std::function<void()>& action, const std::vector<KeyPress>& keys) override {
        MenuSeen seen;
        const auto find = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
        const auto respond = [&](QMenu& menu) {
            seen = ReadMenu(menu);
            for (const KeyPress& k : keys) {
                if (&menu != QApplication::activePopupWidget()) break;
                QTest::keyClick(&menu, QtKey(k.key), QtMods(k.mods) | KeypadOf(k.key));
            }
        };
        AnswerOpenedBy<QMenu>(action, find, respond, [](QMenu& menu) { menu.close(); });
        return seen;
    }

    // Keys reach the box once it is active, as a person's do.
    bool AnswerFormOpenedBy(const std::function<void()>& action,
                            const std::function<void(gui::TForm&)>& respond) override {
        bool found = false;
        const auto find = []() -> QWidget* {
            gui::TForm* box = gui::TForm::ActiveModal();
            QWidget* window = box ? gui::native::qt::WindowOf(*box) : nullptr;
            return window && window->isActiveWindow() ? window : nullptr;
        };
        const auto answer = [&](QWidget&) {
            found = true;
            respond(*gui::TForm::ActiveModal());
        };
        AnswerOpenedBy<QWidget>(action, find, answer, [](QWidget& w) { w.close(); });
        if (!QTest::qWaitForWindowActive(window_)) ADD_FAILURE() << "the window was not active again after the box";
        return found;
    }

    void SetClipboardText(const std::string& text) override { QGuiApplication::clipboard()->setText(ToQ(text)); }

    void SetClipboardFiles(const std::vector<std::string>& paths) override {
        QGuiApplication::clipboard()->setMimeData(FileData(paths));
    }

    // Through the window, as Qt delivers a drag from another program: the
    // window finds the widget under the point that takes drops.
    void DropFiles(gui::TControl& control, const std::vector<std::string>& paths) override {
        Drop(control, FileData(paths));
    }
    bool DropText(gui::TControl& control, const std::string& text) override {
        auto* data = new QMimeData;
        data->setText(ToQ(text));
        Drop(control, data);
        return true;
    }
    std::string ClipboardText() override { return FromQ(QGuiApplication::clipboard()->text()); }

    DropWhileOpen DropFilesWhileOpen(const std::function<void()>& action, gui::TControl& control,
                                     const std::vector<std::string>& paths) override {
        DropWhileOpen seen;
        QPointer<QWidget> first;
        QElapsedTimer clock;
        clock.start();
        QTimer drop;
        QTimer rescue;
        QObject::connect(&rescue, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!seen.dropped || !box || !box->isVisible() || box == first) return;
            ++seen.boxesOpened;
            box->done(0);
        });
        QObject::connect(&drop, &QTimer::timeout, [&] {
            QWidget* open = QApplication::activePopupWidget();
            if (!open && QApplication::activeModalWidget() && QApplication::activeModalWidget()->isVisible())
                open = QApplication::activeModalWidget();
            if (!open && clock.elapsed() < kPatienceMs) return;
            drop.stop();
            if (!open) return;
            first = open;
            seen.dropped = true;
            DropFiles(control, paths);
            if (first) first->close();
        });
        rescue.start(20);
        drop.start(20);
        action();
        drop.stop();
        rescue.stop();
        return seen;
    }

    ModalBox AnswerModalOpenedBy(const std::function<void()>& action, const BoxAnswer& answer) override {
        ModalBox seen;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        QPointer<QMessageBox> answered;
        bool first = true;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!first) {
                // Keys that leave the box open: it goes after a while all the same.
                if (box && answered == box && clock.elapsed() > 5000) box->done(0);
                // A later box is answered once it is active, as a person
                // answers it: its activation must not come after its end.
                if (!box || answered == box || !box->isActiveWindow()) return;
                const ModalBox next = ReadBox(*box);
                seen.later.push_back({next.caption, next.text});
                answered = box;
                clock.restart();
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            if (!box && clock.elapsed() < 5000) return;
            if (!box) return poll.stop();
            seen = ReadBox(*box);
            first = false;
            answered = box;
            clock.restart();
            if (answer.copy) {
                QTest::keyClick(FocusIn(*box), Qt::Key_C, Qt::ControlModifier);
                seen.copied = FromQ(QGuiApplication::clipboard()->text());
            }
            if (answer.keys.empty()) QTest::keyClick(box, Qt::Key_Return);
            for (const KeyPress& k : answer.keys) {
                if (answered != QApplication::activeModalWidget()) break;
                QTest::keyClick(FocusIn(*box), QtKey(k.key), QtMods(k.mods));
            }
        });
        poll.start(10);
        action();
        poll.stop();
        // Offscreen, the owner's activation asked for when a second box in
        // a row closes is lost (on X11 it comes: the scenarios with a later
        // box run there too, tests/window/CMakeLists.txt).
        if (!seen.later.empty() && QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            window_->activateWindow();
        }
        // Activation comes back through the event queue.
        if (!QTest::qWaitForWindowActive(window_)) ADD_FAILURE() << "the window was not active again after the box";
        return seen;
    }

    std::string HintShownFor(gui::TControl& control) override {
        HideTip();
        QWidget* w = WidgetOf(control);
        const QPoint centre = w->rect().center();
        QHelpEvent help(QEvent::ToolTip, centre, w->mapToGlobal(centre));
        QApplication::sendEvent(w, &help);
        const std::string shown = QToolTip::isVisible() ? FromQ(QToolTip::text()) : "";
        HideTip();
        return shown;
    }

    bool WindowOpen() override { return window_->isVisible(); }

private:
    // hideText() lets a tip fade out: until it has gone, the last tip would
    // be read again as the hint of a control that shows none.
    static void HideTip() {
        QToolTip::hideText();
        QElapsedTimer clock;
        clock.start();
        while (QToolTip::isVisible() && clock.elapsed() < 2000) QTest::qWait(5);
        if (QToolTip::isVisible()) ADD_FAILURE() << "the tooltip did not go away";
    }

    static Qt::KeyboardModifiers QtMods(Mods mods) {
        Qt::KeyboardModifiers m;
        if (mods.shift) m |= Qt::ShiftModifier;
        if (mods.ctrl) m |= Qt::ControlModifier;
        if (mods.alt) m |= Qt::AltModifier;
        return m;
    }

    // The box's own focus (its default button at first), which keys reach
    // once the box is active; on a real display it may not be active yet.
    static QWidget* FocusIn(QMessageBox& box) {
        QWidget* focus = box.focusWidget();
        return focus ? focus : &box;
    }

    static MenuSeen ReadMenu(const QMenu& menu) {
        MenuSeen seen{true, {}};
        for (const QAction* a : menu.actions()) {
            if (!a->isSeparator()) seen.lines.push_back((a->isEnabled() ? "" : "~ ") + FromQ(a->text()));
        }
        return seen;
    }

    static ModalBox ReadBox(QMessageBox& box) {
        ModalBox seen{true, FromQ(box.windowTitle()), FromQ(box.text()), box.icon() == QMessageBox::Information, {}, {}, {}};
        QList<QAbstractButton*> buttons = box.buttons();
        std::sort(buttons.begin(), buttons.end(), [&box](QAbstractButton* a, QAbstractButton* b) {
            return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
        });
        for (const QAbstractButton* b : buttons) seen.buttons.push_back(FromQ(b->text()));
        ReadHeight(box, seen);
        return seen;
    }

    // Whether the box keeps within the work area, and its text's last line
    // shows once its view (if any) is scrolled to the end.
    static void ReadHeight(QMessageBox& box, ModalBox& seen) {
        const QRect area = box.screen()->availableGeometry();
        seen.withinWorkArea = area.contains(box.frameGeometry());
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (auto* view = box.findChild<QScrollArea*>()) {
            QScrollBar* bar = view->verticalScrollBar();
            seen.scrolls = bar->maximum() > 0;
            bar->setValue(bar->maximum());
        }
        seen.lastLineShown = label && label->visibleRegion().boundingRect().bottom() == label->height() - 1;
    }

    QWidget* Target() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : window_;
    }

    static QWidget* WidgetOf(gui::TControl& control) {
        return gui::native::qt::WindowOf(control.Owner())->findChild<QWidget*>(ToQ(control.Name()));
    }

    TForm1 form_;
    QWidget* window_ = nullptr;
};

}  // namespace

std::unique_ptr<WindowDriver> MakeDriver() { return std::make_unique<QtDriver>(); }

}  // namespace korvane::test
