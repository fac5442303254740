// The rules of a drop on a form, the same on every backend.
#include "gui/forms.h"
#include "gui/modal.h"
#include "gui/native.h"

namespace gui {
namespace detail {
namespace {
int modalDepth = 0;
}

bool ModalOpen() { return modalDepth > 0; }
ModalScope::ModalScope() { ++modalDepth; }
ModalScope::~ModalScope() { --modalDepth; }

}  // namespace detail

namespace native {

bool DropAllowed(const TForm& form) { return static_cast<bool>(form.OnDrop) && !detail::ModalOpen(); }

bool InputDrop(TForm& form, const TDrop& drop) {
    if (!DropAllowed(form) || (drop.Files.empty() && drop.Text.empty())) return false;
    form.OnDrop(drop);
    return true;
}

}  // namespace native
}  // namespace gui
