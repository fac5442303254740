// The Qt push button behind TButton.
#include <QMouseEvent>
#include <QPushButton>

#include "gui/controls.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {

// Qt gives a widget the focus on a press of any mouse button; a button
// takes it from a left press alone, as the platform's own buttons do, so
// that a right-click (the menu over Copy) leaves the focus where it was.
class ButtonWidget final : public Hooked<QPushButton> {
public:
    ButtonWidget(TControl& control, QWidget* parent) : Hooked(control, parent) { setFocusPolicy(Qt::TabFocus); }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
        Hooked::mousePressEvent(e);
    }
};

class QtButton final : public CaptionControl<QPushButton, Control, ButtonWidget> {
public:
    QtButton(TButton& owner, QWidget* parent) : CaptionControl(owner, parent) {
        // Draws the default-button frame while the button has the focus;
        // Enter itself is handled by the form.
        caption_->setAutoDefault(true);
        QObject::connect(caption_, &QPushButton::clicked, [&owner] { InputClick(owner); });
    }
};

}  // namespace

std::unique_ptr<Control> MakeButton(TButton& owner, QWidget* parent) {
    return std::make_unique<QtButton>(owner, parent);
}

}  // namespace gui::native::qt
