// The Qt window behind TForm: a fixed-size top-level widget.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "gui/forms.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {


QImage IconImage(const TIcon& icon) {
    QImage image(TIcon::Size, TIcon::Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < TIcon::Size; ++y) {
        for (int x = 0; x < TIcon::Size; ++x) {
            const char c = icon.Rows[y][x];
            if (c == '#') image.setPixel(x, y, qRgba(0, 0, 0, 255));
            if (c == 'o') image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return image;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A window's 32-bit property of the given type as a list of numbers.
std::vector<uint32_t> Numbers(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// The frame an X11 window manager will put around the window, asked for
// before the window is mapped (_NET_REQUEST_FRAME_EXTENTS), so that the
// first placement can count it. Nothing on other displays or where the
// window manager offers no such answer; half a second at most.
QMargins AnnouncedFrame(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> supported = Numbers(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) return {};
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    for (int tries = 0; tries < 100; ++tries) {
        const std::vector<uint32_t> v = Numbers(c, message.window, extents, XCB_ATOM_CARDINAL);
        if (v.size() == 4) {  // left, right, top, bottom in the screen's pixels; Qt counts scaled ones
            const double ratio = window->devicePixelRatioF();
            const auto scaled = [ratio](uint32_t n) { return static_cast<int>(std::lround(n / ratio)); };
            return QMargins(scaled(v[0]), scaled(v[2]), scaled(v[1]), scaled(v[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {};
}

class QtForm final : public Form {
public:
    QtForm() : window_(new QWidget(nullptr, kFlags)) {}
    ~QtForm() override { delete window_; }

    std::unique_ptr<Edit> CreateEdit(TEdit& owner) override { return MakeEdit(owner, window_); }
    std::unique_ptr<Control> CreateButton(TButton& owner) override { return MakeButton(owner, window_); }
    std::unique_ptr<Label> CreateStaticText(TStaticText& owner) override {
        return MakeStaticText(owner, window_);
    }

    void SetCaption(const std::string& caption) override { window_->setWindowTitle(ToQ(caption)); }
    void SetClientSize(int width, int height) override { window_->setFixedSize(width, height); }

    void SetFont(const TFont& font) override {
        const QFont f = FormFont(font);
        // The program's default font too: hints and the version box show
        // Japanese text in the same gothic, and widgets that lay out once
        // in the default font before taking the window's resolve no second
        // font family.
        QApplication::setFont(f);
        window_->setFont(f);
    }

    double FontPixelHeight() const override {
        return window_->font().pointSizeF() * window_->logicalDpiY() / kPointsPerInch;
    }

    void SetIcon(const TIcon& icon) override {
        QIcon all(QPixmap::fromImage(IconImage(icon)));
        for (std::size_t i = 0; i < icon.ImageCount; ++i) {
            QPixmap size;
            if (size.loadFromData(icon.Images[i].Data, static_cast<uint>(icon.Images[i].Length), "PNG")) {
                all.addPixmap(size);
            }
        }
        window_->setWindowIcon(all);
    }

    void SetStayOnTop(bool onTop) override { window_->setWindowFlag(Qt::WindowStaysOnTopHint, onTop); }

    TRect DesktopRect() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return {};
        const QRect all = screen->virtualGeometry();
        // Counted from the origin, as far as the desktop reaches.
        return {0, 0, all.right() + 1, all.bottom() + 1};
    }

    // Before the first show Qt knows no frame yet: the one the window
    // manager announces is counted.
    TRect FrameRect() const override {
        QRect r = window_->frameGeometry();
        if (!window_->isVisible() && r == window_->geometry()) {
            announced_ = AnnouncedFrame(window_);
            r = r.marginsAdded(announced_);
        }
        return {r.x(), r.y(), r.width(), r.height()};
    }

    // Qt places a window that is made but not yet shown by its client
    // area: the announced frame is added back.
    void MoveFrameTo(int left, int top) override {
        window_->move(left + announced_.left(), top + announced_.top());
    }
    bool Show() override {
        window_->show();
        return true;
    }
    void Close() override { window_->close(); }
    bool Visible() const override { return window_->isVisible(); }

    QWidget* Window() const { return window_; }

private:
    static constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                              Qt::WindowCloseButtonHint;
    QWidget* window_;
    mutable QMargins announced_;  // the frame the window manager announced before the first show
};

}  // namespace

QWidget* WindowOf(const TForm& form) { return static_cast<const QtForm&>(form.Native()).Window(); }

}  // namespace gui::native::qt

namespace gui::native {
std::unique_ptr<Form> CreateForm(TForm&) { return std::make_unique<qt::QtForm>(); }
}  // namespace gui::native
