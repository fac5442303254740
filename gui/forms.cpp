// The form's backend-neutral behaviour: placement, scaling and the focus
// order. What keys, focus arrival and hints do is in input.cpp.
#include "gui/forms.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "gui/menu.h"
#include "gui/native.h"

namespace gui {
namespace {

int ScaleLength(int length, double factor) { return static_cast<int>(std::lround(length * factor)); }

}  // namespace

TForm::TForm() : native_(native::CreateForm(*this)) {}

TForm::~TForm() {
    // Controls go before the native window that holds them; no announcement
    // outlives its control.
    announcer_ = nullptr;
    menus_.clear();
    controls_.clear();
}

void TForm::SetCaption(const std::string& caption) { native_->SetCaption(caption); }

void TForm::SetClientSize(int width, int height) {
    const TRect scaled = Scaled({0, 0, width, height});
    native_->SetClientSize(scaled.Width, scaled.Height);
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    native_->SetFont(font);
}

void TForm::SetIcon(const TIcon& icon) { native_->SetIcon(icon); }

void TForm::SetStayOnTop(bool onTop) {
    native_->SetStayOnTop(onTop);
}

double TForm::ScaleFactor() const {
    const double designHeight = font_.Height > 0 ? font_.Height : 12;
    return native_->FontPixelHeight() / designHeight;
}

TRect TForm::Scaled(const TRect& r) const {
    const double f = ScaleFactor();
    return {ScaleLength(r.Left, f), ScaleLength(r.Top, f), ScaleLength(r.Width, f),
            ScaleLength(r.Height, f)};
}

void TForm::Rescale() {
    for (const auto& c : controls_) c->Native().SetBounds(Scaled(c->BoundsRect()));
}

bool TForm::Show() {
    if (!shown_) {
        // Centred on the whole desktop, frame included; never off its
        // top or left edge.
        const TRect desktop = native_->DesktopRect();
        const TRect frame = native_->FrameRect();
        native_->MoveFrameTo(std::max(0, (desktop.Width - frame.Width) / 2),
                             std::max(0, (desktop.Height - frame.Height) / 2));
    }
    if (!native_->Show()) return false;
    if (!shown_) {
        shown_ = true;
        SelectNext(nullptr, true, true);
    }
    return true;
}

void TForm::Close() { native_->Close(); }
bool TForm::Visible() const { return native_->Visible(); }

bool TForm::MenuOpen() const {
    return std::any_of(menus_.begin(), menus_.end(), [](const auto& menu) { return menu->IsOpen(); });
}

void TForm::Adopt(std::unique_ptr<TControl> control) { controls_.push_back(std::move(control)); }

TPopupMenu* TForm::AddPopupMenu(std::string name) {
    menus_.push_back(std::make_unique<TPopupMenu>(*this, std::move(name)));
    return menus_.back().get();
}

TControl* TForm::ControlAt(int x, int y) const {
    for (const auto& c : controls_) {
        const TRect r = Scaled(c->BoundsRect());
        if (c->Visible() && x >= r.Left && x < r.Left + r.Width && y >= r.Top && y < r.Top + r.Height) return c.get();
    }
    return nullptr;
}

TControl* TForm::FindControl(std::string_view name) const {
    for (const auto& c : controls_) {
        if (c->Name() == name) return c.get();
    }
    return nullptr;
}

TControl* TForm::ActiveControl() const {
    for (const auto& c : controls_) {
        if (c->Focused()) return c.get();
    }
    return nullptr;
}

std::vector<TControl*> TForm::TabList() const {
    std::vector<TControl*> list;
    for (const auto& c : controls_) list.push_back(c.get());
    std::stable_sort(list.begin(), list.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return list;
}

void TForm::SelectNext(const TControl* from, bool forward, bool checkTabStop) {
    const std::vector<TControl*> list = TabList();
    const auto n = static_cast<std::ptrdiff_t>(list.size());
    if (n == 0) return;
    const auto found = std::find(list.begin(), list.end(), from);
    // Without a starting control, start just before the first (or after
    // the last) so that the walk begins at the end the direction asks for.
    std::ptrdiff_t start = found != list.end() ? found - list.begin() : (forward ? n - 1 : 0);
    for (std::ptrdiff_t step = 1; step <= n; ++step) {
        const std::ptrdiff_t i = ((start + (forward ? step : -step)) % n + n) % n;
        TControl* c = list[static_cast<std::size_t>(i)];
        if (c == from || !c->CanFocus() || (checkTabStop && !c->TabStop())) continue;
        const TFocusReason reason =
            !checkTabStop ? TFocusReason::Other : (forward ? TFocusReason::Tab : TFocusReason::Backtab);
        FocusControlBy(*c, reason);
        return;
    }
}

void TForm::Announce(TControl& control, const std::string& text) {
    if (announcer_ && announcer_ != &control) announcer_->SetAnnouncement("");
    control.SetAnnouncement(text);
    announcer_ = text.empty() ? nullptr : &control;
    if (!text.empty() && arrived_ != &control) Say(text);
}

void TForm::Say(const std::string& text, const std::string& detail) { native_->Say(text, detail); }

void TForm::FocusControlBy(TControl& control, TFocusReason reason) {
    if (!control.CanFocus()) return;
    if (!control.Focused()) arrived_ = &control;
    // The backend may see the move as it happens and report it; the move
    // is reported once, here, after it.
    const bool nested = movingFocus_;
    movingFocus_ = true;
    control.Native().SetFocus(reason);
    movingFocus_ = nested;
    native::InputFocus(control, reason);
}

}  // namespace gui
