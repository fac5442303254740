// The labels as the shown window draws them: bold, that is with clearly more
// ink than the same text drawn in the normal weight of the form's font,
// whatever face the font mapper put behind the name. Windows' bold of a face
// without a bold style thickens every stroke by a pixel, which doubles a
// thin stroke; Wine's own adds about a fifth at 12 px, which reads as the
// normal weight.
#include "gui/win32/backend.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/win32/control.h"
#include "ui/form_unit.h"

namespace {

using gui::native::win32::CreateWindowIfNeeded;
using gui::native::win32::WindowOf;
using gui::native::win32::WindowText;

// How much darker than the label's ground the pixels inside rect are, in
// all (a pixel of text colour on the button face counts about 1).
double Ink(HDC dc, const RECT& rect) {
    const COLORREF ground = GetSysColor(COLOR_BTNFACE);
    const int groundLevel = GetRValue(ground) + GetGValue(ground) + GetBValue(ground);
    double ink = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            const int level = GetRValue(c) + GetGValue(c) + GetBValue(c);
            if (level < groundLevel) ink += static_cast<double>(groundLevel - level) / groundLevel;
        }
    }
    return ink;
}

struct Drawing {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    Drawing(int width, int height) {
        const HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
    }
    ~Drawing() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

void PumpPaint() {
    MSG msg;
    for (int round = 0; round < 20; ++round) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(10);
    }
}

TEST(LabelWeight, LabelsDrawnBolderThanTheirTextInTheNormalWeight) {
    TForm1 form;
    ASSERT_TRUE(form.Show());
    const HFONT normal = reinterpret_cast<HFONT>(SendMessageW(CreateWindowIfNeeded(*form.Edit1), WM_GETFONT, 0, 0));
    for (const gui::TControl* label : {form.StaticText1, form.StaticText2, form.StaticText3}) {
        const HWND hwnd = CreateWindowIfNeeded(*label);
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        PumpPaint();
        RECT client{};
        GetClientRect(hwnd, &client);
        // Inside the sunken edge only.
        RECT inside = client;
        InflateRect(&inside, -2, -2);
        // What the window shows, read back from its own surface.
        Drawing shown(client.right, client.bottom);
        const HDC windowDc = GetDC(hwnd);
        BitBlt(shown.dc, 0, 0, client.right, client.bottom, windowDc, 0, 0, SRCCOPY);
        ReleaseDC(hwnd, windowDc);
        // The same text, centred the same way, in the normal weight.
        Drawing plain(client.right, client.bottom);
        FillRect(plain.dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        SelectObject(plain.dc, normal);
        SetBkMode(plain.dc, TRANSPARENT);
        SetTextColor(plain.dc, GetSysColor(COLOR_WINDOWTEXT));
        std::wstring text = WindowText(hwnd);
        RECT box = client;
        DrawTextW(plain.dc, text.data(), static_cast<int>(text.size()), &box,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        const double bold = Ink(shown.dc, inside);
        const double thin = Ink(plain.dc, inside);
        std::printf("%s: ink %.1f as shown, %.1f in the normal weight (x%.2f)\n", label->Name().c_str(), bold, thin,
                    thin > 0 ? bold / thin : 0.0);
        EXPECT_GT(thin, 5.0) << label->Name() << ": no text drawn in the normal weight";
        EXPECT_GT(bold, thin * 1.4) << label->Name() << " is drawn no bolder than the normal weight";
    }
}

}  // namespace
