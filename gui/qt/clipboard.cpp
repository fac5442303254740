// The clipboard read on Qt. On X11 the text of another program's selection
// is fetched while this call waits (Qt gives up after a few seconds).
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "gui/clipboard.h"
#include "gui/qt/backend.h"

namespace gui {

std::optional<std::string> ClipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText()) return std::nullopt;
    return native::qt::FromQ(data->text());
}

}  // namespace gui
