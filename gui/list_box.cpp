#include "gui/list_box.h"

#include <algorithm>
#include <utility>

#include "gui/forms.h"
#include "gui/native.h"

namespace gui {

TListBox::TListBox(TForm& owner, std::string name) : TControl(owner, TControlKind::ListBox, std::move(name)) {
    SetTabStop(true);
    AttachNative(owner.Native().CreateListBox(*this));
}

native::ListBox& TListBox::NativeList() const { return static_cast<native::ListBox&>(Native()); }

void TListBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = items_.empty() ? -1 : 0;
    NativeList().SetItems(items_, itemIndex_);
    if (OnChange) OnChange(this);
}

void TListBox::SetItemIndex(int index) {
    const int count = static_cast<int>(items_.size());
    const int chosen = count == 0 ? -1 : std::clamp(index, 0, count - 1);
    if (chosen == itemIndex_) return;
    itemIndex_ = chosen;
    NativeList().SetItemIndex(chosen);
    if (OnChange) OnChange(this);
}

void TListBox::Selected(int index) {
    if (index == itemIndex_ || index < -1 || index >= static_cast<int>(items_.size())) return;
    itemIndex_ = index;
    if (OnChange) OnChange(this);
}

void TListBox::DoubleClicked(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    Selected(index);
    if (OnDblClick) OnDblClick(this);
}

}  // namespace gui
