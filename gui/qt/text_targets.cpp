// Text written back to the X11 clipboard in the plain-text targets its
// owner offered. Qt's xcb clipboard lists the targets of a QMimeData's
// formats by their names, and answers UTF8_STRING, text/plain and
// text/plain;charset=utf-8 with the bytes of the data's "text/plain"; but
// it makes STRING and TEXT of those bytes itself (Latin-1 with '?' for
// whatever has no byte there, invalid UTF-8 included) and lists STRING
// and TEXT with every "text/plain". So STRING, TEXT and COMPOUND_TEXT are
// answered here, by a native event filter that sees each request before
// Qt does, made from the one text when asked for.
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "gui/qt/backend.h"
#include "gui/qt/x11.h"

// Xlib last: its macros (None, Bool, Status...) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace gui::native::qt {

const std::array<const char*, 6> kTextTargets = {"UTF8_STRING",   "STRING",     "TEXT",
                                                  "COMPOUND_TEXT", "text/plain", "text/plain;charset=utf-8"};

namespace {

const QString kPlainText = QStringLiteral("text/plain");

QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// The text's characters: UTF-8 when it is valid UTF-8 throughout, else one
// character a byte (ISO 8859-1), as a program offering the same Latin-1
// bytes as UTF8_STRING and STRING means them.
QString Characters(const std::string& text) {
    return IsUtf8(text) ? QString::fromUtf8(Bytes(text)) : QString::fromLatin1(Bytes(text));
}

// The text in ISO 8859-1; nothing when a character has no byte there.
std::optional<QByteArray> Latin1(const std::string& text) {
    if (!IsUtf8(text)) return Bytes(text);
    const QString characters = QString::fromUtf8(Bytes(text));
    const bool fits = std::all_of(characters.begin(), characters.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (!fits) return std::nullopt;
    return characters.toLatin1();
}

Display* XlibDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

struct Answer {
    xcb_atom_t type = XCB_ATOM_NONE;  // none: the text cannot be given so
    QByteArray bytes;
};

// The text as Xlib converts it in the style: its type is the encoding
// Xlib chose. A NUL of the text separates two strings of Xlib's list,
// which it writes with a NUL between them. Nothing when Xlib cannot
// convert every character.
Answer XlibText(const std::string& text, XICCEncodingStyle style) {
    Display* display = XlibDisplay();
    if (!display) return {};
    QList<QByteArray> parts = Characters(text).toUtf8().split('\0');
    std::vector<char*> list;
    for (QByteArray& part : parts) list.push_back(part.data());
    XTextProperty property{};
    const int result = Xutf8TextListToTextProperty(display, list.data(), static_cast<int>(list.size()), style, &property);
    Answer answer;
    if (result == Success && property.format == 8) {
        answer = {static_cast<xcb_atom_t>(property.encoding),
                  QByteArray(reinterpret_cast<const char*>(property.value), static_cast<qsizetype>(property.nitems))};
    }
    if (property.value) XFree(property.value);
    return answer;
}

// The clipboard's data: the text's bytes as "text/plain" (Qt answers
// UTF8_STRING with them), the formats it offers by their target names.
class OfferedText final : public QMimeData {
public:
    OfferedText(std::string text, QStringList formats) : text_(std::move(text)), formats_(std::move(formats)) {}

    QStringList formats() const override { return formats_; }
    bool hasFormat(const QString& format) const override {
        return format == kPlainText || formats_.contains(format);
    }

    // What a program asking for target (a name of kTextTargets) gets.
    Answer Make(const QString& target) const {
        if (!formats_.contains(target)) return {};
        if (target == QLatin1String("STRING")) {
            const std::optional<QByteArray> latin1 = Latin1(text_);
            return latin1 ? Answer{XCB_ATOM_STRING, *latin1} : Answer{};
        }
        return XlibText(text_, target == QLatin1String("TEXT") ? XStdICCTextStyle : XCompoundTextStyle);
    }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override {
        if (format == kPlainText || (format.startsWith(kPlainText) && formats_.contains(format))) return Bytes(text_);
        return {};
    }

private:
    const std::string text_;
    const QStringList formats_;
};

// The request's target as a name Make answers; empty for the targets Qt
// answers and for other selections.
QString TargetName(xcb_connection_t* c, const xcb_selection_request_event_t& r) {
    static const xcb_atom_t clipboard = InternAtom(c, "CLIPBOARD"), text = InternAtom(c, "TEXT"),
                            compound = InternAtom(c, "COMPOUND_TEXT");
    if (r.selection != clipboard) return {};
    if (r.target == XCB_ATOM_STRING) return QStringLiteral("STRING");
    if (r.target == text) return QStringLiteral("TEXT");
    if (r.target == compound) return QStringLiteral("COMPOUND_TEXT");
    return {};
}

// The answer goes in one property; a text longer than one request holds
// is refused (Qt's own answers take such a text in pieces).
void Send(xcb_connection_t* c, const xcb_selection_request_event_t& r, const Answer& answer) {
    xcb_atom_t property = r.property != XCB_ATOM_NONE ? r.property : r.target;  // a requestor of old names none
    const std::size_t room = static_cast<std::size_t>(xcb_get_maximum_request_length(c)) * 4 - 64;
    if (answer.type == XCB_ATOM_NONE || static_cast<std::size_t>(answer.bytes.size()) > room) {
        property = XCB_ATOM_NONE;
    } else {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, answer.type, 8,
                            static_cast<uint32_t>(answer.bytes.size()), answer.bytes.constData());
    }
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = r.time;
    n.requestor = r.requestor;
    n.selection = r.selection;
    n.target = r.target;
    n.property = property;
    xcb_send_event(c, 0, r.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
    xcb_flush(c);
}

// Answers the requests for the targets Qt would answer wrongly while the
// clipboard holds an OfferedText.
class TextRequests final : public QAbstractNativeEventFilter {
public:
    QPointer<OfferedText> current;  // Qt deletes it when the clipboard changes hands

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!current || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_SELECTION_REQUEST) return false;
        const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event);
        xcb_connection_t* c = X11Connection();
        const QString target = TargetName(c, request);
        if (target.isEmpty()) return false;
        Send(c, request, current->Make(target));
        return true;
    }
};

}  // namespace

// Qt lists STRING and TEXT with text/plain: text/plain is offered only
// when STRING can be, and brings both (answered here) with it.
QMimeData* OfferedTextData(const std::string& text, const std::vector<std::string>& formats) {
    if (!X11Connection()) return nullptr;
    const bool latin1 = Latin1(text).has_value();
    QStringList offered;
    const auto offer = [&](const std::string& name) {
        const bool can = name == "STRING" ? latin1 : (name != "TEXT" && name != "COMPOUND_TEXT") || XlibDisplay();
        if (can && !offered.contains(QString::fromStdString(name))) offered << QString::fromStdString(name);
    };
    for (const std::string& name : formats) {
        if (std::find(kTextTargets.begin(), kTextTargets.end(), name) == kTextTargets.end()) continue;
        if (name != "text/plain") offer(name);
        else if (latin1) {
            for (const char* brought : {"text/plain", "STRING", "TEXT"}) offer(brought);
        }
    }
    if (offered.isEmpty()) return nullptr;
    static TextRequests requests;
    static const bool installed = (QCoreApplication::instance()->installNativeEventFilter(&requests), true);
    (void)installed;
    auto* data = new OfferedText(text, offered);
    requests.current = data;
    return data;
}

}  // namespace gui::native::qt
