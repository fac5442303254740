// What a screen reader on Windows reads of the main window through MSAA, in
// process: each control's accessible object as AccessibleObjectFromWindow
// gives it (the answer to WM_GETOBJECT), its name, description and states,
// and the event that tells a reader the description changed after GO.
#include "gui/win32/backend.h"

#include <oleacc.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "gui/win32/control.h"
#include "tests/hints_fixture.h"
#include "ui/form_unit.h"

namespace {

using gui::native::win32::CreateWindowIfNeeded;
using gui::native::win32::Narrow;

struct Com {
    Com() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Com() { CoUninitialize(); }
};

// The accessible object of a window's client area, as a client asks for it.
struct Accessible {
    explicit Accessible(HWND hwnd) {
        hr = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&acc));
    }
    ~Accessible() {
        if (acc) acc->Release();
    }
    static VARIANT Self() {
        VARIANT v;
        v.vt = VT_I4;
        v.lVal = CHILDID_SELF;
        return v;
    }
    std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
        BSTR s = nullptr;
        if (FAILED((acc->*get)(Self(), &s)) || !s) return {};
        std::string text = Narrow(s);
        SysFreeString(s);
        return text;
    }
    std::string Name() const { return Text(&IAccessible::get_accName); }
    std::string Description() const { return Text(&IAccessible::get_accDescription); }
    LONG State() const {
        VARIANT v;
        VariantInit(&v);
        return SUCCEEDED(acc->get_accState(Self(), &v)) && v.vt == VT_I4 ? v.lVal : -1;
    }

    HRESULT hr = E_FAIL;
    IAccessible* acc = nullptr;
};

struct Expected {
    const char* control;
    const char* name;
};

// Names: each field by its row and place, buttons and labels by their
// captions; the descriptions are the hints (tests/hints.tsv).
const Expected kNamed[] = {
    {"Edit1", "アドレス 1"}, {"Edit2", "アドレス 2"}, {"Edit3", "アドレス 3"}, {"StaticText1", "アドレス"},
    {"StaticText2", "データ"}, {"Edit4", "データ 1"}, {"Edit5", "データ 2"}, {"Edit6", "データ 3"},
    {"Edit7", "データ 4"}, {"Button1", "GO"}, {"Button2", "END"}, {"StaticText3", "Sum"},
    {"Edit8", "Sum"}, {"Button3", "Info"}, {"Button4", "CLS"}, {"Button5", "Copy"},
};

class AccessibleWindow : public testing::Test {
protected:
    HWND Handle(const char* name) { return CreateWindowIfNeeded(*form.FindControl(name)); }

    Com com;
    TForm1 form;
};

TEST_F(AccessibleWindow, EveryControlNamedAndDescribed) {
    for (const Expected& e : kNamed) {
        const Accessible a(Handle(e.control));
        ASSERT_EQ(a.hr, S_OK) << e.control;
        EXPECT_EQ(a.Name(), e.name) << e.control;
        EXPECT_EQ(a.Description(), std::string(korvane::test::HintOf(e.control))) << e.control;
    }
}

TEST_F(AccessibleWindow, StatesTrue) {
    form.Show();
    const Accessible copy(Handle("Button5")), sum(Handle("Edit8")), carrier(Handle("Edit9"));
    EXPECT_NE(copy.State() & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_NE(sum.State() & STATE_SYSTEM_READONLY, 0);
    EXPECT_NE(carrier.State() & STATE_SYSTEM_INVISIBLE, 0);
    EXPECT_EQ(carrier.State() & STATE_SYSTEM_FOCUSABLE, 0);
    EXPECT_EQ(Accessible(Handle("Edit1")).State() & STATE_SYSTEM_READONLY, 0);
}

std::vector<HWND> descriptionChanges;

void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) descriptionChanges.push_back(hwnd);
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// After GO the first field, where the focus is, carries the result; a reader
// hears of it by the description-change event, and by the focus move.
TEST_F(AccessibleWindow, ResultOfGoHeardOnTheFirstField) {
    form.Show();
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE,
                                               nullptr, Heard, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    const struct {
        const char* fields[7];
        const char* heard;
    } cases[] = {{{"40", "00", "7F", "00", "", "", ""}, "Sum 41、アドレス上位バイト"},
                 {{"40", "", "7F", "00", "", "", ""}, "Sum NG、アドレス上位バイト"}};
    for (const auto& c : cases) {
        gui::TEdit* fields[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7};
        for (int i = 0; i < 7; ++i) fields[i]->SetText(c.fields[i]);
        form.Button1->SetFocus();
        Pump();
        descriptionChanges.clear();
        form.Button1->Click();
        Pump();
        EXPECT_EQ(Accessible(Handle("Edit1")).Description(), c.heard);
        EXPECT_EQ(std::count(descriptionChanges.begin(), descriptionChanges.end(), Handle("Edit1")), 1);
        EXPECT_EQ(GetFocus(), Handle("Edit1"));
    }
    // The focus moves on: the hint alone again.
    form.Edit2->SetFocus();
    Pump();
    EXPECT_EQ(Accessible(Handle("Edit1")).Description(), "アドレス上位バイト");
    UnhookWinEvent(hook);
}

// The menu of notations has no title bar: a reader hears it by its name,
// read here from the menu's window while the menu is up, then ended.
std::string menuName;

BOOL CALLBACK ReadMenuName(HWND hwnd, LPARAM) {
    wchar_t cls[8] = {};
    GetClassNameW(hwnd, cls, 8);
    if (std::wstring(cls) != L"#32768" || !IsWindowVisible(hwnd)) return TRUE;
    menuName = Accessible(hwnd).Name();
    EndMenu();
    return FALSE;
}

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), ReadMenuName, 0); }

TEST_F(AccessibleWindow, MenuOfNotationsNamed) {
    form.Show();
    Pump();
    menuName = "(no menu came up)";
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, ReadOpenMenu);
    form.Button5ContextPopup(nullptr);
    KillTimer(nullptr, timer);
    EXPECT_EQ(menuName, "形式を選んでコピー");
}

}  // namespace
