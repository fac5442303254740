#include "gui/menu.h"

#include <algorithm>
#include <utility>

#include "gui/controls.h"
#include "gui/forms.h"
#include "gui/native.h"

namespace gui {
namespace {

constexpr int kAcceleratorDigits = 9;

// Ampersands are accelerator marks on every platform: a plain one is doubled.
std::string EscapeAmpersands(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '&') escaped += '&';
        escaped += c;
    }
    return escaped;
}

}  // namespace

TPopupMenu::TPopupMenu(TForm& owner, std::string name)
    : owner_(owner), name_(std::move(name)), native_(owner.Native().CreatePopupMenu(*this)) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::SetAccessibleName(const std::string& name) {
    accessibleName_ = name;
    native_->SetAccessibleName(name);
}

int TPopupMenu::Popup(const TControl& at) {
    std::vector<native::MenuLine> lines;
    if (!Note.empty()) lines.push_back({EscapeAmpersands(Note), false, true});
    const int first = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < Items.size(); ++i) {
        lines.push_back({MenuItemCaption(static_cast<int>(i) + 1, Items[i].Caption), Items[i].Enabled, false});
    }
    open_ = true;
    // A screen reader hears the menu's name as it opens (its items only as
    // the arrows reach them), and the note when no item can be chosen.
    const bool any = std::any_of(Items.begin(), Items.end(), [](const TMenuItem& item) { return item.Enabled; });
    if (!accessibleName_.empty()) owner_.Say(accessibleName_, any ? "" : Note);
    const int chosen = native_->Popup(lines, at);
    open_ = false;
    return chosen < first ? -1 : chosen - first;
}

std::string MenuItemCaption(int number, const std::string& text) {
    const std::string digits = std::to_string(number);
    const std::string mark = number <= kAcceleratorDigits ? "&" : "";
    return mark + digits + " " + EscapeAmpersands(text);
}

}  // namespace gui
