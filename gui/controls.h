// Controls of the form library: edit fields, push buttons and bordered
// labels. A control belongs to one form, which creates it and owns it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/types.h"

namespace gui {

class TForm;
namespace native {
class Control;
class Edit;
class Label;
}

enum class TControlKind { Edit, Button, StaticText, ListBox };

class TControl : public TObject {
public:
    ~TControl() override;

    TControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    TForm& Owner() const { return owner_; }

    // Placement in 96-dpi pixels; the form scales it for the screen.
    void SetBounds(int left, int top, int width, int height);
    const TRect& BoundsRect() const { return bounds_; }

    // The caption of a button or label, the text of an edit field.
    std::string Text() const;
    void SetText(const std::string& text);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    // What assistive technology (a screen reader) calls the control; empty
    // leaves the platform's own choice, a button's or label's caption.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& name);
    // What it reads as the description: the hint, preceded by the text the
    // form announces through this control for the time being.
    std::string AccessibleDescription() const;
    // For the form (TForm::Announce); empty withdraws the announcement.
    void SetAnnouncement(const std::string& text);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool stop) { tabStop_ = stop; }

    bool CanFocus() const { return visible_ && enabled_; }
    bool Focused() const;
    // Moves the keyboard focus here, as the program's own move.
    void SetFocus();

    // A right-click over the control, enabled or not (a field's own menu
    // takes a right-click in a field).
    TNotifyEvent OnContextPopup;
    // A key pressed while the control has the focus, after the form's
    // shortcuts and before the control's own handling.
    TKeyDownEvent OnKeyDown;

    // For the form and the backends.
    native::Control& Native() const { return *native_; }
    void AttachNative(std::unique_ptr<native::Control> native);

protected:
    TControl(TForm& owner, TControlKind kind, std::string name);

private:
    TForm& owner_;
    TControlKind kind_;
    std::string name_;
    std::unique_ptr<native::Control> native_;
    TRect bounds_;
    std::string hint_;
    std::string accessibleName_;
    std::string announcement_;
    bool enabled_ = true;
    bool visible_ = true;
    int tabOrder_ = 0;
    bool tabStop_ = false;
};

class TEdit : public TControl {
public:
    TEdit(TForm& owner, std::string name);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);  // 0: no limit; pasted text is cut too
    TCharCase CharCase() const { return charCase_; }
    void SetCharCase(TCharCase charCase);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // Keeps the input method away while the field has the focus.
    bool ImeDisabled() const { return imeDisabled_; }
    void SetImeDisabled(bool disabled);

    void SelectAll();
    std::string SelText() const;
    // Copies the selection to the system clipboard as plain text. False,
    // with the clipboard as it was, when the clipboard could not be had
    // (gui/clipboard.h); an empty selection copies nothing.
    bool CopyToClipboard();

    // A character the user types, before the field gets it.
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnChange;

private:
    native::Edit& NativeEdit() const;

    int maxLength_ = 0;
    TCharCase charCase_ = TCharCase::Normal;
    bool readOnly_ = false;
    bool imeDisabled_ = false;
};

class TButton : public TControl {
public:
    TButton(TForm& owner, std::string name);

    TNotifyEvent OnClick;
    // Presses the button: runs OnClick when the button is enabled.
    void Click();

    // Enter in a field or list of the form presses the default button;
    // Escape anywhere in the form presses the cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault) { default_ = isDefault; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }

private:
    bool default_ = false;
    bool cancel_ = false;
};

// A label with a sunken border, centred bold text; takes the focus only
// from the arrow keys.
class TStaticText : public TControl {
public:
    TStaticText(TForm& owner, std::string name);

    // Tells assistive technology that this label labels control.
    void AddLabelled(TControl& control);

private:
    native::Label& NativeLabel() const;

    std::vector<TControl*> labelled_;
};

}  // namespace gui
