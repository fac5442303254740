// Whether a message box or a popup menu of the library is open: the form
// beneath takes no drop meanwhile. Internal to the library.
#pragma once

namespace gui::detail {

bool ModalOpen();

// Counts a box or menu as open for its lifetime.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

}  // namespace gui::detail
