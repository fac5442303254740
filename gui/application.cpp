#include <utility>

#include "gui/forms.h"
#include "gui/modal.h"
#include "gui/native.h"

namespace gui {

namespace {
TApplication theApplication;
}
TApplication* Application = &theApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() {
    // Reached only when Run never ran (tests): by now the toolkit's own
    // statics may be gone, so whatever is left goes with the process.
    for (auto& form : forms_) (void)form.release();
    (void)native_.release();
}

void TApplication::Initialize(const TProgram& program) {
    program_ = program;
    if (!native_) native_ = native::CreateApp(program_);
    if (!title_.empty()) native_->SetTitle(title_);
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    if (native_) native_->SetTitle(title);
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    if (!mainForm_) mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

bool TApplication::Run() {
    if (!mainForm_) return true;
    const bool shown = mainForm_->Show();
    if (shown) native_->Run();
    // Forms go before the native application that their windows live in.
    mainForm_ = nullptr;
    forms_.clear();
    native_.reset();
    return shown;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    // A box that asks Yes or No is answered by one of them: Escape and the
    // window's close button leave it open, as in Windows' own Yes/No box.
    // Every other box is only told, and Escape closes it as OK does.
    const bool escapeCloses = (flags & native::kBoxButtonBits) != mbYesNo;
    const detail::ModalScope open;
    return native_->MessageBox(mainForm_, text, caption, flags, escapeCloses);
}

}  // namespace gui
