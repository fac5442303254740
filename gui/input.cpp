// What the user's input does under the form library's rules, the same on
// every backend: the keys that move the focus or press a button, the
// characters a field's OnKeyPress sees, select-all when the focus arrives
// by the keyboard, the end of an announcement when the focus moves on, and
// which controls may show their hint. The backends only report what
// happened and ask about hints (gui/native.h).
#include "gui/forms.h"
#include "gui/list_box.h"
#include "gui/native.h"

namespace gui::native {
namespace {

bool IsArrow(TNamedKey key) {
    return key == TNamedKey::Left || key == TNamedKey::Right || key == TNamedKey::Up || key == TNamedKey::Down;
}

bool IsForwardArrow(TNamedKey key) { return key == TNamedKey::Right || key == TNamedKey::Down; }

bool IsEnter(TNamedKey key) { return key == TNamedKey::Return || key == TNamedKey::Enter; }

// The form's default or cancel button, when it has one that can be pressed.
TButton* FormButton(const TForm& form, bool (TButton::*role)() const) {
    for (const auto& c : form.Controls()) {
        if (c->Kind() != TControlKind::Button) continue;
        auto& button = static_cast<TButton&>(*c);
        if ((button.*role)() && button.Enabled()) return &button;
    }
    return nullptr;
}

// A plain Enter presses the form's default button, when it has one.
bool PressDefault(const TControl& control, const TKeyEvent& key) {
    if (!IsEnter(key.Key.Named) || key.Key.Shift.Any()) return false;
    TButton* button = FormButton(control.Owner(), &TButton::Default);
    if (button) button->Click();
    return button != nullptr;
}

// A key on a button or a label: the arrows walk the controls, Enter
// presses a button. A list keeps its arrow and page keys; Enter there
// presses the default button.
bool NonFieldKey(TControl& target, const TKeyEvent& key) {
    const TNamedKey named = key.Key.Named;
    if (target.Kind() == TControlKind::ListBox) return PressDefault(target, key) || IsEnter(named);
    if (IsArrow(named)) {
        target.Owner().SelectNext(&target, IsForwardArrow(named), false);
        return true;
    }
    if (!IsEnter(named)) return false;
    // Only a plain Enter presses a focused button.
    if (target.Kind() == TControlKind::Button && !key.Key.Shift.Any()) static_cast<TButton&>(target).Click();
    return true;
}

// A key in a field: the character it types goes past OnKeyPress, which may
// let it through, swallow it (0) or type another one instead. Only an Enter
// without Ctrl or Alt is a carriage return; with them it types nothing at
// all (the native field would take a line feed or beep).
bool FieldKey(TEdit& edit, const TKeyEvent& key) {
    const bool enter = IsEnter(key.Key.Named);
    if (enter && (key.Key.Shift.Ctrl || key.Key.Shift.Alt)) return true;
    const TChar typed = enter ? u'\r' : key.Char;
    if (typed == 0) return false;
    TChar ch = typed;
    if (edit.OnKeyPress) edit.OnKeyPress(&edit, ch);
    if (ch == typed) return typed == u'\r' && PressDefault(edit, key);  // else the field gets the key as usual
    if (ch != 0 && !edit.ReadOnly()) static_cast<Edit&>(edit.Native()).TypeChar(ch);
    return true;
}

bool IsKey(const TKey& key) { return key.Named != TNamedKey::None || key.Char != 0; }

// The form's own keys come first, wherever the focus is; then the
// control's.
bool ShortCutKey(TControl& control, const TKeyEvent& key) {
    if (!IsKey(key.Key)) return false;
    bool handled = false;
    if (TForm& form = control.Owner(); form.OnShortCut) form.OnShortCut(key.Key, handled);
    if (!handled && control.OnKeyDown) control.OnKeyDown(&control, key.Key, handled);
    return handled;
}

}  // namespace

bool InputKey(TControl& control, const TKeyEvent& key) {
    control.Owner().BeginInput();
    if (ShortCutKey(control, key)) return true;
    const TShiftState& mods = key.Key.Shift;
    if (key.Key.Named == TNamedKey::Tab) {
        if (mods.Ctrl || mods.Alt) return false;
        control.Owner().SelectNext(&control, !mods.Shift, true);
        return true;
    }
    // Escape presses the cancel button; without one it does nothing.
    if (key.Key.Named == TNamedKey::Escape) {
        if (TButton* cancel = FormButton(control.Owner(), &TButton::Cancel)) cancel->Click();
        return true;
    }
    if (control.Kind() != TControlKind::Edit) return NonFieldKey(control, key);
    return FieldKey(static_cast<TEdit&>(control), key);
}

void InputFocus(TControl& control, TFocusReason reason) {
    // The form reports its own move itself, once it is made.
    if (control.Owner().MovingFocus()) return;
    // What was announced at another control ends with the focus there.
    TControl* announcer = control.Owner().Announcer();
    if (announcer && announcer != &control) control.Owner().Announce(*announcer, "");
    if (control.Kind() != TControlKind::Edit || reason == TFocusReason::Mouse) return;
    // A field's whole text is selected whenever the focus arrives other
    // than by a click.
    static_cast<TEdit&>(control).SelectAll();
}

void InputChange(TEdit& edit) {
    if (edit.OnChange) edit.OnChange(&edit);
}

void InputClick(TButton& button) {
    button.Owner().BeginInput();
    button.Click();
}

void InputSelect(TListBox& list, int index) { list.Selected(index); }

void InputDoubleClick(TListBox& list, int index) { list.DoubleClicked(index); }

void InputContextClick(TForm& form, int x, int y) {
    form.BeginInput();
    TControl* control = form.ControlAt(x, y);
    if (control && control->OnContextPopup) control->OnContextPopup(control);
}

bool HintMayShow(const TControl& control) {
    // No hint over an open menu.
    return control.Owner().ShowHint() && control.Visible() && control.Enabled() && !control.Hint().empty() &&
           !control.Owner().MenuOpen();
}

}  // namespace gui::native
