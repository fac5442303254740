// The Qt label behind TStaticText: sunken frame, centred bold text.
#include <QFont>
#include <QLabel>

#include "gui/controls.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {

class QtStaticText final : public WidgetControl<Control> {
public:
    QtStaticText(TStaticText& owner, QWidget* parent)
        : WidgetControl(new Hooked<QLabel>(owner, parent)), label_(static_cast<QLabel*>(widget_)) {
        label_->setTextFormat(Qt::PlainText);
        label_->setAlignment(Qt::AlignCenter);
        label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label_->setFocusPolicy(Qt::NoFocus);  // reached by the arrow keys only
        QFont bold = parent->font();
        bold.setBold(true);
        label_->setFont(bold);
    }
    std::string Text() const override { return FromQ(label_->text()); }
    void SetText(const std::string& text) override { label_->setText(ToQ(text)); }

private:
    QLabel* label_;
};

}  // namespace

std::unique_ptr<Control> MakeStaticText(TStaticText& owner, QWidget* parent) {
    return std::make_unique<QtStaticText>(owner, parent);
}

}  // namespace gui::native::qt
