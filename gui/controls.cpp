#include "gui/controls.h"

#include <utility>

#include "gui/forms.h"
#include "gui/native.h"

namespace gui {

TControl::TControl(TForm& owner, TControlKind kind, std::string name)
    : owner_(owner), kind_(kind), name_(std::move(name)) {}

TControl::~TControl() = default;

void TControl::AttachNative(std::unique_ptr<native::Control> native) { native_ = std::move(native); }

void TControl::SetBounds(int left, int top, int width, int height) {
    bounds_ = {left, top, width, height};
    native_->SetBounds(owner_.Scaled(bounds_));
}

std::string TControl::Text() const { return native_->Text(); }
void TControl::SetText(const std::string& text) { native_->SetText(text); }

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    native_->SetEnabled(enabled);
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    native_->SetVisible(visible);
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    native_->SetHint(hint);
    native_->SetAccessibleDescription(AccessibleDescription());
}

void TControl::SetAccessibleName(const std::string& name) {
    accessibleName_ = name;
    native_->SetAccessibleName(name);
}

std::string TControl::AccessibleDescription() const {
    if (announcement_.empty()) return hint_;
    return hint_.empty() ? announcement_ : announcement_ + "、" + hint_;
}

void TControl::SetAnnouncement(const std::string& text) {
    if (text == announcement_) return;
    announcement_ = text;
    native_->SetAccessibleDescription(AccessibleDescription());
}

bool TControl::Focused() const { return native_->Focused(); }

void TControl::SetFocus() { owner_.FocusControlBy(*this, TFocusReason::Other); }

TEdit::TEdit(TForm& owner, std::string name) : TControl(owner, TControlKind::Edit, std::move(name)) {
    SetTabStop(true);
    AttachNative(owner.Native().CreateEdit(*this));
}

native::Edit& TEdit::NativeEdit() const { return static_cast<native::Edit&>(Native()); }

void TEdit::SetMaxLength(int length) {
    maxLength_ = length;
    NativeEdit().ApplySettings();
}

void TEdit::SetCharCase(TCharCase charCase) {
    charCase_ = charCase;
    NativeEdit().ApplySettings();
}

void TEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    NativeEdit().ApplySettings();
}

void TEdit::SetImeDisabled(bool disabled) {
    imeDisabled_ = disabled;
    NativeEdit().ApplySettings();
}

void TEdit::SelectAll() { NativeEdit().SelectAll(); }
std::string TEdit::SelText() const { return NativeEdit().SelText(); }
bool TEdit::CopyToClipboard() { return NativeEdit().CopyToClipboard(); }

TButton::TButton(TForm& owner, std::string name)
    : TControl(owner, TControlKind::Button, std::move(name)) {
    SetTabStop(true);
    AttachNative(owner.Native().CreateButton(*this));
}

void TButton::Click() {
    if (Enabled() && OnClick) OnClick(this);
}

TStaticText::TStaticText(TForm& owner, std::string name)
    : TControl(owner, TControlKind::StaticText, std::move(name)) {
    AttachNative(owner.Native().CreateStaticText(*this));
}

native::Label& TStaticText::NativeLabel() const { return static_cast<native::Label&>(Native()); }

void TStaticText::AddLabelled(TControl& control) {
    labelled_.push_back(&control);
    std::vector<native::Control*> natives;
    for (TControl* c : labelled_) natives.push_back(&c->Native());
    NativeLabel().SetLabelFor(natives);
}

}  // namespace gui
