// The Qt push button behind TButton.
#include <QPushButton>

#include "gui/controls.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {

class QtButton final : public WidgetControl<Control> {
public:
    QtButton(TButton& owner, QWidget* parent)
        : WidgetControl(new Hooked<QPushButton>(owner, parent)), button_(static_cast<QPushButton*>(widget_)) {
        // Draws the default-button frame while the button has the focus;
        // Enter itself is handled by the form.
        button_->setAutoDefault(true);
        QObject::connect(button_, &QPushButton::clicked, [&owner] { owner.Click(); });
    }
    std::string Text() const override { return FromQ(button_->text()); }
    void SetText(const std::string& text) override { button_->setText(ToQ(text)); }

private:
    QPushButton* button_;
};

}  // namespace

std::unique_ptr<Control> MakeButton(TButton& owner, QWidget* parent) {
    return std::make_unique<QtButton>(owner, parent);
}

}  // namespace gui::native::qt
