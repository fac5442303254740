// What every Qt control shares (control.h): its key presses and focus
// arrivals go to the form library's rules first; the widget behind a
// control.
#include <QContextMenuEvent>
#include <QKeyEvent>

#include "gui/forms.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {

TNamedKey ToNamedKey(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return TNamedKey::Tab;
        case Qt::Key_Return: return TNamedKey::Return;
        case Qt::Key_Enter: return TNamedKey::Enter;
        case Qt::Key_Escape: return TNamedKey::Escape;
        case Qt::Key_Space: return TNamedKey::Space;
        case Qt::Key_Backspace: return TNamedKey::Backspace;
        case Qt::Key_Delete: return TNamedKey::Delete;
        case Qt::Key_Insert: return TNamedKey::Insert;
        case Qt::Key_Home: return TNamedKey::Home;
        case Qt::Key_End: return TNamedKey::End;
        case Qt::Key_PageUp: return TNamedKey::PageUp;
        case Qt::Key_PageDown: return TNamedKey::PageDown;
        case Qt::Key_Left: return TNamedKey::Left;
        case Qt::Key_Right: return TNamedKey::Right;
        case Qt::Key_Up: return TNamedKey::Up;
        case Qt::Key_Down: return TNamedKey::Down;
        default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return static_cast<TNamedKey>(static_cast<int>(TNamedKey::F1) + (key - Qt::Key_F1));
    }
    return TNamedKey::None;
}

// Qt names a letter's key by its capital and a digit's by the digit, with
// or without Shift.
char ToCharKey(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return static_cast<char>(key);
    return 0;
}

TKeyEvent ToKeyEvent(const QKeyEvent& e) {
    TKeyEvent key;
    const TNamedKey named = ToNamedKey(e.key());
    key.Key.Named = named;
    key.Key.Char = named == TNamedKey::None ? ToCharKey(e.key()) : 0;
    const Qt::KeyboardModifiers mods = e.modifiers();
    key.Key.Shift = {mods.testFlag(Qt::ShiftModifier) || e.key() == Qt::Key_Backtab,
                     mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier)};
    if (named != TNamedKey::Return && named != TNamedKey::Enter && e.text().size() == 1) {
        key.Char = e.text().at(0).unicode();
    }
    return key;
}

}  // namespace

QWidget* WidgetOf(const Control& control) { return dynamic_cast<const WidgetHolder&>(control).Widget(); }

Qt::FocusReason ToQtReason(TFocusReason reason) {
    switch (reason) {
        case TFocusReason::Mouse: return Qt::MouseFocusReason;
        case TFocusReason::Tab: return Qt::TabFocusReason;
        case TFocusReason::Backtab: return Qt::BacktabFocusReason;
        case TFocusReason::Other: break;
    }
    return Qt::OtherFocusReason;
}

namespace {

// A right-click on a button or label goes to the form, from a disabled
// button too (Qt's buttons take a disabled one's mouse events themselves).
// A field keeps its own menu; the keyboard's menu key opens nothing here.
bool ContextClick(TControl& control, const QContextMenuEvent& event) {
    if (control.Kind() == TControlKind::Edit || event.reason() != QContextMenuEvent::Mouse) return false;
    const QWidget* widget = WidgetOf(control.Native());
    const QPoint at = widget->mapTo(widget->window(), event.pos());
    InputContextClick(control.Owner(), at.x(), at.y());
    return true;
}

}  // namespace

bool Intercept(TControl& control, QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress: return InputKey(control, ToKeyEvent(static_cast<QKeyEvent&>(event)));
        case QEvent::ContextMenu: return ContextClick(control, static_cast<QContextMenuEvent&>(event));
        case QEvent::ToolTip: return SuppressHint(control, event);
        default: return false;
    }
}

void ReportFocusIn(TControl& control, const QFocusEvent& event) {
    switch (event.reason()) {
        case Qt::MouseFocusReason: InputFocus(control, TFocusReason::Mouse); break;
        case Qt::TabFocusReason: InputFocus(control, TFocusReason::Tab); break;
        case Qt::BacktabFocusReason: InputFocus(control, TFocusReason::Backtab); break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason: break;  // the window came back; the focus did not move
        default: InputFocus(control, TFocusReason::Other); break;
    }
}

}  // namespace gui::native::qt
