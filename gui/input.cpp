// What the user's input does under the form library's rules, the same on
// every backend: the keys that move the focus or press a button, the
// characters a field's OnKeyPress sees, select-all when the focus arrives
// by the keyboard, the end of an announcement when the focus moves on, and
// which controls may show their hint. The backends only report what
// happened and ask about hints (gui/native.h).
#include "gui/forms.h"
#include "gui/native.h"

namespace gui::native {
namespace {

bool IsArrow(TKey key) {
    return key == TKey::Left || key == TKey::Right || key == TKey::Up || key == TKey::Down;
}

bool IsForwardArrow(TKey key) { return key == TKey::Right || key == TKey::Down; }

bool IsEnter(TKey key) { return key == TKey::Return || key == TKey::Enter; }

// A key on a button or a label: the arrows walk the controls, Enter
// presses a button.
bool NonFieldKey(TControl& target, const TKeyEvent& key) {
    if (IsArrow(key.Key)) {
        target.Owner().SelectNext(&target, IsForwardArrow(key.Key), false);
        return true;
    }
    if (!IsEnter(key.Key)) return false;
    // Only a plain Enter presses a focused button.
    if (target.Kind() == TControlKind::Button && !key.Mods.Any()) static_cast<TButton&>(target).Click();
    return true;
}

// A key in a field: the character it types goes past OnKeyPress, which may
// let it through, swallow it (0) or type another one instead. Only an Enter
// without Ctrl or Alt is a carriage return; with them it types nothing at
// all (the native field would take a line feed or beep).
bool FieldKey(TEdit& edit, const TKeyEvent& key) {
    if (IsEnter(key.Key) && (key.Mods.Ctrl || key.Mods.Alt)) return true;
    const TChar typed = IsEnter(key.Key) ? u'\r' : key.Char;
    if (typed == 0) return false;
    TChar ch = typed;
    if (edit.OnKeyPress) edit.OnKeyPress(&edit, ch);
    if (ch == typed) return false;  // the field gets the key as usual
    if (ch != 0 && !edit.ReadOnly()) static_cast<Edit&>(edit.Native()).TypeChar(ch);
    return true;
}

// The form's own keys come first, wherever the focus is.
bool ShortCutKey(TForm& form, const TKeyEvent& key) {
    if (!form.OnShortCut) return false;
    TShortCutKey shortCut = TShortCutKey::Enter;
    if (key.Key == TKey::C) shortCut = TShortCutKey::C;
    else if (key.Key == TKey::V) shortCut = TShortCutKey::V;
    else if (key.Key == TKey::F1) shortCut = TShortCutKey::F1;
    else if (!IsEnter(key.Key)) return false;
    bool handled = false;
    form.OnShortCut(shortCut, key.Mods, handled);
    return handled;
}

}  // namespace

bool InputKey(TControl& control, const TKeyEvent& key) {
    control.Owner().BeginInput();
    if (ShortCutKey(control.Owner(), key)) return true;
    if (key.Key == TKey::Tab) {
        if (key.Mods.Ctrl || key.Mods.Alt) return false;
        control.Owner().SelectNext(&control, !key.Mods.Shift, true);
        return true;
    }
    if (key.Key == TKey::Escape) return true;  // there is no cancel button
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
