"""What a screen reader gets from the shipped program: the window read through
AT-SPI, the accessibility bus that Orca reads, by a real client (pyatspi),
the events it hears while the program is used from the keyboard, and what
Orca itself says.

    /usr/bin/python3 tests/e2e/atspi.py [--start CMD] [--only WORDS]

Needs DISPLAY (Xvfb with openbox, see scripts/xsession.sh), Debian's
python3-pyatspi (so Debian's python) and orca. Starts a session bus and the
accessibility bus of its own. Prints one line per check and 'N passed, N failed'."""
import argparse
import os
import re
import shlex
import signal
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the work tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import atspi_harness as harness  # noqa: E402
import atspi_boxes  # noqa: E402
import atspi_heard  # noqa: E402
import xtools  # noqa: E402
from atspi_harness import Buses, Listener, Orca, application, main_frame, pump  # noqa: E402
from atspi_harness import relation_targets, spoken_on_focus, states, text_of  # noqa: E402
from checklist import run_table  # noqa: E402
from profiles import LINUX  # noqa: E402
from session import Session  # noqa: E402


def project_version():
    """The version project() gives the tree, as CMake recorded it in build/linux."""
    cache = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "linux", "CMakeCache.txt")
    with open(cache, encoding="utf-8") as f:
        for line in f:
            if line.startswith("CMAKE_PROJECT_VERSION:STATIC="):
                return line.split("=", 1)[1].strip()
    raise RuntimeError(f"no project version in {cache}")


VERSION = project_version()
pyatspi = None  # imported once the buses run: it connects on import (harness.connect)

def read_hints():
    """The window's hints, control by control: the fixture every layer reads."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "hints.tsv")
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    return {control: hint for control, hint in rows}


HINTS = read_hints()

# The controls in creation order: name, kind, accessible name, the fields a label labels.
CONTROLS = [
    ("Edit1", "field", "アドレス 1"), ("Edit2", "field", "アドレス 2"), ("Edit3", "field", "アドレス 3"),
    ("StaticText1", "label", "アドレス", ["Edit1", "Edit2", "Edit3"]),
    ("StaticText2", "label", "データ", ["Edit4", "Edit5", "Edit6", "Edit7"]),
    ("Edit4", "field", "データ 1"), ("Edit5", "field", "データ 2"), ("Edit6", "field", "データ 3"),
    ("Edit7", "field", "データ 4"),
    ("Button1", "button", "GO"), ("Button2", "button", "END"),
    ("StaticText3", "label", "Sum", ["Edit8"]),
    ("Edit8", "sum", "Sum"),
    ("Button3", "button", "Info"), ("Button4", "button", "CLS"), ("Button5", "button-off", "Copy"),
    ("Edit9", "hidden", None),
]

MENU_NAME = "形式を選んでコピー"  # the menu of Ctrl+Shift+C, which has no title bar
# Its items for the message 40 00 7F / 00, named without the accelerator mark.
MENU_ITEMS = ["1 F0 41 10 42 12 40 00 7F 00 41 F7",
              "2 0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7",
              "3 @SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] F7H",
              "4 SysEx$=F0,41,10,42,12,{40,00,7F,00},F7;",
              "5 240 65 16 66 18 64 0 127 0 65 247",
              "6 \\xF0\\x41\\x10\\x42\\x12\\x40\\x00\\x7F\\x00\\x41\\xF7"]

# The finder's box (Ctrl+F): its field and its list, and the row that
# "reverb macro" selects, which the field carries for a screen reader.
FINDER_FIELD = "探す名前"
FINDER_LIST = "見つかったパラメーター"
FINDER_ROW = "リバーブ・マクロ  REVERB MACRO  40 01 30  システム"

ROLES = {"field": "text", "sum": "text", "hidden": "text", "label": "label",
         "button": "push button", "button-off": "push button"}
SHOWN = ["visible", "showing"]
STATES = {  # kind: (states it has, states it lacks)
    "field": (SHOWN + ["enabled", "sensitive", "focusable", "editable"],
              ["read-only"]),
    # Read-only as screen readers tell it: focusable, not editable (Qt 6.4's
    # bridge has no read-only state).
    "sum": (SHOWN + ["enabled", "focusable"], ["editable"]),
    "label": (SHOWN, ["focusable"]),
    "button": (SHOWN + ["enabled", "sensitive", "focusable"], []),
    "button-off": (SHOWN + ["focusable"], ["enabled", "sensitive"]),
    "hidden": ([], SHOWN + ["focusable"]),
}


class Checks:
    def __init__(self, session):
        self.session = session
        self.listener = Listener()

    def start(self):
        self.session.stop_all()
        xtools.park_pointer()
        self.session.start()
        window = self.session.window()
        xtools.activate(window)
        self.app = application()
        self.frame = main_frame(self.app)
        self.listener.clear()

    def controls(self):
        """The window's accessible children, by control name, in creation order."""
        children = list(self.frame)
        shown = [c for c in CONTROLS if c[1] != "hidden"]
        if len(children) not in (len(CONTROLS), len(shown)):
            raise AssertionError(f"{len(children)} children: {[c.name for c in children]}")
        names = [c[0] for c in (CONTROLS if len(children) == len(CONTROLS) else shown)]
        return dict(zip(names, children))

    def focused(self):
        return [e.source for e in self.listener.events if e.type == "object:state-changed:focused" and e.detail1]

    def wait_focus(self, name, seconds=5.0):
        found = self.listener.wait(seconds, lambda e: e.type == "object:state-changed:focused" and e.detail1
                                   and e.source.name == name)
        if not found:
            raise AssertionError(f"no focus event for {name!r}; focus went to {[a.name for a in self.focused()]}")
        return found[-1].source

    # --- the window as read -------------------------------------------------

    def check_tree(self):
        self.start()
        found = self.controls()
        problems = []
        for row in CONTROLS:
            control, kind, name = row[:3]
            acc = found.get(control)
            if acc is None:  # left out of the tree: only the hidden field may be
                if kind != "hidden":
                    problems.append(f"{control}: missing")
                continue
            role = acc.getRoleName()
            if role != ROLES[kind]:
                problems.append(f"{control}: role {role}, not {ROLES[kind]}")
            if name is not None and acc.name != name:
                problems.append(f"{control}: name {acc.name!r}, not {name!r}")
            if control in HINTS and acc.description != HINTS[control]:
                problems.append(f"{control}: description {acc.description!r}, not {HINTS[control]!r}")
            has, lacks = STATES[kind]
            got = states(acc)
            problems += [f"{control}: lacks {s}" for s in has if s not in got]
            problems += [f"{control}: has {s}" for s in lacks if s in got]
            if kind == "label":
                targets = relation_targets(acc, pyatspi.RELATION_LABEL_FOR)
                want = [found[f] for f in row[3]]
                if sorted(t.name for t in targets) != sorted(t.name for t in want):
                    problems.append(f"{control}: label for {[t.name for t in targets]}, not {row[3]}")
        if problems:
            raise AssertionError("; ".join(problems))

    def check_fields_told_apart(self):
        """Moving through the fields, each one is heard with its own name."""
        self.start()
        first = self.controls()["Edit1"]
        if "focused" not in states(first):
            raise AssertionError(f"the first field is not focused at start: {sorted(states(first))}")
        heard = [spoken_on_focus(first)]
        for i in [1, 2, 5, 6, 7, 8]:
            xtools.keys("Tab")
            heard.append(spoken_on_focus(self.wait_focus(CONTROLS[i][2])))
            self.listener.clear()
        want = [f"{CONTROLS[i][2]} {HINTS[CONTROLS[i][0]]}" for i in [0, 1, 2, 5, 6, 7, 8]]
        if heard != want:
            raise AssertionError(f"heard {heard}")

    # --- the result heard -----------------------------------------------------

    def go(self, fields):
        """Types the seven byte fields, Enter after each, Enter on GO; returns
        what is heard as the focus comes back to the first field."""
        self.start()
        for text in fields:
            if text:
                xtools.type_text(text)
            xtools.keys("Return")
        self.wait_focus("GO")
        self.listener.clear()
        xtools.keys("Return")
        edit1 = self.wait_focus("アドレス 1")
        pump(0.5)
        return edit1, spoken_on_focus(edit1)

    def check_go_heard(self):
        for fields, result, copy_on in [(["40", "00", "7F", "00", "", "", ""], "41", True),
                                        (["40", "", "7F", "00", "", "", ""], "NG", False)]:
            edit1, heard = self.go(fields)
            if f"Sum {result}" not in heard or not heard.startswith(f"アドレス 1 {fields[0]}"):
                raise AssertionError(f"after GO with {fields} the focused field says {heard!r}")
            changes = [e for e in self.listener.events if e.type == "object:property-change:accessible-description"
                       and e.source == edit1]
            if not changes or "focused" not in states(edit1):
                raise AssertionError("no description change on the focused field after GO")
            copy = self.controls()["Button5"]
            if ("enabled" in states(copy)) != copy_on:
                raise AssertionError(f"Copy reports {sorted(states(copy))} after GO gave {result}")
            if text_of(self.controls()["Edit8"]) != result:
                raise AssertionError(f"Sum reads {text_of(self.controls()['Edit8'])!r}")

    def check_announcement_withdrawn(self):
        """The result rides on the field for as long as the focus stays there
        and the result stands; then the hint alone is its description again."""
        edit1, _ = self.go(["40", "00", "7F", "00", "", "", ""])
        self.listener.clear()
        xtools.keys("Tab")
        edit2 = self.wait_focus("アドレス 2")
        pump(0.3)
        if edit1.description != HINTS["Edit1"] or spoken_on_focus(edit2) != "アドレス 2 00 " + HINTS["Edit2"]:
            raise AssertionError(f"after Tab: {edit1.description!r}, {spoken_on_focus(edit2)!r}")
        edit1, _ = self.go(["40", "00", "7F", "00", "", "", ""])
        xtools.type_text("1")  # voids the checksum
        pump(1.0, lambda: edit1.description == HINTS["Edit1"])
        if edit1.description != HINTS["Edit1"]:
            raise AssertionError(f"after an edit the field still says {edit1.description!r}")

    # --- the menu of notations --------------------------------------------------

    def menu(self):
        """Ctrl+Shift+C; the menu as a screen reader hears it come up (Qt
        lists no popup among the application's windows), and its items,
        named and with their states."""
        self.listener.clear()
        xtools.keys("ctrl+shift+c")
        shown = self.listener.wait(10.0, lambda e: e.type == "object:state-changed:showing" and e.detail1
                                   and e.source.getRoleName() == "popup menu")
        if not shown:
            raise AssertionError("no popup menu was heard coming up")
        menu = shown[-1].source
        if menu.name != MENU_NAME:
            raise AssertionError(f"the menu is named {menu.name!r}")
        items = [c for c in menu if c.getRoleName() == "menu item"]
        return [(i.name, "enabled" in states(i)) for i in items]

    def check_copy_as_menu(self):
        """The menu is heard by its name, its items by the texts they copy;
        the arrow keys move the focus from item to item; unavailable, the
        items say why first."""
        self.start()
        read = self.menu()
        if not read or read[0][1] or "先に GO を押してください" not in read[0][0] or any(on for _, on in read):
            raise AssertionError(f"before GO the menu reads {read}")
        xtools.keys("Escape")
        self.focus_back_in_edit1()
        self.go(["40", "00", "7F", "00", "", "", ""])
        self.listener.clear()
        read = self.menu()
        if read != [(name, True) for name in MENU_ITEMS]:
            raise AssertionError(f"after GO the menu reads {read}")
        xtools.keys("Down")
        self.wait_focus(MENU_ITEMS[0])
        xtools.keys("Down")
        self.wait_focus(MENU_ITEMS[1])
        xtools.keys("Escape")
        self.focus_back_in_edit1()

    def focus_back_in_edit1(self):
        if not pump(5.0, lambda: "focused" in states(self.controls()["Edit1"])):
            raise AssertionError("the focus is not back in the first field after Escape")

    # --- the finder (Ctrl+F) ------------------------------------------------------

    def check_finder_box(self):
        """The box's field and list heard by their names; the row selected,
        as the words are typed, read out at the field, where the focus
        stays; after Escape the focus is back where it was."""
        self.start()
        xtools.keys("ctrl+f")
        field = self.wait_focus(FINDER_FIELD)
        if field.getRoleName() != "text":
            raise AssertionError(f"the box's field is a {field.getRoleName()!r}")
        read = [(c.name, c.getRoleName()) for c in field.parent]
        if (FINDER_LIST, "list") not in read:
            raise AssertionError(f"the box holds {read}")
        xtools.type_text("reverb macro")
        if not pump(5.0, lambda: FINDER_ROW in (field.description or "")):
            raise AssertionError(f"the field's description reads {field.description!r}")
        if "focused" not in states(field):
            raise AssertionError("the focus left the box's field")
        xtools.keys("Escape")
        self.focus_back_in_edit1()

    # --- the boxes ------------------------------------------------------------

    def check_info_box(self):
        self.start()
        xtools.keys(*["Tab"] * 10)
        self.wait_focus("Info")
        xtools.keys("space")
        box = None

        def find_box():
            nonlocal box
            box = next((w for w in self.app if w.name == "バージョン情報"), None)
            return box
        pump(10.0, find_box)
        if box is None:
            raise AssertionError(f"no box named バージョン情報 among {[w.name for w in self.app]}")
        texts, buttons = [], []

        def walk(acc):
            for child in acc:
                if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                    buttons.append(child)
                elif child.getRole() == pyatspi.ROLE_LABEL and child.name:
                    texts.append(child.name)
                walk(child)
        walk(box)
        text = "\n".join(texts)
        for line in ("Korvane 計算プログラム", f"Ver {VERSION} (Free!)", "E-Mail : "):
            if line not in text:
                raise AssertionError(f"the box's text lacks {line!r}: {texts}")
        if [b.name for b in buttons] != ["OK"]:
            raise AssertionError(f"the box's buttons: {[b.name for b in buttons]}")
        self.wait_focus("OK")
        self.listener.clear()
        xtools.keys("Return")
        self.wait_focus("アドレス 1")

    # --- the screen reader itself -----------------------------------------------

    def check_orca_says(self):
        """Orca, the screen reader of a Linux desktop, calls each field by its
        own name on the keyboard road (never by its row's label alone) and
        speaks the checksum after GO."""
        self.start()
        orca = Orca(self.session)
        xtools.activate(self.session.window())
        road = [("40", "アドレス 2"), ("00", "アドレス 3"), ("7F", "データ 1"), ("00", "データ 2"),
                ("", "データ 3"), ("", "データ 4"), ("", "GO")]
        for text, next_name in road:
            if text:
                xtools.type_text(text)
            xtools.keys("Return")
            self.wait_focus(next_name)
            pump(1.0)
        xtools.keys("Return")
        self.wait_focus("アドレス 1")
        pump(4.0)  # Orca runs behind on a busy machine
        said = orca.said()
        # Orca skips a focus it has not presented yet when a newer one comes;
        # every field it did present is called by its own name.
        fields = [m[1] for m in (re.match(r"(.*) text\.$", line) for line in said) if m]
        own = {row[2] for row in CONTROLS if row[1] in ("field", "sum")}
        if not fields or any(name not in own for name in fields) or len(set(fields)) < 4:
            raise AssertionError(f"Orca called the fields {fields}: {said}")
        last = max((i for i, line in enumerate(said) if line.startswith("アドレス 1")), default=None)
        if last is None or not any("Sum 41" in line for line in said[last:]):
            raise AssertionError(f"after GO Orca said {said[last:]}")


def run_checks(checks, only=""):
    table = [
        ("every control: role, name, description, states, label relations", checks.check_tree),
        ("Tab through the fields: each heard by its own name and hint", checks.check_fields_told_apart),
        ("GO: the checksum or NG heard on the focused field, Copy's state true", checks.check_go_heard),
        ("the result leaves the field's description with the focus or an edit", checks.check_announcement_withdrawn),
        ("Info box: text exposed, OK button named and focused", checks.check_info_box),
        ("the menu of Ctrl+Shift+C: named, its items heard by the texts they copy", checks.check_copy_as_menu),
        ("the finder of Ctrl+F: its field and list named, the selected row heard", checks.check_finder_box),
        ("Orca calls each field by its own name and says Sum 41 after GO", checks.check_orca_says),
        *[(name, lambda check=check: check(checks)) for name, check in atspi_heard.TABLE],
        *[(name, lambda check=check: check(checks)) for name, check in atspi_boxes.TABLE],
    ]
    passed, failed, _ = run_table(table, only)
    return passed, failed


def main():
    global pyatspi
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--start", help="command that starts one copy (default: build/linux/Korvane)")
    parser.add_argument("--artifacts", default="artifacts")
    parser.add_argument("--only", default="", help="run only the checks whose name holds this")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    start = shlex.split(args.start) if args.start else LINUX.start
    os.makedirs(args.artifacts, exist_ok=True)
    passed, failed = 0, 1
    with Buses():
        pyatspi, _ = harness.connect()
        session = Session(start, env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"},
                          log_file=os.path.join(args.artifacts, "atspi-program.log"))
        try:
            xtools.wait_for_window_manager()
            passed, failed = run_checks(Checks(session), args.only)
        finally:
            session.stop_all(everything=True)
    print(f"atspi: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
