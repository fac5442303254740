"""End-to-end checks of the menu of notations (Ctrl+Shift+C, or a right
click over Copy): it comes up as a window of its own over the program's
window, and a digit puts that notation's text on the X clipboard, from both
binaries. Each check takes the Checks object of e2e.py."""
import os

import layout
import xtools

TYPICAL = ["40", "00", "7F", "00"]


def _menu_opened_by(action):
    """Runs action and waits for a new unframed window on the screen: the
    menu (keys typed before it shows would reach the window instead)."""
    before = xtools.mapped_top_windows()
    action()
    opened = xtools.poll(lambda: xtools.mapped_top_windows() - before, 5)
    assert opened, "no menu came up"


def _menu_closed(window):
    assert xtools.poll(lambda: xtools.active_window() == window, 5), "the window is not active after the menu"


def copy_by_menu(checks):
    window = checks.ready_window()
    xtools.set_clipboard("before the menu")
    for text in TYPICAL:
        xtools.type_text(text)
        xtools.keys("Return")
    xtools.keys("Return", "Return", "Return", "Return")  # Edit5 on to GO, and GO
    checks.sum_shown(window, True)

    _menu_opened_by(lambda: xtools.keys("ctrl+shift+c"))
    xtools.keys("Escape")
    _menu_closed(window)
    assert xtools.clipboard() == "before the menu", "Escape in the menu changed the clipboard"

    _menu_opened_by(lambda: xtools.keys("ctrl+shift+c"))
    xtools.keys("2")
    expected = "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7"
    got = xtools.wait_clipboard(expected)
    assert got == expected, f"item 2: clipboard {got!r}, expected {expected!r}"
    _menu_closed(window)

    x, y, *_ = xtools.geometry(window)
    cx, cy = layout.centre("Button5", 1)
    _menu_opened_by(lambda: xtools.click(x + cx, y + cy, button=3))
    xtools.keys("5")
    expected = "240 65 16 66 18 64 0 127 0 65 247"
    got = xtools.wait_clipboard(expected)
    assert got == expected, f"item 5 by a right click over Copy: clipboard {got!r}, expected {expected!r}"
    _menu_closed(window)


TABLE = [
    ("Ctrl+Shift+C and a right click over Copy copy the notation of the digit; Escape nothing", copy_by_menu),
]


def rows(checks):
    return [(name, lambda check=check: check(checks)) for name, check in TABLE]


if __name__ == "__main__":
    raise SystemExit(f"run through {os.path.join(os.path.dirname(__file__), 'e2e.py')}")
