// The Qt menu behind TPopupMenu: a QMenu of the form's window, run modally
// (QMenu::exec), which screen readers read as a popup menu of items.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>

#include <vector>

#include "gui/controls.h"
#include "gui/menu.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {

// The digit 1-9 an item's accelerator key stands for in this key press, or
// 0: a keypad key whatever Shift and NumLock made of it (Qt's menu takes
// no key with the keypad modifier for an accelerator), and a digit with
// Alt (Qt's menu closes on the Alt before it).
int AcceleratorDigit(const QKeyEvent& e) {
    const Qt::KeyboardModifiers mods = e.modifiers();
    if (mods.testFlag(Qt::ControlModifier)) return 0;
    const int key = e.key();
    if (mods.testFlag(Qt::KeypadModifier)) {
        switch (key) {
            case Qt::Key_End: return 1;
            case Qt::Key_Down: return 2;
            case Qt::Key_PageDown: return 3;
            case Qt::Key_Left: return 4;
            case Qt::Key_Clear: return 5;
            case Qt::Key_Right: return 6;
            case Qt::Key_Home: return 7;
            case Qt::Key_Up: return 8;
            case Qt::Key_PageUp: return 9;
            default: break;
        }
    } else if (!mods.testFlag(Qt::AltModifier)) {
        return 0;
    }
    return key >= Qt::Key_1 && key <= Qt::Key_9 ? key - Qt::Key_0 : 0;
}

// Qt's menu with the platform's accelerator keys: a keypad digit and
// Alt+digit choose as the digit does; Alt alone does nothing.
class AcceleratedMenu final : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Alt) return e->accept();
        const int digit = AcceleratorDigit(*e);
        if (digit == 0) return QMenu::keyPressEvent(e);
        QKeyEvent plain(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, QString(QChar(u'0' + digit)));
        QMenu::keyPressEvent(&plain);
        e->setAccepted(plain.isAccepted());
    }
};

class QtPopupMenu final : public PopupMenu {
public:
    QtPopupMenu(TPopupMenu& owner, QWidget* window) : menu_(new AcceleratedMenu(window)) {
        menu_->setObjectName(ToQ(owner.Name()));
    }
    ~QtPopupMenu() override { delete menu_; }

    void SetAccessibleName(const std::string& name) override {
        // The bridge names a menu by its window title first.
        menu_->setWindowTitle(ToQ(name));
        menu_->setAccessibleName(ToQ(name));
    }

    int Popup(const std::vector<MenuLine>& lines, const TControl& at) override {
        menu_->clear();
        std::vector<QAction*> actions;
        for (const MenuLine& line : lines) {
            QAction* action = menu_->addAction(ToQ(line.Caption));
            action->setEnabled(line.Enabled);
            actions.push_back(action);
            if (line.SeparatorAfter) menu_->addSeparator();
        }
        QToolTip::hideText();  // a tip already shown would stay over the menu
        const QWidget* widget = WidgetOf(at.Native());
        const QAction* chosen = menu_->exec(widget->mapToGlobal(QPoint(0, widget->height())));
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (actions[i] == chosen) return static_cast<int>(i);
        }
        return -1;
    }

private:
    QMenu* menu_;  // a child of the form's window, deleted with this wrapper
};

}  // namespace

std::unique_ptr<PopupMenu> MakePopupMenu(TPopupMenu& owner, QWidget* window) {
    return std::make_unique<QtPopupMenu>(owner, window);
}

}  // namespace gui::native::qt
