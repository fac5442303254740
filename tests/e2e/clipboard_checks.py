"""End-to-end checks of how Ctrl+Shift+V reads and writes back the X
clipboard: a mend gives back every byte the owner offered, valid UTF-8 or
not; an owner that never answers, or hands its text over ever so slowly,
is reported as such within one deadline for the whole read. Each check
takes the Checks object of e2e.py."""
import os
import subprocess
import time

import box_checks
import xtools
from checklist import Skip

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OWNER = os.path.join(ROOT, "build", "linux", "tests", "x_clipboard_owner")
CAPTION = box_checks.CHECK_CAPTION
NO_ANSWER = ("クリップボードのテキストを持っているプログラムが応答しないため、クリップボードを読めませんでした。\n"
             "もう一度 Ctrl+Shift+V を押してください。")

# name, the bytes the owner offers as UTF8_STRING (a wrong checksum 7F
# among them); after Yes the clipboard holds the same bytes with 41 there.
BYTE_CASES = [
    ("Latin-1 bytes", b"F0 41 10 42 12 40 00 7F 00 7F F7 ; caf\xe9 \xfc\xdf"),
    ("invalid UTF-8: a stray byte, an overlong form, an encoded surrogate",
     b"\xff F0 41 10 42 12 40 00 7F 00 7F F7 \xc0\xaf \xed\xa0\x80\n"),
    ("NULs at the end only: checked without them, written back after the mend",
     b"F0 41 10 42 12 40 00 7F 00 7F F7\n\x00\x00\x00"),
]


def _linux_only(checks):
    if checks.profile.name != "linux":
        raise Skip("the X clipboard is read by Korvane itself only on Linux (Wine reads it for a Windows program)")


def _clipboard_bytes():
    done = subprocess.run(["timeout", "2", "xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                          capture_output=True, timeout=3)
    return done.stdout


def mend_gives_back_every_byte(checks):
    _linux_only(checks)
    for name, offered in BYTE_CASES:
        window = checks.ready_window()
        subprocess.run(["timeout", "5", "xclip", "-i", "-selection", "clipboard", "-t", "UTF8_STRING"],
                       input=offered, timeout=6, check=True)
        xtools.keys("ctrl+shift+v")
        box_checks._box(CAPTION)
        box_checks._close(window, CAPTION)  # Enter: Yes
        expected = offered.replace(b"7F 00 7F", b"7F 00 41")
        got = xtools.poll(lambda: (lambda b: b if b == expected else None)(_clipboard_bytes()), 10)
        assert got == expected, f"{name}: after Yes the clipboard holds {_clipboard_bytes()!r}, expected {expected!r}"


def _read_target(target):
    done = subprocess.run(["timeout", "2", "xclip", "-o", "-selection", "clipboard", "-t", target],
                          capture_output=True, timeout=3)
    return done.stdout if done.returncode == 0 else None


# name, the targets the owner offers (the same bytes as each, a wrong
# checksum 7F among them), and what each target gives after Yes: the
# mended text in its encoding, or None where it is offered no more.
# STRING is ISO 8859-1, offered only when every character has a byte
# there; TEXT and COMPOUND_TEXT are Xlib's; HTML would still hold the
# wrong checksum.
TARGET_CASES = [
    ("Latin-1 bytes as UTF8_STRING, STRING, TEXT, COMPOUND_TEXT and HTML",
     ["UTF8_STRING", "STRING", "TEXT", "COMPOUND_TEXT", "text/plain", "text/html"],
     b"F0 41 10 42 12 40 00 7F 00 7F F7 ; caf\xe9 \xfc\xdf",
     {"UTF8_STRING": b"; caf\xe9 \xfc\xdf", "STRING": b"; caf\xe9 \xfc\xdf", "TEXT": b"; caf\xe9 \xfc\xdf",
      "COMPOUND_TEXT": b"; caf\xe9 \xfc\xdf", "text/plain": b"; caf\xe9 \xfc\xdf", "text/html": None}),
    ("UTF-8 Japanese: no STRING (nor text/plain, which Qt lists with STRING); TEXT and COMPOUND_TEXT in "
     "JIS X 0208 as Xlib writes it",
     ["UTF8_STRING", "STRING", "TEXT", "COMPOUND_TEXT", "text/plain", "text/plain;charset=utf-8"],
     "F0 41 10 42 12 40 00 7F 00 7F F7 ; データ".encode(),
     {"UTF8_STRING": "; データ".encode(), "STRING": None, "text/plain": None, "TEXT": b"; \x1b$(B%G!<%?",
      "COMPOUND_TEXT": b"; \x1b$(B%G!<%?", "text/plain;charset=utf-8": "; データ".encode()}),
]
MENDED_MESSAGE = b"F0 41 10 42 12 40 00 7F 00 41 F7 "


def _read_target(target):
    done = subprocess.run(["timeout", "2", "xclip", "-o", "-selection", "clipboard", "-t", target],
                          capture_output=True, timeout=3)
    return done.stdout if done.returncode == 0 else None


def _targets_after_yes(window, targets, offered):
    """Yes on what an owner of these targets offered; the targets then
    listed."""
    owner = _owner("offer", *targets, text=offered)
    try:
        xtools.keys("ctrl+shift+v")
        box_checks._box(CAPTION)
        box_checks._close(window, CAPTION)  # Enter: Yes
        owner.wait(timeout=10)  # Yes took the clipboard from it
    finally:
        if owner.poll() is None:
            owner.kill()
    return (_read_target("TARGETS") or b"").decode().split()


def text_targets_after_yes(checks):
    _linux_only(checks)
    if not os.path.exists(OWNER):
        raise Skip(f"{OWNER} is not built")
    faults = []
    for name, targets, offered, after in TARGET_CASES:
        listed = _targets_after_yes(checks.ready_window(), targets, offered)
        for target, tail in after.items():
            expected = None if tail is None else MENDED_MESSAGE + tail
            got = _read_target(target) if target in listed else None
            if got != expected or (expected is None and target in listed):
                faults.append(f"{name}: {target} gives {got!r}, expected {expected!r} (targets: {listed})")
    assert not faults, "after Yes " + "; ".join(faults)


def _owner(*args, text=b""):
    owner = subprocess.Popen([OWNER, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    owner.stdin.write(text)
    owner.stdin.close()
    assert owner.stdout.readline().strip() == b"owned", "x_clipboard_owner did not take the clipboard"
    return owner


def _no_answer_box(window, owner, seconds):
    """Ctrl+Shift+V: the box that says the owner did not answer, read
    through Ctrl+C in it; the seconds from the key to the box."""
    start = time.monotonic()
    xtools.keys("ctrl+shift+v")
    assert xtools.poll(lambda: xtools.windows_titled(CAPTION), seconds), f"no box within {seconds} s"
    elapsed = time.monotonic() - start
    box_checks._box(CAPTION)
    copied = box_checks._copied("")
    _, text, _ = box_checks._parts(copied)
    box_checks._close(window, CAPTION)
    owner.kill()
    owner.wait(timeout=5)
    assert text == NO_ANSWER, f"the box says {text!r}"
    return elapsed


def owner_that_never_answers(checks):
    """The box says the owner did not answer and which key to press again;
    once a program that answers holds the clipboard, the same key checks
    its message."""
    _linux_only(checks)
    if not os.path.exists(OWNER):
        raise Skip(f"{OWNER} is not built")
    window = checks.ready_window()
    checks.figures["Ctrl+Shift+V to the box: an owner that never answers"] = \
        f"{_no_answer_box(window, _owner('silent'), 10):.1f} s"
    xtools.set_clipboard("F0 41 10 42 12 40 00 7F 00 41 F7")
    xtools.keys("ctrl+shift+v")
    time.sleep(0.5)
    assert not xtools.windows_titled(CAPTION), "a box came up for a right message"


def slow_pieces_one_deadline(checks):
    """An owner that hands 2.5 MB over in pieces of 64 KiB, one a second:
    the pieces come well within the deadline each, but the whole would take
    half a minute; the read ends at the one deadline, as for an owner that
    never answers."""
    _linux_only(checks)
    if not os.path.exists(OWNER):
        raise Skip(f"{OWNER} is not built")
    window = checks.ready_window()
    text = (b"F0 41 10 42 12 40 00 7F 00 41 F7 " * 80000)[:2500000]
    owner = _owner("incr", "65536", "1000", text=text)
    checks.figures["Ctrl+Shift+V to the box: 64 KiB pieces a second apart"] = \
        f"{_no_answer_box(window, owner, 15):.1f} s"


TABLE = [
    ("Ctrl+Shift+V, Yes: every byte of the X clipboard comes back but the mended checksum",
     mend_gives_back_every_byte),
    ("Ctrl+Shift+V, Yes: the owner's plain-text targets again, STRING in ISO 8859-1 when it can be, TEXT as Xlib writes it",
     text_targets_after_yes),
    ("Ctrl+Shift+V with an X clipboard owner that never answers: the box says so", owner_that_never_answers),
    ("Ctrl+Shift+V with an owner sending its pieces slowly: one deadline for the whole read",
     slow_pieces_one_deadline),
]


def rows(checks):
    return [(name, lambda check=check: check(checks)) for name, check in TABLE]


if __name__ == "__main__":
    raise SystemExit(f"run through {os.path.join(os.path.dirname(__file__), 'e2e.py')}")
