"""What a screen reader gets of a box taller than the screen's work area:
its text whole, in the label a screen reader reads, inside the view that
scrolls. Checks of tests/e2e/atspi.py (its Checks object runs the program)."""
import xtools
from atspi_harness import pump
from box_checks import many_messages

CHECK_CAPTION = "メッセージの確認"
RULE = "---------------------------\n"


def check_tall_box_read_whole(checks):
    import pyatspi  # connected by atspi.py's main before any check runs
    checks.start()
    xtools.set_clipboard(many_messages(60))
    xtools.keys("ctrl+shift+v")
    box = None

    def find_box():
        nonlocal box
        box = next((w for w in checks.app if w.name == CHECK_CAPTION), None)
        return box
    pump(10.0, find_box)
    if box is None:
        raise AssertionError(f"no box named {CHECK_CAPTION} among {[w.name for w in checks.app]}")
    labels, bars = [], []

    def walk(acc):
        for child in acc:
            if child.getRole() == pyatspi.ROLE_LABEL and child.name:
                labels.append(child.name)
            elif child.getRole() == pyatspi.ROLE_SCROLL_BAR:
                bars.append(child)
            walk(child)
    walk(box)
    if not bars:
        raise AssertionError(f"the box's text does not scroll: the check needs a taller text: {labels!r}")
    xtools.keys("ctrl+c")
    copied = xtools.poll(lambda: (lambda got: got if got.startswith(RULE) else "")(xtools.clipboard()), 5)
    if not copied:
        raise AssertionError("Ctrl+C in the box copied nothing")
    text = copied[len(RULE):].split(RULE)[1]
    # The label holds the text as laid out in lines; the copy holds it as given.
    if "".join("".join(labels).split()) != "".join(text.split()):
        raise AssertionError(f"the labels read {labels!r}, the box's text is {text!r}")
    xtools.keys("Return")  # Yes: the mended text goes to the clipboard, and a box says so
    checks.wait_focus("OK")
    xtools.keys("Return")
    checks.wait_focus("アドレス 1")


TABLE = [
    ("a box taller than the screen: its whole text read in its label, in a view that scrolls",
     check_tall_box_read_whole),
]
