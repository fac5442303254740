// What every backend provides: thin wrappers of native windows. They hold no
// behaviour of their own; focus rules, keys and hints are decided by the
// backend-neutral form code, which the backends call with what happened.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/types.h"

namespace gui {
class TApplication;
class TButton;
class TEdit;
class TForm;
class TStaticText;
}  // namespace gui

namespace gui::native {

class Control {
public:
    virtual ~Control() = default;
    // Pixels on this screen, within the form's client area.
    virtual void SetBounds(const TRect& pixels) = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetHint(const std::string& hint) = 0;
    // What assistive technology reads as the name (empty: the platform's
    // default) and as the description.
    virtual void SetAccessibleName(const std::string& name) = 0;
    virtual void SetAccessibleDescription(const std::string& description) = 0;
    virtual void SetFocus(TFocusReason reason) = 0;
    virtual bool Focused() const = 0;
};

class Edit : public Control {
public:
    virtual void SetMaxLength(int length) = 0;
    virtual void SetCharCase(TCharCase charCase) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void SetImeDisabled(bool disabled) = 0;
    virtual void SelectAll() = 0;
    virtual std::string SelText() const = 0;
    virtual void CopyToClipboard() = 0;
    // Types ch at the caret, as if the user had typed it.
    virtual void TypeChar(TChar ch) = 0;
};

class Label : public Control {
public:
    // Assistive technology learns that the label labels these controls.
    virtual void SetLabelFor(const std::vector<Control*>& controls) = 0;
};

class Form {
public:
    virtual ~Form() = default;
    virtual std::unique_ptr<Edit> CreateEdit(TEdit& owner) = 0;
    virtual std::unique_ptr<Control> CreateButton(TButton& owner) = 0;
    virtual std::unique_ptr<Label> CreateStaticText(TStaticText& owner) = 0;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetClientSize(int width, int height) = 0;  // pixels
    virtual void SetFont(const TFont& font) = 0;
    // The font's em height in this screen's pixels (12 at 96 dpi).
    virtual double FontPixelHeight() const = 0;
    virtual void SetIcon(const TIcon& icon) = 0;
    virtual void SetStayOnTop(bool onTop) = 0;
    // Size of the whole desktop, all monitors, counted from the origin.
    virtual TRect DesktopRect() const = 0;
    // Outer size of the window, frame included, as far as it is known.
    virtual TRect FrameRect() const = 0;
    virtual void MoveFrameTo(int left, int top) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual bool Visible() const = 0;
};

class App {
public:
    virtual ~App() = default;
    virtual void SetTitle(const std::string& title) = 0;
    // Runs until the form has closed.
    virtual void Run(TForm& mainForm) = 0;
    // A modal box in front of owner (null: the active window).
    virtual int MessageBox(TForm* owner, const std::string& text, const std::string& caption,
                           unsigned flags) = 0;
};

// Backend entry points.
std::unique_ptr<App> CreateApp();
std::unique_ptr<Form> CreateForm(TForm& owner);

}  // namespace gui::native
