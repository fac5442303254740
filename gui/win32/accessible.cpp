// What MSAA clients (screen readers on Windows) read of a control: the
// system's own accessible object of its window, with the name, description
// and states the form library gives. oleacc is loaded on the first question
// from such a client, so a start without one loads nothing more.
#include <oleacc.h>

#include <string>
#include <utility>

#include "gui/controls.h"
#include "gui/win32/control.h"

namespace gui::native::win32 {
namespace {

using CreateStdFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using AllocFn = BSTR(WINAPI*)(const OLECHAR*);
using ComInitFn = HRESULT(WINAPI*)(void*, DWORD);

struct Oleacc {
    CreateStdFn createStd = nullptr;
    LresultFn lresult = nullptr;
    AllocFn alloc = nullptr;
    bool Usable() const { return createStd && lresult && alloc; }
};

template <class Fn>
Fn Entry(const wchar_t* dll, const char* name) {
    HMODULE module = LoadLibraryW(dll);
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// Loaded on the GUI thread, which also joins COM there: the object goes to
// the client marshalled, and marshalling needs an apartment.
const Oleacc& Library() {
    static const Oleacc lib = [] {
        if (const auto init = Entry<ComInitFn>(L"ole32.dll", "CoInitializeEx")) {
            init(nullptr, COINIT_APARTMENTTHREADED);
        }
        return Oleacc{Entry<CreateStdFn>(L"oleacc.dll", "CreateStdAccessibleObject"),
                      Entry<LresultFn>(L"oleacc.dll", "LresultFromObject"),
                      Entry<AllocFn>(L"oleaut32.dll", "SysAllocString")};
    }();
    return lib;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The system's object answers everything but what the form library knows
// better: the name, the description, that a hidden control takes no focus
// and that a read-only field is read-only. They are read from the control's
// wrapper at each question (a client may keep the object longer than the
// window lives: then the system's object answers alone). A window of the
// system's own (a popup menu's) gets only its name, given once.
class ControlAccessible final : public IAccessible, public IOleWindow {
public:
    ControlAccessible(HWND hwnd, IAccessible* standard) : hwnd_(hwnd), inner_(standard), ofControl_(true) {}
    ControlAccessible(HWND hwnd, IAccessible* standard, std::wstring name)
        : hwnd_(hwnd), inner_(standard), name_(std::move(name)), ofControl_(false) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
        } else if (riid == __uuidof(IOleWindow)) {
            *out = static_cast<IOleWindow*>(this);
        } else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* hwnd) override {
        *hwnd = hwnd_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return inner_->GetTypeInfoCount(n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID lcid, ITypeInfo** info) override {
        return inner_->GetTypeInfo(i, lcid, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT n, LCID lcid, DISPID* ids) override {
        return inner_->GetIDsOfNames(riid, names, n, lcid, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* info, UINT* arg) override {
        return inner_->Invoke(id, riid, lcid, flags, params, result, info, arg);
    }

    // IAccessible: ours
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!ofControl_ && IsSelf(child) && !name_.empty()) return Answer(name_, name);
        const ChildWindow* control = Control(child);
        if (!control || control->AccessibleName().empty()) return inner_->get_accName(child, name);
        return Answer(control->AccessibleName(), name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const ChildWindow* control = Control(child);
        if (!control) return inner_->get_accDescription(child, description);
        return Answer(control->AccessibleDescription(), description);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const HRESULT hr = inner_->get_accState(child, state);
        const ChildWindow* control = Control(child);
        if (FAILED(hr) || !control || state->vt != VT_I4) return hr;
        if (!IsWindowVisible(hwnd_)) state->lVal &= ~STATE_SYSTEM_FOCUSABLE;
        const bool edit = control->Owner().Kind() == TControlKind::Edit;
        if (edit && static_cast<const TEdit&>(control->Owner()).ReadOnly()) state->lVal |= STATE_SYSTEM_READONLY;
        return hr;
    }

    // IAccessible: the system's
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* n) override { return inner_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return inner_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return inner_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return inner_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return inner_->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return inner_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return inner_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return inner_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return inner_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return inner_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return inner_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT child) override {
        return inner_->accLocation(x, y, w, h, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long dir, VARIANT start, VARIANT* end) override {
        return inner_->accNavigate(dir, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return inner_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return inner_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return inner_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return inner_->put_accValue(child, value);
    }

private:
    ~ControlAccessible() { inner_->Release(); }

    const ChildWindow* Control(const VARIANT& child) const {
        return ofControl_ && IsSelf(child) ? ChildWindowOf(hwnd_) : nullptr;
    }

    static HRESULT Answer(const std::wstring& text, BSTR* out) {
        if (text.empty()) {
            *out = nullptr;
            return S_FALSE;
        }
        *out = Library().alloc(text.c_str());
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    HWND hwnd_;
    IAccessible* inner_;
    std::wstring name_;
    bool ofControl_;
    ULONG refs_ = 1;
};

// The object of hwnd's client area: a control's when name is null.
bool Answer(HWND hwnd, const std::wstring* name, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (static_cast<DWORD>(lp) != static_cast<DWORD>(OBJID_CLIENT) || !hwnd) return false;
    const Oleacc& lib = Library();
    if (!lib.Usable()) return false;
    IAccessible* standard = nullptr;
    if (FAILED(lib.createStd(hwnd, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard)))) {
        return false;
    }
    auto* ours = name ? new ControlAccessible(hwnd, standard, *name) : new ControlAccessible(hwnd, standard);
    result = lib.lresult(__uuidof(IAccessible), wp, static_cast<IAccessible*>(ours));
    ours->Release();
    return true;
}

}  // namespace

bool AnswerGetObject(const ChildWindow& child, WPARAM wp, LPARAM lp, LRESULT& result) {
    return Answer(child.Window(), nullptr, wp, lp, result);
}

bool AnswerGetObjectNamed(HWND hwnd, const std::wstring& name, WPARAM wp, LPARAM lp, LRESULT& result) {
    return Answer(hwnd, &name, wp, lp, result);
}

}  // namespace gui::native::win32
