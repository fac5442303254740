// The window's icons, as the Win32 form sets them.
#pragma once

#include "gui/win32/backend.h"

#include "gui/types.h"

namespace gui::native::win32 {

// The icon's rows as a colour icon; null when the system could not make it.
HICON MakeIcon(const TIcon& icon);
// The program's icon in its resources at the size the system asks for
// (SM_CXICON and SM_CYICON, or the small ones); shared, never destroyed.
HICON ResourceIcon(int widthMetric, int heightMetric);

}  // namespace gui::native::win32
