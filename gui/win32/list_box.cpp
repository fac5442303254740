// The Win32 list behind TListBox: a LISTBOX of single lines that tells its
// selection (LBS_NOTIFY), read by screen readers as a list of items.
#include "gui/win32/control.h"

#include <algorithm>

#include "gui/list_box.h"

namespace gui::native::win32 {
namespace {

constexpr ChildWindow::Kind kList{L"LISTBOX", WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                  WS_EX_CLIENTEDGE, false};

class Win32ListBox final : public ChildControl<ListBox> {
public:
    Win32ListBox(TListBox& owner, FormWindow& form) : ChildControl(owner, form, kList), list_(owner) {}

    std::string Text() const override {
        return index_ >= 0 && index_ < static_cast<int>(items_.size()) ? Narrow(items_[static_cast<std::size_t>(index_)])
                                                                         : std::string();
    }
    void SetText(const std::string&) override {}

    void SetItems(const std::vector<std::string>& items, int index) override {
        items_.clear();
        for (const std::string& item : items) items_.push_back(Widen(item));
        index_ = index;
        if (Made()) Fill();
    }

    void SetItemIndex(int index) override {
        index_ = index;
        if (Made()) SendMessageW(Window(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }

    // LBN_DBLCLK follows the LBN_SELCHANGE of the click before it.
    void OnCommand(WORD code) override {
        if (code != LBN_SELCHANGE && code != LBN_DBLCLK) return;
        index_ = static_cast<int>(SendMessageW(Window(), LB_GETCURSEL, 0, 0));
        if (code == LBN_SELCHANGE) InputSelect(list_, index_);
        else InputDoubleClick(list_, index_);
    }

private:
    void Configure() override { Fill(); }

    // The lines drawn once, when all are in.
    void Fill() {
        const HWND hwnd = Window();
        SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
        SendMessageW(hwnd, LB_RESETCONTENT, 0, 0);
        for (const std::wstring& item : items_) SendMessageW(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        SendMessageW(hwnd, LB_SETCURSEL, static_cast<WPARAM>(index_), 0);
        SendMessageW(hwnd, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(WidestLine()), 0);
        SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(hwnd, nullptr, TRUE);
    }

    // A list box scrolls sideways only as far as it is told (and only with
    // WS_HSCROLL): the widest line in the list's font, with the margins
    // the list draws each line between.
    int WidestLine() const {
        const HWND hwnd = Window();
        const HDC dc = GetDC(hwnd);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
        LONG widest = 0;
        for (const std::wstring& item : items_) {
            SIZE size{};
            GetTextExtentPoint32W(dc, item.c_str(), static_cast<int>(item.size()), &size);
            widest = std::max(widest, size.cx);
        }
        SelectObject(dc, old);
        ReleaseDC(hwnd, dc);
        return widest == 0 ? 0 : widest + 2 * GetSystemMetrics(SM_CXEDGE);
    }

    TListBox& list_;
    std::vector<std::wstring> items_;
    int index_ = -1;
};

}  // namespace

std::unique_ptr<ListBox> MakeListBox(TListBox& owner, FormWindow& form) {
    return std::make_unique<Win32ListBox>(owner, form);
}

}  // namespace gui::native::win32
