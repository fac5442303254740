// The Qt label behind TStaticText: sunken frame, centred bold text.
#include <QFont>
#include <QLabel>

#include "gui/controls.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {

class QtStaticText final : public CaptionControl<QLabel> {
public:
    QtStaticText(TStaticText& owner, QWidget* parent) : CaptionControl(owner, parent) {
        caption_->setTextFormat(Qt::PlainText);
        caption_->setAlignment(Qt::AlignCenter);
        caption_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        caption_->setFocusPolicy(Qt::NoFocus);  // reached by the arrow keys only
        QFont bold = parent->font();
        bold.setBold(true);
        caption_->setFont(bold);
    }
};

}  // namespace

std::unique_ptr<Control> MakeStaticText(TStaticText& owner, QWidget* parent) {
    return std::make_unique<QtStaticText>(owner, parent);
}

}  // namespace gui::native::qt
