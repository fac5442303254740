#include <utility>

#include "gui/forms.h"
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

void TApplication::Initialize() {
    if (!native_) native_ = native::CreateApp();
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
    return native_->MessageBox(mainForm_, text, caption, flags);
}

}  // namespace gui
