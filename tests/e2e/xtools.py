"""Helpers over the X11 command-line tools (xprop, xwininfo, xdotool, xclip,
import). Every call runs under a timeout, every wait polls with a deadline."""
import re
import subprocess
import time


def run(args, timeout=5.0, check=True, stdin=None):
    """Runs a command and returns its stdout as text ('' when it timed out
    and check is false)."""
    try:
        done = subprocess.run(args, input=stdin, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        if check:
            raise AssertionError(f"{args[0]} timed out after {timeout} s")
        return ""
    if check and done.returncode != 0:
        raise AssertionError(f"{' '.join(args)} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout.decode(errors="replace")


def poll(probe, seconds, interval=0.05):
    """Calls probe until it returns something true or the deadline passes;
    returns the last result."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result or time.monotonic() >= deadline:
            return result
        time.sleep(interval)


def prop(window, name):
    """The value part of one property as xprop prints it, '' when unset;
    text in UTF-8, whatever the caller's locale."""
    out = run(["env", "LC_ALL=C.UTF-8", "xprop", "-id", str(window), name], check=False)
    head, sep, value = out.partition("=")
    if not sep:
        head, sep, value = out.partition(":")
    return value.strip() if sep and "not found" not in out and "no such atom" not in out else ""


def stacking():
    """The managed top-level windows, bottom first."""
    out = run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], check=False)
    return [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", out.partition(":")[2])]


def client_windows():
    """The top-level windows the window manager manages, as integers."""
    out = run(["xprop", "-root", "_NET_CLIENT_LIST"], check=False)
    return [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", out.partition(":")[2])]


def title(window):
    value = prop(window, "_NET_WM_NAME") or prop(window, "WM_NAME")
    return value[1:-1] if value.startswith('"') else value


def net_wm_name(window):
    """The title the program gave the window manager (_NET_WM_NAME), '' when unset."""
    value = prop(window, "_NET_WM_NAME")
    return value[1:-1] if value.startswith('"') else value


def windows_titled(name):
    return [w for w in client_windows() if title(w) == name]


def wm_class(window):
    return tuple(re.findall(r'"([^"]*)"', prop(window, "WM_CLASS")))


def size_hints(window):
    """{'minimum': (w, h), 'maximum': (w, h)} from WM_NORMAL_HINTS."""
    out = run(["xprop", "-id", str(window), "WM_NORMAL_HINTS"], check=False)
    hints = {}
    for kind in ("minimum", "maximum"):
        found = re.search(kind + r" size: (\d+) by (\d+)", out)
        if found:
            hints[kind] = (int(found[1]), int(found[2]))
    return hints


def geometry(window):
    """(x, y, width, height) of a window, x and y on the root window."""
    out = run(["xwininfo", "-id", str(window)])
    field = lambda label: int(re.search(label + r":\s+(-?\d+)", out)[1])
    return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))


def frame_extents(window):
    """(left, right, top, bottom) of the decorations the window manager adds."""
    numbers = [int(n) for n in re.findall(r"\d+", prop(window, "_NET_FRAME_EXTENTS"))]
    return tuple(numbers) if len(numbers) == 4 else (0, 0, 0, 0)


def screen_size():
    out = run(["xwininfo", "-root"])
    return int(re.search(r"Width: (\d+)", out)[1]), int(re.search(r"Height: (\d+)", out)[1])


def window_pid(window):
    numbers = re.findall(r"\d+", prop(window, "_NET_WM_PID"))
    return int(numbers[0]) if numbers else None


def active_window():
    out = run(["xdotool", "getactivewindow"], check=False).strip()
    return int(out) if out.isdigit() else None


def activate(window, seconds=5.0):
    """Asks the window manager to focus the window until it has: keystrokes
    sent before that are lost."""
    def active():
        if active_window() == window:
            return True
        run(["xdotool", "windowactivate", str(window)], check=False)
        return False
    if poll(active, seconds, interval=0.2) is not True:
        raise AssertionError(f"window {window:#x} never became active")


def wait_for_window_manager(seconds=15.0):
    """Waits until the window manager really manages new windows: it
    announces itself a moment before, and a window mapped then stays
    unmanaged for good. Probes with throwaway xmessage windows."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        probe = subprocess.Popen(["timeout", "10", "xmessage", "-name", "korvane-wm-probe", "probe"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            managed = poll(lambda: any(wm_class(w)[:1] == ("korvane-wm-probe",) for w in client_windows()), 2.0)
        finally:
            probe.kill()
            probe.wait(timeout=5)
        if managed:
            return
    raise AssertionError(f"the window manager manages no window after {seconds} s")


def keys(*names):
    """Presses keys through XTEST into whatever has the focus."""
    run(["xdotool", "key", "--delay", "15", *names])


def type_text(text):
    run(["xdotool", "type", "--delay", "15", text])


def click(x, y, button=1):
    """A click of the button (1 left, 3 right) at the screen point."""
    # No --sync: it waits forever when the pointer is there already.
    run(["xdotool", "mousemove", str(x), str(y), "click", str(button)])


def mapped_top_windows():
    """The root's mapped children: frames, and the windows that no window
    manager frames, such as popup menus."""
    out = run(["xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--name", ""], check=False)
    return set(out.split())


def park_pointer():
    """Moves the pointer to the screen's corner, away from any hint."""
    run(["xdotool", "mousemove", "0", "0"])


def set_clipboard(text):
    """Makes xclip own the clipboard with text; it exits once another program
    takes the clipboard over."""
    subprocess.run(["timeout", "5", "xclip", "-i", "-selection", "clipboard"],
                   input=text.encode(), timeout=6, check=True)


def clipboard():
    return run(["timeout", "2", "xclip", "-o", "-selection", "clipboard"], timeout=3, check=False)


def wait_clipboard(expected, seconds=10.0):
    """The clipboard text once it is expected, or what it holds at the
    deadline (the copy reaches the clipboard asynchronously)."""
    last = [None]

    def probe():
        last[0] = clipboard()
        return last[0] == expected
    poll(probe, seconds)
    return last[0]


class Image:
    """An RGB picture read from a binary PPM (P6)."""

    def __init__(self, ppm):
        tokens, pos = [], 0
        while len(tokens) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            tokens.append(ppm[pos:end])
            pos = end
        if tokens[0] != b"P6" or tokens[3] != b"255":
            raise AssertionError("screenshot is not an 8-bit binary PPM")
        self.width, self.height = int(tokens[1]), int(tokens[2])
        self.data = ppm[pos + 1:pos + 1 + 3 * self.width * self.height]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])


def screenshot(window, save_as=None):
    """The window's own contents as an Image; also saved as a file if asked."""
    ppm = subprocess.run(["timeout", "10", "import", "-window", str(window), "-depth", "8", "ppm:-"],
                         capture_output=True, timeout=12, check=True).stdout
    if save_as:
        subprocess.run(["timeout", "10", "convert", "ppm:-", str(save_as)], input=ppm, timeout=12, check=True)
    return Image(ppm)
