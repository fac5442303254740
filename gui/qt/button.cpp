// The Qt push button behind TButton.
#include <QPushButton>

#include "gui/controls.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {

class QtButton final : public CaptionControl<QPushButton> {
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
