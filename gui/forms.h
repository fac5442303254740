// Forms and the application object. A form owns its controls and its popup
// menus; the application owns its forms and runs the message loop.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/controls.h"
#include "gui/menu.h"
#include "gui/types.h"

namespace gui {

namespace native {
class Form;
class App;
}

class TForm : public TObject {
public:
    TForm();
    ~TForm() override;

    void SetCaption(const std::string& caption);
    // Client area in 96-dpi pixels; scaled like the controls.
    void SetClientSize(int width, int height);
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    void SetIcon(const TIcon& icon);
    void SetStayOnTop(bool onTop);
    // Whether the controls show their hints under the pointer.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show) { showHint_ = show; }

    // Shows the form, centred on the desktop, focus on the first control.
    // False, with nothing shown, when the system could not make the window
    // or one of its controls (the reason goes to the error output).
    bool Show();
    void Close();
    bool Visible() const;

    // The ratio of the font's height on this screen to its 96-dpi height.
    double ScaleFactor() const;
    TRect Scaled(const TRect& designRect) const;
    // Places every control anew at ScaleFactor, for a backend whose screen
    // resolution (and so the font's pixel height) has changed.
    void Rescale();

    template <class T>
    T* Add(std::string name) {
        auto control = std::make_unique<T>(*this, std::move(name));
        T* raw = control.get();
        Adopt(std::move(control));
        return raw;
    }
    TPopupMenu* AddPopupMenu(std::string name);
    TControl* FindControl(std::string_view name) const;
    // The visible control whose place holds (x, y), pixels of the client
    // area on this screen; null for none.
    TControl* ControlAt(int x, int y) const;
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
    TControl* ActiveControl() const;

    // Controls sorted by tab order, as Tab and the arrow keys walk them.
    std::vector<TControl*> TabList() const;
    // Moves the focus to the next (or previous) control in tab order that
    // can take it, wrapping round; with checkTabStop only to tab stops.
    void SelectNext(const TControl* from, bool forward, bool checkTabStop);

    // Moves the focus to control; an edit field selects its text unless
    // the reason is a mouse click.
    void FocusControlBy(TControl& control, TFocusReason reason);
    // True while FocusControlBy moves the focus: the focus arrival that the
    // backend reports meanwhile is not reported a second time.
    bool MovingFocus() const { return movingFocus_; }
    // True while one of the form's popup menus is open.
    bool MenuOpen() const;

    // Tells a screen-reader user text at control, which has (or has just
    // been given) the focus, without moving the focus: the control's
    // description carries text before its hint until the focus moves to
    // another control or the next announcement. Empty text withdraws it.
    // A screen reader speaks the description with the focus's arrival;
    // when the focus did not arrive there since the user's last key or
    // click, the text is said at once as well (Say).
    void Announce(TControl& control, const std::string& text);
    // Has a screen reader speak text, then after a pause detail, now,
    // wherever the focus is.
    void Say(const std::string& text, const std::string& detail = "");
    // The user's next key or click begins: the focus has arrived nowhere
    // since (the backends' input reports, gui/input.cpp).
    void BeginInput() { arrived_ = nullptr; }
    // The control that carries an announcement, or null.
    TControl* Announcer() const { return announcer_; }

    native::Form& Native() const { return *native_; }

    // Keys of the whole window, wherever the focus is: they reach it
    // before the control's own handling (gui/input.cpp).
    TShortCutEvent OnShortCut;

private:
    void Adopt(std::unique_ptr<TControl> control);

    std::unique_ptr<native::Form> native_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<std::unique_ptr<TPopupMenu>> menus_;
    TFont font_;
    bool showHint_ = false;
    bool shown_ = false;
    bool movingFocus_ = false;
    TControl* announcer_ = nullptr;
    TControl* arrived_ = nullptr;  // where FocusControlBy moved the focus since BeginInput
};

// What the library is told of the program that uses it.
struct TProgram {
    // The name the system knows the program by: its windows' class (the
    // Win32 window class; on X11 the WM_CLASS Qt gives its windows).
    std::string Name;
    // The Yes and No buttons of a message box, where the library words
    // them itself (Qt; Windows' own boxes word them in the system's
    // language). An & marks the accelerator.
    std::string Yes;
    std::string No;
    // The language of the program's words (an ISO 639 code, "ja"): the
    // toolkit's own words (Qt's field menus and buttons) are shown in it,
    // where the toolkit carries them. Windows words its own menus in the
    // system's language.
    std::string Language;
};

class TApplication : public TObject {
public:
    TApplication();
    ~TApplication() override;

    // Connects to the window system; nothing before this touches the display.
    void Initialize(const TProgram& program);
    const TProgram& Program() const { return program_; }
    void SetTitle(const std::string& title);

    // Creates a form; the first one created becomes the main form.
    template <class T>
    void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        AdoptForm(std::move(form));
    }
    // Shows the main form and dispatches events until it closes. False,
    // at once, when the main form could not be shown.
    bool Run();
    // Shows a modal message box in front of the main form, even one that
    // stays on top, and waits until the user closes it. Returns the button
    // that closed it: idOK, or with mbYesNo idYes (the default, Enter) or
    // idNo. Ctrl+C in the box copies its caption, text and buttons.
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

    native::App& Native() const { return *native_; }

private:
    void AdoptForm(std::unique_ptr<TForm> form);

    std::unique_ptr<native::App> native_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    std::string title_;
    TProgram program_;
};

// The one application object, created by Initialize's caller.
extern TApplication* Application;

}  // namespace gui
