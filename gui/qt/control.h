// The Qt control wrapper: WidgetControl, the native Control interface over
// the widget behind every control (control.cpp), and the factories of the
// wrappers of each control, one file each (edit.cpp, button.cpp,
// label.cpp), made by the Qt form.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "gui/native.h"
#include "gui/qt/backend.h"

namespace gui::native::qt {

// The widget behind a control, for relations between controls.
class WidgetHolder {
public:
    virtual ~WidgetHolder() = default;
    virtual QWidget* Widget() const = 0;
};
QWidget* WidgetOf(const Control& control);

// The control's wrapper: what every control's widget does for the Control
// interface; Base is Control, Edit or Label.
template <class Base>
class WidgetControl : public Base, public WidgetHolder {
public:
    explicit WidgetControl(QWidget* widget) : widget_(widget) {}
    // The widget goes with its control: nothing of it may call back into a
    // control that is gone (its validator, its events, the accessibility
    // bridge), as it would while the form's window closes around it.
    ~WidgetControl() override { delete widget_; }

    QWidget* Widget() const override { return widget_; }
    void SetBounds(const TRect& r) override { widget_->setGeometry(r.Left, r.Top, r.Width, r.Height); }
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void SetVisible(bool visible) override {
        // A hidden widget keeps its focus policy, and the accessibility
        // bridge reports it focusable; a hidden control takes no focus.
        if (!visible && widget_->focusPolicy() != Qt::NoFocus) {
            shownPolicy_ = widget_->focusPolicy();
            widget_->setFocusPolicy(Qt::NoFocus);
        } else if (visible && shownPolicy_ != Qt::NoFocus) {
            widget_->setFocusPolicy(shownPolicy_);
        }
        const bool renew = widget_->isHidden() == visible;
        widget_->setVisible(visible);
        // A hidden field's interface shows no text.
        if (renew) RenewAccessibility(widget_);
    }
    void SetHint(const std::string& hint) override { widget_->setToolTip(ToQ(hint)); }
    void SetAccessibleName(const std::string& name) override { widget_->setAccessibleName(ToQ(name)); }
    void SetAccessibleDescription(const std::string& description) override {
        widget_->setAccessibleDescription(ToQ(description));
    }
    void SetFocus(TFocusReason reason) override { widget_->setFocus(ToQtReason(reason)); }
    bool Focused() const override { return widget_->hasFocus(); }

protected:
    QWidget* widget_;  // a child of the form's window, deleted with this wrapper
    Qt::FocusPolicy shownPolicy_ = Qt::NoFocus;
};

// A control whose text is its widget's caption (a button, a label); H is
// the hooked widget class made for it.
template <class W, class Base = Control, class H = Hooked<W>>
class CaptionControl : public WidgetControl<Base> {
public:
    CaptionControl(TControl& owner, QWidget* parent)
        : WidgetControl<Base>(new H(owner, parent)), caption_(static_cast<H*>(this->widget_)) {}
    std::string Text() const override { return FromQ(caption_->text()); }
    void SetText(const std::string& text) override { caption_->setText(ToQ(text)); }

protected:
    H* caption_;
};

std::unique_ptr<Edit> MakeEdit(TEdit& owner, QWidget* parent);
std::unique_ptr<Control> MakeButton(TButton& owner, QWidget* parent);
std::unique_ptr<Label> MakeStaticText(TStaticText& owner, QWidget* parent);
std::unique_ptr<PopupMenu> MakePopupMenu(TPopupMenu& owner, QWidget* window);

}  // namespace gui::native::qt
