// The mask bitmap of an icon as GDI describes it; bmWidth 0 when the icon
// has none. The icon's own bitmaps are freed again.
#pragma once

#include <windows.h>

inline BITMAP IconMask(HICON icon) {
    BITMAP mask{};
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return mask;
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return mask;
}
