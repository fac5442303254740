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
    // Forms go before the native application that their windows live in.
    forms_.clear();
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

void TApplication::Run() {
    if (!mainForm_) return;
    mainForm_->Show();
    native_->Run(*mainForm_);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return native_->MessageBox(mainForm_, text, caption, flags);
}

}  // namespace gui
