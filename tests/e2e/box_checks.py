"""End-to-end checks of the program's message boxes and its clipboard
reading: Ctrl+C copies a box as Windows' own boxes do (on the X clipboard
with LF line breaks, from both binaries: Wine turns the Windows clipboard's
CR LF into LF), the window steps back from on top while a box shows, and a
clipboard text far too long is refused without being taken over whole.
Each check takes the Checks object of e2e.py."""
import os
import re
import subprocess
import time

import xtools
from checklist import Skip

RULE = "---------------------------\n"
INFO_CAPTION = "バージョン情報"
CHECK_CAPTION = "メッセージの確認"
TABS_TO_INFO = 10  # from Edit1: Edit2..Edit7, GO, CLS, END, Info


def _box(caption):
    boxes = xtools.poll(lambda: xtools.windows_titled(caption), 5)
    assert boxes, f"no window titled {caption!r}"
    assert xtools.poll(lambda: xtools.active_window() == boxes[0], 5), f"the box {caption!r} is not active"
    return boxes[0]


def _close(window, caption):
    xtools.keys("Return")
    assert xtools.poll(lambda: not xtools.windows_titled(caption), 5), f"Enter left {caption!r} open"
    assert xtools.poll(lambda: xtools.active_window() == window, 5), "the window is not active again"


def _copied(before):
    """Ctrl+C in the active box; the clipboard once it has changed."""
    xtools.keys("ctrl+c")
    return xtools.poll(lambda: (lambda got: got if got != before else "")(xtools.clipboard()), 5)


def _parts(copied):
    """Caption, text and buttons line of a box's copy, in Windows' layout."""
    assert copied.startswith(RULE) and copied.endswith(RULE), f"copy not framed by dashes: {copied!r}"
    parts = copied[len(RULE):-len(RULE)].split(RULE)
    assert len(parts) == 3, f"copy has {len(parts)} parts between dashes: {copied!r}"
    assert "\r" not in copied and all(p.endswith("\n") for p in parts), f"lines not ended by LF: {copied!r}"
    return [p[:-1] for p in parts]


def info_box_copy(checks):
    window = checks.ready_window()
    xtools.set_clipboard("before")
    xtools.keys(*["Tab"] * TABS_TO_INFO, "Return")
    _box(INFO_CAPTION)
    copied = _copied("before")
    _close(window, INFO_CAPTION)
    caption, text, buttons = _parts(copied)
    assert caption == INFO_CAPTION, f"caption {caption!r}"
    assert text.startswith("Korvane 計算プログラム\nVer ") and "\n\n" in text, f"text {text!r}"
    assert buttons == "OK   ", f"buttons {buttons!r}"


def _two_buttons(buttons):
    """The buttons line of a Yes/No box: two labels, each followed by three
    blanks (the system's labels under Wine, Korvane's own on Qt)."""
    return re.fullmatch(r"\S+   \S+   ", buttons) is not None


def check_box_copy(checks):
    """Ctrl+C copies the question box too; Yes (Enter) then finds the box's
    copy on the clipboard instead of the text checked: a second box says
    nothing was written, and the clipboard keeps the copy."""
    window = checks.ready_window()
    xtools.set_clipboard("F0 41 10 42 12 40 00 7F 00 7F F7")
    xtools.keys("ctrl+shift+v")
    first = _box(CHECK_CAPTION)
    copied = _copied("F0 41 10 42 12 40 00 7F 00 7F F7")
    xtools.keys("Return")
    later = xtools.poll(lambda: [w for w in xtools.windows_titled(CHECK_CAPTION) if w != first], 5)
    assert later, "no box said that nothing was written"
    assert xtools.poll(lambda: xtools.active_window() == later[0], 5), "the second box is not active"
    _close(window, CHECK_CAPTION)
    got = xtools.clipboard()
    assert got == copied, f"after Yes the clipboard holds {got!r}, not the box's copy"
    caption, text, buttons = _parts(copied)
    assert caption == CHECK_CAPTION, f"caption {caption!r}"
    assert "正しくは 41" in text and "GS Reset" in text, f"text {text!r}"
    assert text.endswith("修正したテキストをクリップボードに入れますか？"), f"text {text!r}"
    assert _two_buttons(buttons), f"buttons {buttons!r}"


WRONG_LINE = "{ 0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x00, 0xf7 }; // Hall 2\n\tnext line "
MENDED_LINE = "{ 0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x0b, 0xf7 }; // Hall 2\n\tnext line "


def _answer_check_box(window, keys):
    xtools.set_clipboard(WRONG_LINE)
    xtools.keys("ctrl+shift+v")
    _box(CHECK_CAPTION)
    xtools.keys(*keys)
    assert xtools.poll(lambda: not xtools.windows_titled(CHECK_CAPTION), 5), f"{keys} left the box open"
    assert xtools.poll(lambda: xtools.active_window() == window, 5), "the window is not active again"


def mend_on_yes(checks):
    """A line of C with a wrong checksum: Enter (Yes) puts the same text
    back with only the checksum mended, in its own notation and case."""
    window = checks.ready_window()
    _answer_check_box(window, ["Return"])
    got = xtools.wait_clipboard(MENDED_LINE)
    assert got == MENDED_LINE, f"after Yes the clipboard holds {got!r}"
    xtools.keys("ctrl+shift+v")
    time.sleep(0.5)
    assert not xtools.windows_titled(CHECK_CAPTION), "the mended text still brings up a box"


def keep_on_no(checks):
    """No, by Tab then Enter or by its N accelerator, leaves the clipboard
    as it was."""
    window = checks.ready_window()
    for keys in (["Tab", "Return"], ["n"]):
        _answer_check_box(window, keys)
        time.sleep(0.5)
        got = xtools.clipboard()
        assert got == WRONG_LINE, f"after No ({keys}) the clipboard holds {got!r}"


def f1_box_copy(checks):
    """F1 in a field: the box named パラメーター says what the fields do;
    Ctrl+C copies it; Enter closes it and the fields are as they were."""
    window = checks.ready_window()
    for text in ["40", "01", "30"]:
        xtools.type_text(text)
        xtools.keys("Return")
    xtools.type_text("04")
    xtools.set_clipboard("before")
    xtools.keys("F1")
    _box("パラメーター")
    copied = _copied("before")
    _close(window, "パラメーター")
    caption, text, buttons = _parts(copied)
    assert caption == "パラメーター", f"caption {caption!r}"
    assert text == ("F0 41 10 42 12 40 01 30 04 0B F7\nパラメーター: リバーブ・マクロ (REVERB MACRO)\n"
                    "値: 04 = Hall 2"), f"text {text!r}"
    assert buttons == "OK   ", f"buttons {buttons!r}"
    xtools.keys("ctrl+Return")
    expected = "F0 41 10 42 12 40 01 30 04 0B F7"
    got = xtools.wait_clipboard(expected)
    assert got == expected, f"after F1, Ctrl+Enter copied {got!r}"


def _above(window):
    return "_NET_WM_STATE_ABOVE" in xtools.prop(window, "_NET_WM_STATE")


def steps_back_while_box_shows(checks):
    window = checks.ready_window()
    assert xtools.poll(lambda: _above(window), 5), "the window is not on top to begin with"
    xtools.keys(*["Tab"] * TABS_TO_INFO, "Return")
    _box(INFO_CAPTION)
    assert xtools.poll(lambda: not _above(window), 5), "the window stays on top while the box shows"
    _close(window, INFO_CAPTION)
    assert xtools.poll(lambda: _above(window), 5), "the window is not on top again after the box"


def _memory_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        return int(re.search(rf"^{field}:\s+(\d+)", status.read(), re.M).group(1))


def _key_to_box(text):
    """Seconds from Ctrl+Shift+V to the check's box for a clipboard text:
    the box is looked for by its title, as one X client asks (xdotool)."""
    xtools.set_clipboard(text)
    time.sleep(0.3)
    start = time.monotonic()
    xtools.keys("ctrl+shift+v")
    found = xtools.poll(lambda: xtools.run(["xdotool", "search", "--name", f"^{CHECK_CAPTION}$"], check=False).strip(),
                        5, interval=0.002)
    elapsed = time.monotonic() - start
    assert found, "no box came up"
    return elapsed


def huge_clipboard_refused_at_once(checks):
    """40 MB of text on the clipboard: the too-long box, with the process
    not grown by the text at its peak (it was not taken over whole). The
    time from the key to the box is a figure only, next to the same for a
    short text (what the box itself and the probing take)."""
    if checks.profile.name != "linux":
        raise Skip("Wine takes an X selection over whole before the program sees it")
    window = checks.ready_window()
    pid = xtools.window_pid(window)
    short = _key_to_box("no message here")
    _close(window, CHECK_CAPTION)
    before = _memory_kib(pid, "VmRSS")
    huge = _key_to_box(("F0 41 10 42 12 40 00 7F 00 41 F7 " * 1300000)[:40 * 1000 * 1000])
    after = _memory_kib(pid, "VmRSS")
    peak = _memory_kib(pid, "VmHWM")
    _close(window, CHECK_CAPTION)
    checks.figures["Ctrl+Shift+V to the box: short text / 40 MB text"] = f"{short:.3f} s / {huge:.3f} s"
    checks.figures["40 MB clipboard: RSS before / after / peak"] = f"{before} / {after} / {peak} KiB"
    assert peak - before < 10 * 1024, f"the process grew by {peak - before} KiB at its peak"


def clipboard_text_ends_at_nul(checks):
    """An X clipboard text with a NUL in it is read up to the NUL: the
    message before it fills the fields, GO gives its checksum, no box."""
    window = checks.ready_window()
    xtools.set_clipboard("F0 41 10 42 12 40 00 7F 00 41 F7\0 F0 41 zz")
    xtools.keys("ctrl+shift+v")
    time.sleep(0.5)
    assert not xtools.windows_titled(CHECK_CAPTION), "a box came up for the message before the NUL"
    xtools.keys("ctrl+Return")
    expected = "F0 41 10 42 12 40 00 7F 00 41 F7"
    got = xtools.wait_clipboard(expected)
    assert got == expected, f"clipboard {got!r}, expected {expected!r}"
    assert xtools.active_window() == window, "the window is not active"


def latin1_only_clipboard(checks):
    """A program that offers its text only as STRING (Latin-1), as older
    ones do: the text is read all the same."""
    window = checks.ready_window()
    subprocess.run(["timeout", "5", "xclip", "-i", "-selection", "clipboard", "-t", "STRING"],
                   input="F0 41 10 42 12 40 00 7F 00 7F F7".encode("latin-1"), timeout=6, check=True)
    xtools.keys("ctrl+shift+v")
    _box(CHECK_CAPTION)
    _close(window, CHECK_CAPTION)
    xtools.keys("ctrl+Return")
    expected = "F0 41 10 42 12 40 00 7F 00 41 F7"
    got = xtools.wait_clipboard(expected)
    assert got == expected, f"clipboard {got!r}, expected the corrected {expected!r}"


def many_messages(count):
    """Reverb macro messages, one a line, each with a wrong checksum, which
    the check's box tells at length (a line of the box wraps)."""
    lines = []
    for n in range(count):
        body = [0x40, 0x01, 0x30, n % 8]
        lines.append("F0 41 10 42 12 " + " ".join(f"{b:02X}" for b in body) +
                     f" {(129 - sum(body) % 128) % 128:02X} F7")
    return "\n".join(lines)


def tall_box_within_screen(checks):
    """60 wrong messages: the check's box, taller than the screen would be,
    keeps within it with its frame, and Ctrl+C copies every line of it."""
    window = checks.ready_window()
    text = many_messages(60)
    xtools.set_clipboard(text)
    xtools.keys("ctrl+shift+v")
    box = _box(CHECK_CAPTION)
    time.sleep(0.3)  # the window manager's frame
    x, y, width, height = xtools.geometry(box)
    left, right, top, bottom = xtools.frame_extents(box)
    _, screen = xtools.screen_size()
    checks.figures["the tall box: top and bottom of its frame / the screen's height"] = \
        f"{y - top} .. {y + height + bottom} / {screen} px"
    copied = _copied(text)
    xtools.keys("n")
    assert xtools.poll(lambda: not xtools.windows_titled(CHECK_CAPTION), 5), "N left the box open"
    assert xtools.poll(lambda: xtools.active_window() == window, 5), "the window is not active again"
    assert y - top >= 0 and y + height + bottom <= screen, f"the box's frame from {y - top} to {y + height + bottom}"
    _, shown, _ = _parts(copied)
    assert shown.count("\n・") >= 30, f"the copy holds {shown.count(chr(10) + '・')} list lines: {shown!r}"


TABLE = [
    ("Ctrl+C in the Info box copies caption, text and OK between lines of dashes", info_box_copy),
    ("Ctrl+C in the check's box copies it the same way, with Yes and No", check_box_copy),
    ("Ctrl+Shift+V on a wrong line of C, Yes: the clipboard holds the mended line", mend_on_yes),
    ("Ctrl+Shift+V on a wrong line of C, No (Tab Enter, N): the clipboard keeps it", keep_on_no),
    ("F1 shows what the fields do; Ctrl+C copies it; the fields stay", f1_box_copy),
    ("while a box shows the window is not on top, and is on top again after", steps_back_while_box_shows),
    ("a 40 MB clipboard text: the too-long box, no memory for the text", huge_clipboard_refused_at_once),
    ("a clipboard text is read up to its first NUL", clipboard_text_ends_at_nul),
    ("a clipboard text offered only as Latin-1 STRING is read", latin1_only_clipboard),
    ("a box taller than the screen keeps within it, and Ctrl+C copies all of it", tall_box_within_screen),
]


def rows(checks):
    return [(name, lambda check=check: check(checks)) for name, check in TABLE]


if __name__ == "__main__":
    raise SystemExit(f"run through {os.path.join(os.path.dirname(__file__), 'e2e.py')}")
