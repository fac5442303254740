// The window's icon, as the Qt form sets it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "gui/types.h"

namespace gui::native::qt {

// The icon of a top-level window in every size it comes in. Before the
// first show the window carries only the 32 px picture that its title bar
// and the task bar show (made from the rows, nothing to decode); the other
// sizes are decoded and handed to the window manager once the window has
// painted for the first time, so that neither the decoding nor the larger
// pictures (_NET_WM_ICON holds 350 KB of pixels with them) hold up its
// first appearance. The PNG bytes are the program's constant data.
class WindowIcon {
public:
    explicit WindowIcon(QWidget* window) : window_(window) {}
    void Set(const TIcon& icon);

private:
    QWidget* window_;
    QPointer<QObject> sizes_;  // the other sizes until the first paint; a child of the window
};

}  // namespace gui::native::qt
