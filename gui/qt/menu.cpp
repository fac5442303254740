// The Qt menu behind TPopupMenu: a QMenu of the form's window, run modally
// (QMenu::exec), which screen readers read as a popup menu of items.
#include <QAction>
#include <QMenu>

#include <vector>

#include "gui/controls.h"
#include "gui/menu.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {

class QtPopupMenu final : public PopupMenu {
public:
    QtPopupMenu(TPopupMenu& owner, QWidget* window) : menu_(new QMenu(window)) {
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
            action->setCheckable(line.Checked);
            action->setChecked(line.Checked);
            actions.push_back(action);
            if (line.SeparatorAfter) menu_->addSeparator();
        }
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
