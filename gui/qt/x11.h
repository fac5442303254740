// The X11 side of the Qt backend: the xcb connection Qt already holds, and
// the frame a window manager announces before the window is mapped.
#pragma once

#include <QMargins>
#include <xcb/xcb.h>

#include <array>

class QWidget;

namespace gui::native::qt {

// Qt's own connection to the X server; null on other displays.
xcb_connection_t* X11Connection();
// The atom of a name, made when there is none yet; None when the server
// does not answer.
xcb_atom_t InternAtom(xcb_connection_t* c, const char* name);

// The atoms of the frame request, asked for together when the form is made
// and read at its first show: their answers have come by then, and the
// show waits for none of them.
class FrameAtoms {
public:
    xcb_atom_t request = XCB_ATOM_NONE;    // _NET_REQUEST_FRAME_EXTENTS
    xcb_atom_t extents = XCB_ATOM_NONE;    // _NET_FRAME_EXTENTS
    xcb_atom_t supported = XCB_ATOM_NONE;  // _NET_SUPPORTED

    FrameAtoms();
    ~FrameAtoms();
    FrameAtoms(const FrameAtoms&) = delete;
    FrameAtoms& operator=(const FrameAtoms&) = delete;

    // The connection they were asked on, null on other displays.
    xcb_connection_t* Connection();

private:
    xcb_connection_t* c_;
    std::array<xcb_intern_atom_cookie_t, 3> cookies_{};
    bool pending_ = false;
};

// The frame an X11 window manager will put around the window, asked for
// before the window is mapped (_NET_REQUEST_FRAME_EXTENTS), so that the
// first placement can count it. Nothing on other displays or where the
// window manager offers no such answer; half a second at most.
QMargins AnnouncedFrame(QWidget* window, FrameAtoms& atoms);

}  // namespace gui::native::qt
