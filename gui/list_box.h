// A list box of the form library: lines of text, one of them selected,
// which the arrow and page keys move while the list has the focus.
#pragma once

#include <string>
#include <vector>

#include "gui/controls.h"

namespace gui {

namespace native {
class ListBox;
}

class TListBox : public TControl {
public:
    TListBox(TForm& owner, std::string name);

    const std::vector<std::string>& Items() const { return items_; }
    // New lines; the first is selected (none when there are none).
    void SetItems(std::vector<std::string> items);
    // The selected line, from 0; -1 for none.
    int ItemIndex() const { return itemIndex_; }
    // Selects a line (kept within the lines) and shows it.
    void SetItemIndex(int index);

    // The selection has moved, by the user or the program.
    TNotifyEvent OnChange;
    // The user double-clicked a line; it is the selected one by then.
    TNotifyEvent OnDblClick;

    // For the backends: the user selected line index.
    void Selected(int index);
    // For the backends: the user double-clicked line index.
    void DoubleClicked(int index);

private:
    native::ListBox& NativeList() const;

    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

}  // namespace gui
