// The clipboard on Qt. On X11 the text of another program's selection is
// asked for through the xcb connection Qt uses (selection.cpp), so that a
// text too long to take is cut off after its first pieces; elsewhere
// (offscreen, Wayland) and for this program's own text Qt's clipboard
// answers, with the whole text.
//
// The text is kept as the bytes it came in and written back as bytes
// (plain text's data, not a QString): on X11 Qt hands them to a program
// that asks for UTF-8 text as they are, so any bytes come back unchanged.
// Elsewhere Qt makes them a QString on the way, which keeps only valid
// UTF-8.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <string_view>

#include "gui/clipboard.h"
#include "gui/qt/backend.h"
#include "gui/qt/x11.h"

namespace gui {
namespace {

const QString kPlainText = QStringLiteral("text/plain");

// The length of the UTF-8 sequence that starts with lead and goes on with
// next (0 when it is none): no overlong form, no surrogate, nothing past
// U+10FFFF.
std::size_t SequenceLength(unsigned char lead, unsigned char next) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const bool fits = (lead != 0xE0 || next >= 0xA0) && (lead != 0xED || next < 0xA0);
        return fits ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const bool fits = (lead != 0xF0 || next >= 0x90) && (lead != 0xF4 || next < 0x90);
        return fits ? 4 : 0;
    }
    return 0;
}

}  // namespace

namespace native::qt {

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const std::size_t n = SequenceLength(at(i), i + 1 < text.size() ? at(i + 1) : 0);
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = i + 1; k < i + n; ++k) {
            if ((at(k) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

}  // namespace native::qt

TClipboardText ReadClipboard(std::size_t limit) {
    if (native::qt::SelectionRead foreign = native::qt::ReadForeignClipboard(limit); foreign.asked) {
        if (foreign.state != TClipboardState::Text) return {foreign.state, {}, false, false};
        TClipboardText read = native::ClipboardTextRead(std::move(foreign.text), limit, true);
        read.Formats = std::move(foreign.formats);
        return read;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText()) return {};
    const QByteArray bytes = data->data(kPlainText);
    std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const bool exact = native::qt::X11Connection() != nullptr || native::qt::IsUtf8(text);
    return native::ClipboardTextRead(std::move(text), limit, exact);
}

// On X11 the text is only offered: Qt asks for the selection and reports
// no refusal (it prints a warning). It is on the clipboard once this
// program owns the selection. Elsewhere it is once Qt's clipboard hands
// out this very data.
bool SetClipboardText(const std::string& text, const std::vector<std::string>& formats) {
    QMimeData* data = formats.empty() ? nullptr : native::qt::OfferedTextData(text, formats);
    if (!data) {
        data = new QMimeData;
        data->setData(kPlainText, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data, QClipboard::Clipboard);
    if (const std::optional<bool> owns = native::qt::OwnsClipboardSelection()) return *owns;
    return clipboard->mimeData(QClipboard::Clipboard) == data;
}

}  // namespace gui
