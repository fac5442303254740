// The Qt window behind TForm: a fixed-size top-level widget.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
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

// The window's icon in every size it comes in. Before the first show the
// window carries only the 32 px picture that its title bar and the task bar
// show (made from the rows, nothing to decode); the other sizes are decoded
// and handed to the window manager once the window has painted for the
// first time, so that neither the decoding nor the larger pictures
// (_NET_WM_ICON holds 350 KB of pixels with them) hold up its first
// appearance. The PNG bytes are the program's constant data.
class IconSizes final : public QObject {
public:
    IconSizes(QWidget* window, const TIcon& icon)
        : QObject(window), window_(window), images_(icon.Images, icon.Images + icon.ImageCount) {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            // After the paint has reached the screen.
            QTimer::singleShot(0, this, [this] { Complete(); });
        }
        return false;
    }

private:
    void Complete() {
        QIcon all = window_->windowIcon();
        for (const TIconImage& image : images_) {
            QPixmap size;
            if (size.loadFromData(image.Data, static_cast<uint>(image.Length), "PNG")) all.addPixmap(size);
        }
        window_->setWindowIcon(all);
        deleteLater();
    }

    QWidget* window_;
    std::vector<TIconImage> images_;
};

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms of the frame request, asked for together when the form is made
// and read at its first show: their answers have come by then, and the
// show waits for none of them.
class FrameAtoms {
public:
    xcb_atom_t request = XCB_ATOM_NONE;    // _NET_REQUEST_FRAME_EXTENTS
    xcb_atom_t extents = XCB_ATOM_NONE;    // _NET_FRAME_EXTENTS
    xcb_atom_t supported = XCB_ATOM_NONE;  // _NET_SUPPORTED

    FrameAtoms() : c_(X11Connection()) {
        if (!c_) return;
        static constexpr std::array<const char*, 3> kNames = {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
                                                              "_NET_SUPPORTED"};
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            cookies_[i] = xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(kNames[i])), kNames[i]);
        }
        xcb_flush(c_);
        pending_ = true;
    }
    ~FrameAtoms() {
        if (!pending_) return;
        for (const xcb_intern_atom_cookie_t& cookie : cookies_) xcb_discard_reply(c_, cookie.sequence);
    }
    FrameAtoms(const FrameAtoms&) = delete;
    FrameAtoms& operator=(const FrameAtoms&) = delete;

    // The connection they were asked on, null on other displays.
    xcb_connection_t* Connection() {
        if (pending_) {
            pending_ = false;
            xcb_atom_t* atoms[] = {&request, &extents, &supported};
            for (std::size_t i = 0; i < cookies_.size(); ++i) {
                xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c_, cookies_[i], nullptr);
                *atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
                std::free(reply);
            }
        }
        return c_;
    }

private:
    xcb_connection_t* c_;
    std::array<xcb_intern_atom_cookie_t, 3> cookies_{};
    bool pending_ = false;
};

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
QMargins AnnouncedFrame(QWidget* window, FrameAtoms& atoms) {
    xcb_connection_t* c = atoms.Connection();
    if (!c) return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::vector<uint32_t> supported = Numbers(c, root, atoms.supported, XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), atoms.request) == supported.end()) return {};
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = atoms.request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::vector<uint32_t> v = Numbers(c, message.window, atoms.extents, XCB_ATOM_CARDINAL);
        if (v.size() == 4) {  // left, right, top, bottom in the screen's pixels; Qt counts scaled ones
            const double ratio = window->devicePixelRatioF();
            const auto scaled = [ratio](uint32_t n) { return static_cast<int>(std::lround(n / ratio)); };
            return QMargins(scaled(v[0]), scaled(v[2]), scaled(v[1]), scaled(v[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
        delete sizes_;
        window_->setWindowIcon(QIcon(QPixmap::fromImage(IconImage(icon))));
        sizes_ = icon.ImageCount > 0 ? new IconSizes(window_, icon) : nullptr;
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
            announced_ = AnnouncedFrame(window_, frameAtoms_);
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
    QPointer<IconSizes> sizes_;  // the icon's other sizes until the first paint; a child of the window
    mutable FrameAtoms frameAtoms_;
    mutable QMargins announced_;  // the frame the window manager announced before the first show
};

}  // namespace

QWidget* WindowOf(const TForm& form) { return static_cast<const QtForm&>(form.Native()).Window(); }

}  // namespace gui::native::qt

namespace gui::native {
std::unique_ptr<Form> CreateForm(TForm&) { return std::make_unique<qt::QtForm>(); }
}  // namespace gui::native
