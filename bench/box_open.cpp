// Times how long Korvane's boxes take to open, by the keyboard as a person
// opens them, on an X display without a window manager:
//
//   box_open [--rounds N] [--warmup N] -- korvane args...
//
// Starts the program and gives its window the focus. Then, in turns whose
// order flips every round: Ctrl+F, the time from the key to the MapNotify
// of the finder box, Escape; Shift+Tab from the first field to Info (not
// timed), Space, the time to the map of the version box, Enter. Either
// box leaves the focus in the first field.
// Keys go through XTEST into the focused window, as a keyboard's do.
//
// Prints the first round, in which each box is made for the first time, as
// "first <finder ms> <Info ms>", then one line per measured round (after
// the warm-up rounds): "<finder ms> <Info ms>"; exit 0.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

extern char** environ;

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "box_open: %s\n", what);
    std::exit(1);
}

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// The next event of `type` for a top-level window other than `except`
// (override-redirect ones, menus and tips, left out); fails after 10 s.
Window WaitFor(Display* dpy, int type, Window except) {
    const double deadline = NowMs() + 10000;
    while (NowMs() < deadline) {
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && type == MapNotify && !ev.xmap.override_redirect && ev.xmap.window != except)
                return ev.xmap.window;
            if (ev.type == UnmapNotify && type == UnmapNotify && ev.xunmap.window != except) return ev.xunmap.window;
        }
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(deadline - NowMs()) + 1);
    }
    Fail(type == MapNotify ? "timed out waiting for a box to map" : "timed out waiting for a box to close");
}

// Presses the keys (modifiers first) and lets them go in reverse order.
void Keys(Display* dpy, std::initializer_list<KeySym> syms) {
    for (KeySym s : syms) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, s), True, CurrentTime);
    for (auto it = std::rbegin(syms); it != std::rend(syms); ++it)
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, *it), False, CurrentTime);
    XFlush(dpy);
}

void Settle() {
    timespec pause{0, 150000000};  // the box's closing work, before the next key
    nanosleep(&pause, nullptr);
}

// One opening: the time from the key to the box's map; then the box is
// closed by `close` and the focus is back in the main window.
double Open(Display* dpy, Window main, std::initializer_list<KeySym> open, KeySym close) {
    const double start = NowMs();
    Keys(dpy, open);
    const Window box = WaitFor(dpy, MapNotify, main);
    const double ms = NowMs() - start;
    XSetInputFocus(dpy, box, RevertToParent, CurrentTime);
    Settle();
    Keys(dpy, {close});
    WaitFor(dpy, UnmapNotify, main);
    XSetInputFocus(dpy, main, RevertToParent, CurrentTime);
    Settle();
    return ms;
}

pid_t Spawn(char** argv) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) Fail("cannot start the program");
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 20, warmup = 3, i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) rounds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--warmup") == 0 && i + 1 < argc) warmup = std::atoi(argv[++i]);
        else Fail("usage: box_open [--rounds N] [--warmup N] -- program args...");
    }
    if (i + 1 >= argc) Fail("no program given");
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) Fail("cannot open the display");
    XSetErrorHandler(IgnoreXErrors);
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
    const pid_t pid = Spawn(argv + i + 1);
    const Window main = WaitFor(dpy, MapNotify, None);
    Settle();
    XSetInputFocus(dpy, main, RevertToParent, CurrentTime);
    Settle();
    for (int round = 0; round < warmup + rounds; ++round) {
        double finder = 0, info = 0;
        const bool finderFirst = round % 2 == 0;
        if (finderFirst) finder = Open(dpy, main, {XK_Control_L, XK_f}, XK_Escape);
        Keys(dpy, {XK_Shift_L, XK_Tab});  // from the first field back to Info (Copy is off)
        Settle();
        info = Open(dpy, main, {XK_space}, XK_Return);
        if (!finderFirst) finder = Open(dpy, main, {XK_Control_L, XK_f}, XK_Escape);
        if (round == 0) std::printf("first %.3f %.3f\n", finder, info);
        if (round >= warmup) std::printf("%.3f %.3f\n", finder, info);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 0;
}
