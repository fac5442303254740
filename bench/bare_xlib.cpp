// The floor of the machine: one plain X window, mapped, then idle.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

int main() {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return 1;
    const int screen = DefaultScreen(dpy);
    const Window w = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, 239, 94, 0,
                                         BlackPixel(dpy, screen), WhitePixel(dpy, screen));
    XStoreName(dpy, w, "Bare Xlib");
    const unsigned long pid = static_cast<unsigned long>(getpid());
    XChangeProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XSelectInput(dpy, w, ExposureMask);
    XMapWindow(dpy, w);
    for (;;) {
        XEvent ev;
        XNextEvent(dpy, &ev);
    }
}
