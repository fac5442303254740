// The window's icons: the one drawn from the form's rows, and the
// program's own in its resources.
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <vector>

#include "gui/win32/icon.h"

namespace gui::native::win32 {
namespace {

// The program's icon in its resources.
constexpr WORD kIconResource = 1;

}  // namespace

// The icon's rows as a colour icon: black and white pixels with their alpha,
// and the AND mask (1: transparent). Black and white as it is, it is still
// a colour icon: a monochrome one (CreateIcon with one bit per pixel) has
// no colour bitmap, and Wine's X11 driver then hands the window manager
// its generic picture instead (_NET_WM_ICON).
HICON MakeIcon(const TIcon& icon) {
    constexpr int kSize = TIcon::Size;
    constexpr int kMaskBytesPerRow = kSize / 8;
    std::vector<BYTE> andMask(kSize * kMaskBytesPerRow, 0xFF);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kSize;
    info.bmiHeader.biHeight = -kSize;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!colour) return nullptr;
    auto* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const char c = icon.Rows[y][x];
            const bool drawn = c == '#' || c == 'o';
            pixels[y * kSize + x] = c == 'o' ? 0xFFFFFFFF : drawn ? 0xFF000000 : 0;
            if (drawn) andMask[y * kMaskBytesPerRow + x / 8] &= static_cast<BYTE>(~(0x80 >> (x % 8)));
        }
    }
    const HBITMAP mask = CreateBitmap(kSize, kSize, 1, 1, andMask.data());
    ICONINFO parts{TRUE, 0, 0, mask, colour};
    const HICON made = mask ? CreateIconIndirect(&parts) : nullptr;
    if (mask) DeleteObject(mask);
    DeleteObject(colour);
    return made;
}

// The program's icon in its resources at the size the system asks for.
HICON ResourceIcon(int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), LR_SHARED));
}

}  // namespace gui::native::win32
