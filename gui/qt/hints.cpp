// The hint rule on Qt: a widget's tooltip shows only while the form
// library allows it.
#include <QToolTip>

#include "gui/native.h"
#include "gui/qt/backend.h"

namespace gui::native::qt {

bool SuppressHint(TControl& control, QEvent& event) {
    // Qt shows the tooltip of a disabled widget too.
    if (HintMayShow(control)) return false;
    QToolTip::hideText();
    event.ignore();
    return true;
}

}  // namespace gui::native::qt
