// The clipboard on Qt. On X11 the text of another program's selection is
// asked for through the xcb connection Qt uses (selection.cpp), so that a
// text too long to take is cut off after its first pieces; elsewhere
// (offscreen, Wayland) and for this program's own text Qt's clipboard
// answers.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "gui/clipboard.h"
#include "gui/qt/backend.h"

namespace gui {
namespace {

// The text up to its first NUL and at most limit + 1 bytes of it.
std::string Bounded(std::string text, std::size_t limit) {
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    if (text.size() > limit) text.resize(limit + 1);
    return text;
}

}  // namespace

std::optional<std::string> ClipboardText(std::size_t limit) {
    if (native::qt::SelectionRead foreign = native::qt::ReadForeignClipboard(limit); foreign.asked) {
        if (!foreign.text) return std::nullopt;
        return Bounded(std::move(*foreign.text), limit);
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText()) return std::nullopt;
    return Bounded(native::qt::FromQ(data->text()), limit);
}

// On X11 the text is only offered: Qt asks for the selection and reports
// no refusal (it prints a warning). It is on the clipboard once this
// program owns the selection.
bool SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(native::qt::ToQ(text));
    return native::qt::OwnsClipboardSelection();
}

}  // namespace gui
