"""End-to-end checks of the shipped program on a real X display with a window
manager, driven like a person does: keystrokes and clicks through XTEST, the
result read from the X clipboard.

    python3 tests/e2e/e2e.py --profile linux|wine [--start CMD...] [--only TEXT]

Needs DISPLAY (Xvfb with openbox, see scripts/xsession.sh). The profile says
how to start the program and what differs on that platform; --start replaces
the start command. Prints one line per check and 'N passed, N failed'."""
import argparse
import os
import shlex
import signal
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the work tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import box_checks  # noqa: E402
import clipboard_checks  # noqa: E402
import copy_as_checks  # noqa: E402
import layout  # noqa: E402
import xtools  # noqa: E402
from checklist import Skip, run_table  # noqa: E402
from profiles import PROFILES  # noqa: E402
from session import MapWatch, Session, start_together  # noqa: E402

ROAD_CASES = [
    # name, the seven byte fields (empty: only Enter), how Copy is reached, clipboard text
    ("typical road", ["40", "00", "7F", "00", "", "", ""], "tab",
     "F0 41 10 42 12 40 00 7F 00 41 F7"),
    ("four data bytes", ["40", "01", "30", "01", "02", "03", "04"], "shift-tab",
     "F0 41 10 42 12 40 01 30 01 02 03 04 05 F7"),
    ("skipped optional field", ["40", "00", "7F", "00", "", "10", ""], "click",
     "F0 41 10 42 12 40 00 7F 00 10 31 F7"),
]

TABS_FROM_EDIT1 = {"Button5": 11, "Button3": 10, "Button2": 9}  # Edit2..Edit7, GO, CLS, END, Info, Copy
CHECK_CAPTION = "メッセージの確認"  # the box of a message checked with Ctrl+Shift+V


class Checks:
    def __init__(self, profile, session, artifacts):
        self.profile = profile
        self.session = session
        self.artifacts = artifacts
        self.figures = {}
        self.size_96 = None

    def ready_window(self):
        self.session.stop_all()
        xtools.park_pointer()
        self.session.start()
        window = self.session.window()
        xtools.activate(window)
        return window

    # --- the keyboard road, from typing to the clipboard ---------------------

    def road(self, fields, reach_copy, expected):
        window = self.ready_window()
        program = self.session.processes[-1]
        xtools.set_clipboard("clipboard before Copy")
        for text in fields:
            if text:
                xtools.type_text(text)
            xtools.keys("Return")
        xtools.keys("Return")  # the focus is on GO now: Enter presses it
        if reach_copy == "tab":
            xtools.keys(*["Tab"] * TABS_FROM_EDIT1["Button5"], "Return")
        elif reach_copy == "shift-tab":
            xtools.keys("shift+Tab", "space")  # backwards from Edit1 the cycle ends on Copy
        else:
            x, y, *_ = xtools.geometry(window)
            cx, cy = layout.centre("Button5", 1)
            xtools.click(x + cx, y + cy)
        got = xtools.wait_clipboard(expected)
        assert got == expected, f"clipboard holds {got!r}, expected {expected!r}"
        # Copy puts the focus back on Edit1; END is nine Tabs on.
        xtools.keys(*["Tab"] * TABS_FROM_EDIT1["Button2"], "Return")
        code = self.session.wait_exit(program, 10)
        assert code == 0, f"END: the program {'still runs' if code is None else f'exited with {code}'}"

    def sum_shown(self, window, shown):
        """Waits until the Sum field shows a text (or is blank)."""
        probe = lambda: layout.has_text(xtools.screenshot(window), "Edit8", 1) == shown
        assert xtools.poll(probe, 5, interval=0.1), f"the Sum field is {'blank' if shown else 'not blank'}"

    def check_stale_checksum(self):
        """An edit after GO blanks the checksum and Copy copies nothing until
        the next GO."""
        window = self.ready_window()
        xtools.set_clipboard("clipboard before Copy")
        for text in ["40", "00", "7F", "00", "", "", ""]:
            if text:
                xtools.type_text(text)
            xtools.keys("Return")
        xtools.keys("Return")
        self.sum_shown(window, True)
        xtools.type_text("41")  # Edit1 has the focus and its text selected
        self.sum_shown(window, False)
        x, y, *_ = xtools.geometry(window)
        cx, cy = layout.centre("Button5", 1)
        xtools.click(x + cx, y + cy)
        xtools.keys(*["Return"] * 8)  # Edit1 on to GO, and GO: handled after the click
        self.sum_shown(window, True)
        got = xtools.clipboard()
        assert got == "clipboard before Copy", f"Copy after an edit put {got!r} on the clipboard"
        xtools.keys("shift+Tab", "space")
        expected = "F0 41 10 42 12 41 00 7F 00 40 F7"
        got = xtools.wait_clipboard(expected)
        assert got == expected, f"clipboard holds {got!r} after the second GO, expected {expected!r}"

    def check_ctrl_enter(self):
        """Ctrl+Enter runs GO and then Copy: 12 keystrokes from the bytes to
        the X clipboard. With NG it copies nothing."""
        window = self.ready_window()
        xtools.set_clipboard("clipboard before")
        for text in ["40", "00", "7F"]:
            xtools.type_text(text)
            xtools.keys("Return")
        xtools.type_text("00")
        xtools.keys("ctrl+Return")
        expected = "F0 41 10 42 12 40 00 7F 00 41 F7"
        got = xtools.wait_clipboard(expected)
        assert got == expected, f"clipboard holds {got!r} after Ctrl+Enter, expected {expected!r}"
        xtools.set_clipboard("clipboard kept")
        xtools.type_text("4")  # Edit1 has the focus, its text selected: one digit gives NG
        self.sum_shown(window, False)
        xtools.keys("ctrl+KP_Enter")
        self.sum_shown(window, True)
        time.sleep(0.5)
        got = xtools.clipboard()
        assert got == "clipboard kept", f"Ctrl+Enter with NG put {got!r} on the clipboard"

    def check_box(self, window, what):
        """Waits for the message check's box: its title exactly the caption,
        in front of the window, active; Enter closes it and the window is
        active again."""
        boxes = xtools.poll(lambda: xtools.windows_titled(CHECK_CAPTION), 5)
        titles = [xtools.title(w) for w in xtools.client_windows()]
        assert boxes, f"{what}: no window titled {CHECK_CAPTION!r}; titles {titles}"
        stacking = xtools.stacking()
        assert stacking.index(boxes[0]) > stacking.index(window), f"{what}: the box is behind the window"
        assert xtools.poll(lambda: xtools.active_window() == boxes[0], 5), f"{what}: the box is not active"
        xtools.keys("Return")
        assert xtools.poll(lambda: not xtools.windows_titled(CHECK_CAPTION), 5), f"{what}: Enter left the box open"
        assert xtools.poll(lambda: xtools.active_window() == window, 5), f"{what}: the window is not active again"

    def check_pasted_message(self):
        """Ctrl+Shift+V checks the X clipboard's message: no box for a right
        one, a box for a wrong one, the fields filled and GO run (Ctrl+Enter
        then copies the corrected message); in a field with text nothing is
        pasted."""
        window = self.ready_window()
        xtools.type_text("4")
        xtools.set_clipboard("7")
        xtools.keys("ctrl+shift+v")
        self.check_box(window, "no message")
        # Edit1 holds 4, selected: End and 0 make 40 unless 7 was pasted.
        xtools.keys("End")
        xtools.type_text("0")
        for text in ["00", "7F", "00"]:
            xtools.keys("Return")
            xtools.type_text(text)
        xtools.keys("ctrl+Return")
        expected = "F0 41 10 42 12 40 00 7F 00 41 F7"
        got = xtools.wait_clipboard(expected)
        assert got == expected, f"after Ctrl+Shift+V in a field: clipboard {got!r}, expected {expected!r}"

        xtools.set_clipboard("F0 41 10 42 12 40 00 7F 00 7F F7")
        xtools.keys("ctrl+shift+v")
        self.check_box(window, "wrong checksum")
        xtools.keys("ctrl+Return")
        got = xtools.wait_clipboard(expected)
        assert got == expected, f"after a wrong checksum: clipboard {got!r}, expected the corrected {expected!r}"

        xtools.set_clipboard("f0,41,10,42,12,40,01,30,01,02,03,04,05,f7")
        xtools.keys("ctrl+shift+v")
        time.sleep(0.5)
        assert not xtools.windows_titled(CHECK_CAPTION), "a box came up for a right message"
        xtools.keys("ctrl+Return")
        expected = "F0 41 10 42 12 40 01 30 01 02 03 04 05 F7"
        got = xtools.wait_clipboard(expected)
        assert got == expected, f"after a right message: clipboard {got!r}, expected {expected!r}"

    def check_ctrl_enter_with_box_open(self):
        """While a box is open, Ctrl+Enter does nothing in the window."""
        window = self.ready_window()
        for text in ["40", "00", "7F"]:
            xtools.type_text(text)
            xtools.keys("Return")
        xtools.type_text("00")
        xtools.set_clipboard("no message")
        xtools.keys("ctrl+shift+v")
        box = xtools.poll(lambda: xtools.windows_titled(CHECK_CAPTION), 5)
        assert box and xtools.poll(lambda: xtools.active_window() == box[0], 5), "the box did not come up active"
        xtools.keys("ctrl+Return")
        time.sleep(0.3)
        if xtools.windows_titled(CHECK_CAPTION):
            xtools.keys("Return")
        assert xtools.poll(lambda: not xtools.windows_titled(CHECK_CAPTION), 5), "the box stays open"
        assert xtools.poll(lambda: xtools.active_window() == window, 5), "the window is not active again"
        time.sleep(0.3)
        self.sum_shown(window, False)
        got = xtools.clipboard()
        assert got == "no message", f"Ctrl+Enter in the box put {got!r} on the clipboard"
        xtools.keys("ctrl+Return")
        expected = "F0 41 10 42 12 40 00 7F 00 41 F7"
        got = xtools.wait_clipboard(expected)
        assert got == expected, f"Ctrl+Enter after the box: clipboard {got!r}, expected {expected!r}"

    # --- the window as the window manager sees it ----------------------------

    def window_properties(self, window, dpi):
        scale = dpi / 96
        expected = tuple(round(v * scale) for v in layout.CLIENT_SIZE)
        x, y, width, height = xtools.geometry(window)
        problems = []
        if (width, height) != expected:
            problems.append(f"client area {width}x{height}, expected {expected[0]}x{expected[1]}")
        hints = xtools.size_hints(window)
        if not hints.get("minimum") or hints.get("minimum") != hints.get("maximum"):
            problems.append(f"resizable: size hints {hints}")
        elif hints["minimum"] != (width, height):
            problems.append(f"size hints {hints['minimum']} are not the window's size {width}x{height}")
        actions = xtools.prop(window, "_NET_WM_ALLOWED_ACTIONS")
        for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
            if action in actions:
                problems.append(f"the window manager allows {action}")
        # A state set after mapping reaches the property through the window manager: poll.
        above = lambda: "_NET_WM_STATE_ABOVE" in xtools.prop(window, "_NET_WM_STATE")
        if not xtools.poll(above, 3):
            problems.append("not _NET_WM_STATE_ABOVE: " + xtools.prop(window, "_NET_WM_STATE"))
        problems += self.centring(x, y, width, height, xtools.frame_extents(window))
        return problems, (width, height)

    def centring(self, x, y, width, height, extents):
        left, right, top, bottom = extents
        screen_w, screen_h = xtools.screen_size()
        frame_x, frame_y = x - left, y - top
        frame_w, frame_h = width + left + right, height + top + bottom
        want_x, want_y = max(0, (screen_w - frame_w) // 2), max(0, (screen_h - frame_h) // 2)
        tol_x = tol_y = self.profile.centring_tolerance
        if tol_x is None:
            tol_x, tol_y = max(2, left + right), max(2, top + bottom)
        self.figures.setdefault("centring offsets", []).append((frame_x - want_x, frame_y - want_y))
        if abs(frame_x - want_x) > tol_x or abs(frame_y - want_y) > tol_y:
            return [f"frame at {frame_x},{frame_y}, centred would be {want_x},{want_y} (+-{tol_x},{tol_y})"]
        return []

    def looks(self, window, dpi):
        path = os.path.join(self.artifacts, f"e2e-{self.profile.name}-{dpi}dpi.png")
        image = xtools.screenshot(window, save_as=path)
        return layout.problems(image, dpi / 96)

    def check_window_96(self):
        window = self.ready_window()
        problems, self.size_96 = self.window_properties(window, 96)
        got_class, got_title = xtools.wm_class(window), xtools.title(window)
        if tuple(c.lower() for c in got_class) != tuple(c.lower() for c in self.profile.wm_class) or (
                self.profile.class_case_matters and got_class != self.profile.wm_class):
            problems.append(f"WM_CLASS {got_class}, expected {self.profile.wm_class}")
        if got_title != "Korvane":
            problems.append(f"title {got_title!r}")
        problems += self.looks(window, 96)
        assert not problems, "; ".join(problems)

    def check_window_192(self):
        if not self.profile.set_dpi:
            raise Skip(f"no way to set the resolution for {self.profile.name}")
        self.session.stop_all()
        self.profile.set_dpi(self.session, 192)
        try:
            window = self.ready_window()
            problems, size = self.window_properties(window, 192)
            if self.size_96 and size != (2 * self.size_96[0], 2 * self.size_96[1]):
                problems.append(f"{size} is not twice the 96-dpi size {self.size_96}")
            problems += self.looks(window, 192)
        finally:
            self.session.stop_all()
            self.profile.set_dpi(self.session, 96)
        assert not problems, "; ".join(problems)

    def check_info_box_title(self):
        """The version box's title, as the window manager shows it in the
        frame; the main window keeps its own."""
        window = self.ready_window()
        before = set(xtools.client_windows())
        xtools.keys(*["Tab"] * TABS_FROM_EDIT1["Button3"], "Return")
        boxes = xtools.poll(lambda: [w for w in xtools.client_windows() if w not in before], 10)
        assert boxes, "Info opened no window"
        got = xtools.poll(lambda: xtools.net_wm_name(boxes[0]), 5)
        xtools.keys("Return")  # OK
        closed = xtools.poll(lambda: boxes[0] not in xtools.client_windows(), 5)
        assert got == "バージョン情報", f"the box's title is {got!r}"
        assert closed, "Enter did not close the box"
        assert xtools.title(window) == "Korvane", f"the main window's title is {xtools.title(window)!r}"

    # --- one copy at a time --------------------------------------------------

    def check_second_start(self):
        first_window = self.ready_window()
        first = self.session.processes[-1]
        with MapWatch() as watch:
            began = time.monotonic()
            second = self.session.start()
            code = self.session.wait_exit(second, 15)
            took = time.monotonic() - began
            time.sleep(0.2)  # a window mapped at the very end would show now
            maps, creations = watch.maps(), watch.creations()
        self.figures["second start exit (s)"] = round(took, 3)
        self.figures["windows the second start created"] = creations
        assert code == 0, f"second start {'still runs' if code is None else f'exited with {code}'}"
        assert took < self.profile.quick_exit, f"second start took {took:.2f} s"
        assert maps == 0, f"the second start mapped {maps} window(s)"
        if self.profile.refusal_leaves_display_alone:
            assert creations == 0, f"the second start created {creations} window(s): it reached the display"
        assert first.poll() is None, "the first copy ended"
        assert xtools.windows_titled("Korvane") == [first_window], "the first copy's window changed"

    def check_ten_at_once(self):
        self.session.stop_all()
        processes = start_together(self.session, 10)
        window = self.session.window()
        xtools.poll(lambda: sum(p.poll() is not None for p in processes) >= 9, 20)
        ended = [p.returncode for p in processes if p.poll() is not None]
        time.sleep(0.5)  # let a late second window show itself
        windows = xtools.windows_titled("Korvane")
        assert len(ended) == 9 and set(ended) == {0}, f"exit codes of the ended copies: {ended}"
        assert windows == [window], f"{len(windows)} windows"

    def check_kill9_then_start(self):
        window = self.ready_window()
        pid = xtools.window_pid(window)
        assert pid and self.session.owns(pid), f"window's _NET_WM_PID {pid} is not one of ours"
        os.kill(pid, 9)
        gone = xtools.poll(lambda: not xtools.windows_titled("Korvane"), 10)
        assert gone, "the window outlived kill -9"
        self.session.start()
        self.session.window()


def run_checks(checks, only=None):
    table = [(f"road: {case[0]}", lambda case=case: checks.road(*case[1:])) for case in ROAD_CASES]
    table += [
        ("an edit after GO blanks the checksum, Copy copies nothing", checks.check_stale_checksum),
        ("Ctrl+Enter runs GO then Copy; with NG nothing is copied", checks.check_ctrl_enter),
        ("Ctrl+Shift+V checks the clipboard's message, fills the fields, boxes titled exactly",
         checks.check_pasted_message),
        ("Ctrl+Enter with a box open does nothing in the window", checks.check_ctrl_enter_with_box_open),
        ("window at 96 dpi: size, fixed, on top, centred, class, title, layout", checks.check_window_96),
        ("window at 192 dpi: twice the size, same layout", checks.check_window_192),
        ("the Info box's title is バージョン情報", checks.check_info_box_title),
        ("second start exits 0 at once, maps no window", checks.check_second_start),
        ("ten starts at once leave one window", checks.check_ten_at_once),
        ("after kill -9 the next start runs", checks.check_kill9_then_start),
    ]
    table += box_checks.rows(checks)
    table += clipboard_checks.rows(checks)
    table += copy_as_checks.rows(checks)
    return run_table(table, only)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--profile", choices=sorted(PROFILES), default="linux")
    parser.add_argument("--start", help="command that starts one copy (default: the profile's)")
    parser.add_argument("--artifacts", default="artifacts")
    parser.add_argument("--only", help="run only the checks whose name holds this text")
    args = parser.parse_args()
    # A timeout's TERM still runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    profile = PROFILES[args.profile]
    start = shlex.split(args.start) if args.start else profile.start
    os.makedirs(args.artifacts, exist_ok=True)
    session = Session(start, env=profile.env, log_file=os.path.join(args.artifacts, f"e2e-{profile.name}-program.log"))
    checks = Checks(profile, session, args.artifacts)
    try:
        try:
            xtools.wait_for_window_manager()
            profile.prepare(session)
        except AssertionError as error:
            print(f"FAIL the X session and the program's setting up: {error}", flush=True)
            print(f"{args.profile}: 0 passed, 1 failed")
            return 1
        passed, failed, skipped = run_checks(checks, args.only)
    finally:
        session.stop_all()
        profile.finish(session)
        session.stop_all(everything=True)
    for figure, value in checks.figures.items():
        print(f"  {figure}: {value}")
    print(f"{args.profile}: {passed} passed, {failed} failed" + (f", {skipped} skipped" if skipped else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
