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

TKey ToKey(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return TKey::Tab;
        case Qt::Key_Return: return TKey::Return;
        case Qt::Key_Enter: return TKey::Enter;
        case Qt::Key_Escape: return TKey::Escape;
        case Qt::Key_Left: return TKey::Left;
        case Qt::Key_Right: return TKey::Right;
        case Qt::Key_Up: return TKey::Up;
        case Qt::Key_Down: return TKey::Down;
        case Qt::Key_C: return TKey::C;
        case Qt::Key_V: return TKey::V;
        case Qt::Key_F1: return TKey::F1;
        default: return TKey::Other;
    }
}

TKeyEvent ToKeyEvent(const QKeyEvent& e) {
    TKeyEvent key;
    key.Key = ToKey(e.key());
    const Qt::KeyboardModifiers mods = e.modifiers();
    key.Mods = {mods.testFlag(Qt::ShiftModifier) || e.key() == Qt::Key_Backtab,
                mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier)};
    if (key.Key != TKey::Return && key.Key != TKey::Enter && e.text().size() == 1) {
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
