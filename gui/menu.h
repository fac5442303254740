// A popup menu of the form library: the platform's own menu, opened by the
// program at a control, with numbered items and an optional note above
// them. A menu belongs to one form, which creates it and owns it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/types.h"

namespace gui {

class TControl;
class TForm;
namespace native {
class PopupMenu;
}

struct TMenuItem {
    std::string Caption;
    bool Enabled = true;
};

class TPopupMenu : public TObject {
public:
    TPopupMenu(TForm& owner, std::string name);
    ~TPopupMenu() override;

    const std::string& Name() const { return name_; }
    TForm& Owner() const { return owner_; }

    // What assistive technology calls the menu: it has no title bar.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& name);

    // The items, numbered from 1 in this order: the number stands before
    // each caption and is its accelerator key (for the first nine).
    std::vector<TMenuItem> Items;
    // A line above the items that says something and cannot be chosen;
    // empty for none.
    std::string Note;

    // Opens the menu below control and waits until it closes. Returns the
    // index of the item chosen (from 0), or -1 when none was (Escape, a
    // click elsewhere). The focus is where it was before, the field's
    // selection as it was.
    int Popup(const TControl& at);
    // True while Popup waits for the menu to close.
    bool IsOpen() const { return open_; }

private:
    TForm& owner_;
    std::string name_;
    std::string accessibleName_;
    std::unique_ptr<native::PopupMenu> native_;
    bool open_ = false;
};

// An item's caption as the menu shows it: its number (its accelerator)
// and its text, an ampersand in the text shown as one.
std::string MenuItemCaption(int number, const std::string& text);

}  // namespace gui
