// The reading rule every backend's clipboard shares.
#include "gui/native.h"

namespace gui::native {

TClipboardText ClipboardTextRead(std::string text, std::size_t limit, bool exact) {
    TClipboardText read;
    read.State = TClipboardState::Text;
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
        read.CutAtNul = text.find_first_not_of('\0', nul) != std::string::npos;
        if (!read.CutAtNul) read.NulTail = text.size() - nul;
        text.resize(nul);
    }
    if (text.size() > limit) text.resize(limit + 1);
    read.Text = std::move(text);
    read.Inexact = !exact;
    return read;
}

}  // namespace gui::native
