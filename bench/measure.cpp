// Starts one program and measures it on an X display without a window
// manager, where every top-level window is a child of the root:
//
//   measure [--until map|exit] [--hold] [--timeout S] -- program args...
//
// --until map (default): the time from exec to the MapNotify of the first
//   top-level window whose _NET_WM_PID is the program or one of its
//   descendants, and the peak RSS (VmHWM) of that process at that moment;
//   then the program is killed and reaped.
// --until exit: the time from exec to the program's exit and its peak RSS;
//   fails if the program maps a window first or exits with a non-zero code.
// --hold: after the window maps, print the figures and keep the program
//   running until standard input closes.
//
// Prints "<milliseconds> <peak RSS in KiB>" on success, exit code 0.
// The program's end is watched through a pidfd and the X events through the
// connection's descriptor, both in one poll: no sleeps, no polling loops.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

extern char** environ;

namespace {

struct Options {
    bool untilExit = false;
    bool hold = false;
    int timeoutMs = 30000;
    char** argv = nullptr;
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "measure: %s\n", what);
    std::exit(1);
}

Options Parse(int argc, char** argv) {
    Options o;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string a = argv[i];
        if (a == "--until" && i + 1 < argc) {
            o.untilExit = std::strcmp(argv[++i], "exit") == 0;
        } else if (a == "--hold") {
            o.hold = true;
        } else if (a == "--timeout" && i + 1 < argc) {
            o.timeoutMs = static_cast<int>(std::atof(argv[++i]) * 1000);
        } else {
            Fail("usage: measure [--until map|exit] [--hold] [--timeout S] -- program args...");
        }
    }
    if (i + 1 >= argc) Fail("no program given");
    o.argv = argv + i + 1;
    return o;
}

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The parent of a process, or 0 once it is gone.
pid_t ParentOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    // "pid (comm) state ppid ...": comm may hold spaces and parentheses.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    char state = 0;
    int ppid = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) != 2) return 0;
    return ppid;
}

bool DescendsFrom(pid_t pid, pid_t ancestor) {
    for (int depth = 0; pid > 1 && depth < 32; ++depth) {
        if (pid == ancestor) return true;
        pid = ParentOf(pid);
    }
    return false;
}

long PeakRssKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// The process of the X client that created a window, asked of the server
// (X-Resource extension); 0 when the server cannot tell.
pid_t ClientPid(Display* dpy, Window w) {
    XResClientIdSpec spec{w, XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue* values = nullptr;
    pid_t pid = 0;
    if (XResQueryClientIds(dpy, 1, &spec, &count, &values) == Success) {
        for (long i = 0; i < count; ++i) {
            if (XResGetClientIdType(&values[i]) == XRES_CLIENT_ID_PID) pid = XResGetClientPid(&values[i]);
        }
        XResClientIdsDestroy(count, values);
    }
    return pid;
}

// The process behind a window: its _NET_WM_PID, or else (toolkits that do
// not set it, like Tk) the server's word; 0 when neither tells.
pid_t WindowPid(Display* dpy, Window w, Atom netWmPid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && count == 1) {
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return pid > 0 ? pid : ClientPid(dpy, w);
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }  // a window may vanish while we look

pid_t Spawn(char** argv) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own process group, so a stray ^C of the bench's terminal is ours.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    // Its output is not ours: helpers it leaves behind (Wine's) must not
    // hold the pipes of whoever reads our figures.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, argv[0], &files, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    if (err != 0) Fail(std::strerror(err));
    return pid;
}

struct Child {
    pid_t pid;
    int pidfd;
};

void KillAndReap(const Child& c) {
    kill(c.pid, SIGKILL);
    waitpid(c.pid, nullptr, 0);
}

// Waits for the program's window; returns the time it mapped and fills
// the process that owns it. Fails on timeout or when the program ends.
double WaitForMap(Display* dpy, const Child& c, int timeoutMs, pid_t& owner) {
    const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    const double deadline = NowMs() + timeoutMs;
    pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {c.pidfd, POLLIN, 0}};
    for (;;) {
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type != MapNotify || ev.xmap.override_redirect) continue;
            const double at = NowMs();
            const pid_t pid = WindowPid(dpy, ev.xmap.window, netWmPid);
            if (pid > 0 && DescendsFrom(pid, c.pid)) {
                owner = pid;
                return at;
            }
        }
        const int left = static_cast<int>(deadline - NowMs());
        if (left <= 0) {
            KillAndReap(c);
            Fail("timed out waiting for the window");
        }
        if (poll(fds, 2, left) < 0 && errno != EINTR) Fail("poll failed");
        if (fds[1].revents & POLLIN) {
            XSync(dpy, False);  // a last window may be on its way
            if (XPending(dpy) > 0) continue;
            waitpid(c.pid, nullptr, 0);
            Fail("the program ended before its window mapped");
        }
    }
}

// Waits for the program to exit; returns when, and fills its peak RSS.
double WaitForExit(Display* dpy, const Child& c, int timeoutMs, long& rssKiB) {
    const double deadline = NowMs() + timeoutMs;
    pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {c.pidfd, POLLIN, 0}};
    for (;;) {
        const int left = static_cast<int>(deadline - NowMs());
        if (left <= 0) {
            KillAndReap(c);
            Fail("timed out waiting for the program to exit");
        }
        if (poll(fds, 2, left) < 0 && errno != EINTR) Fail("poll failed");
        if (fds[1].revents & POLLIN) break;
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && !ev.xmap.override_redirect) {
                KillAndReap(c);
                Fail("the program mapped a window instead of leaving");
            }
        }
    }
    const double at = NowMs();
    int status = 0;
    rusage usage{};
    wait4(c.pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("the program failed");
    rssKiB = usage.ru_maxrss;
    return at;
}

void WaitForStdinEof() {
    char buf[256];
    while (read(STDIN_FILENO, buf, sizeof buf) > 0) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) Fail("cannot open the display");
    XSetErrorHandler(IgnoreXErrors);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = NowMs();
    Child c{Spawn(o.argv), -1};
    c.pidfd = static_cast<int>(syscall(SYS_pidfd_open, c.pid, 0));
    if (c.pidfd < 0) {
        KillAndReap(c);
        Fail("pidfd_open failed");
    }

    double end = 0;
    long rss = -1;
    if (o.untilExit) {
        end = WaitForExit(dpy, c, o.timeoutMs, rss);
    } else {
        pid_t owner = c.pid;
        end = WaitForMap(dpy, c, o.timeoutMs, owner);
        rss = PeakRssKiB(owner);
    }
    std::printf("%.3f %ld\n", end - start, rss);
    std::fflush(stdout);
    if (!o.untilExit) {
        if (o.hold) WaitForStdinEof();
        KillAndReap(c);
    }
    XCloseDisplay(dpy);
    return 0;
}
