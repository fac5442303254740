#include "gui/qt/x11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace gui::native::qt {
namespace {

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

}  // namespace

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

FrameAtoms::FrameAtoms() : c_(X11Connection()) {
    if (!c_) return;
    static constexpr std::array<const char*, 3> kNames = {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
                                                          "_NET_SUPPORTED"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        cookies_[i] = xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(kNames[i])), kNames[i]);
    }
    xcb_flush(c_);
    pending_ = true;
}

FrameAtoms::~FrameAtoms() {
    if (!pending_) return;
    for (const xcb_intern_atom_cookie_t& cookie : cookies_) xcb_discard_reply(c_, cookie.sequence);
}

xcb_connection_t* FrameAtoms::Connection() {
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


}  // namespace gui::native::qt
