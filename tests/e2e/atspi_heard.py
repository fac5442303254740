"""What a screen reader speaks, as it would build it from the events it
gets: a field by its text-attribute runs, the result of Ctrl+Enter, the menu
of notations as it opens. Checks of tests/e2e/atspi.py (its Checks object
runs the program); Orca itself is heard in the last one."""
import re

import xtools
from atspi_harness import Orca, pump, spoken_on_focus, states, text_of

MESSAGE = ["40", "00", "7F", "00"]
COPY_TEXT = "F0 41 10 42 12 40 00 7F 00 41 F7"  # what Copy puts on the clipboard for MESSAGE


def heard(checks):
    """What Orca (43) speaks of the events heard since the listener was
    cleared, in order: a field the focus arrives at (its labels or name, its
    text, its description), a notification that starts showing (its name,
    then its description), and the text of any text object whose selection
    changes ("... selected"), focused or not."""
    said = []
    for e in checks.listener.events:
        try:
            role = e.source.getRoleName()
        except Exception:  # gone meanwhile: nothing to speak
            continue
        if e.type == "object:state-changed:focused" and e.detail1 and role == "text":
            said.append(spoken_on_focus(e.source))
        elif e.type == "object:state-changed:showing" and e.detail1 and role == "notification":
            said.append(" ".join(w for w in (e.source.name, e.source.description) if w))
        elif e.type == "object:text-selection-changed":
            try:
                text = e.source.queryText()
            except NotImplementedError:
                continue  # no text to speak
            if text.getNSelections():
                start, end = text.getSelection(0)
                said.append(text.getText(start, end) + " selected")
    return said


def type_message(checks, ctrl_enter_after=MESSAGE):
    for i, byte in enumerate(ctrl_enter_after):
        xtools.type_text(byte)
        if i + 1 < len(ctrl_enter_after):
            xtools.keys("Return")
            checks.wait_focus(["アドレス 2", "アドレス 3", "データ 1", "データ 2"][i])


def ctrl_enter(checks):
    checks.listener.clear()
    xtools.keys("ctrl+Return")
    pump(1.5)
    return heard(checks)


def check_attribute_runs(checks):
    """Each field's text is one run: a screen reader builds the line it
    speaks from the runs, and an empty run at offset 0 makes 40 "4"."""
    checks.start()
    type_message(checks)
    xtools.keys("ctrl+Return")
    checks.wait_focus("アドレス 1")
    found = checks.controls()
    problems = []
    for name in ["Edit1", "Edit2", "Edit3", "Edit4", "Edit8"]:
        text = found[name].queryText()
        count = text.characterCount
        if count != 2:
            problems.append(f"{name} holds {text_of(found[name])!r}")
        for offset in range(count):
            _, start, end = text.getAttributeRun(offset, False)
            if (start, end) != (0, count):
                problems.append(f"{name}: the run at {offset} is ({start}, {end}), not (0, {count})")
    if problems:
        raise AssertionError("; ".join(problems))


def check_ctrl_enter_heard(checks):
    """Ctrl+Enter is heard as GO is: "Sum 41" (and never Copy's hidden
    text), "Sum NG", whether the focus moves to the first field or is there
    already."""
    checks.start()
    type_message(checks)
    said = ctrl_enter(checks)
    checks.wait_focus("アドレス 1")
    if not any("Sum 41" in s for s in said) or any(COPY_TEXT in s for s in said):
        raise AssertionError(f"Ctrl+Enter from the last field is heard as {said}")
    if not any(s.startswith("アドレス 1 40 ") for s in said):
        raise AssertionError(f"the first field is not heard with its text: {said}")
    xtools.type_text("4")  # Edit1 now holds one digit: GO gives NG
    said = ctrl_enter(checks)
    if not any("Sum NG" in s for s in said):
        raise AssertionError(f"Ctrl+Enter in the first field with NG is heard as {said}")
    xtools.type_text("40")
    said = ctrl_enter(checks)
    if sum("Sum 41" in s for s in said) != 1 or any(COPY_TEXT in s for s in said):
        raise AssertionError(f"Ctrl+Enter in the first field with 41 is heard as {said}")


def check_menu_heard(checks):
    """The menu of notations is heard by its name as it opens; while nothing
    can be copied, with the line that says why (the menu's own first line)."""
    checks.start()
    for message, why in [(None, True), (MESSAGE, False)]:
        if message:
            type_message(checks)
            xtools.keys("ctrl+Return")
            checks.wait_focus("アドレス 1")
        read = checks.menu()  # named as the window checks name it
        said = heard(checks)
        name = next(e.source.name for e in checks.listener.events if e.type == "object:state-changed:showing"
                    and e.detail1 and e.source.getRoleName() == "popup menu")
        xtools.keys("Escape")
        checks.focus_back_in_edit1()
        note = read[0][0] if why else ""
        if why and (read[0][1] or "GO" not in note):
            raise AssertionError(f"the menu's first line is {read[0]}")
        if " ".join(w for w in (name, note) if w) not in said:
            raise AssertionError(f"as the menu opens ({'unavailable' if why else 'available'}) is heard {said}")


def check_orca_hears_ctrl_enter(checks):
    """Orca itself: the first field whole ("40", not "4") with "Sum 41" after
    Ctrl+Enter and not Copy's hidden text, "Sum NG" in the field, and the
    menu's name and why nothing can be copied."""
    checks.start()
    orca = Orca(checks.session)
    xtools.activate(checks.session.window())
    type_message(checks)
    pump(1.0)
    xtools.keys("ctrl+Return")
    checks.wait_focus("アドレス 1")
    pump(3.0)
    xtools.type_text("4")
    pump(1.0)
    xtools.keys("ctrl+Return")
    pump(3.0)
    xtools.keys("ctrl+shift+c")
    pump(3.0)
    xtools.keys("Escape")
    checks.focus_back_in_edit1()
    pump(2.0)
    said = orca.said()
    first = max((i for i, line in enumerate(said) if line.startswith("アドレス 1")), default=None)
    after = said[first:] if first is not None else []
    problems = []
    if "40 selected." not in after or not any("Sum 41" in line for line in after):
        problems.append("the first field and Sum 41")
    if any(COPY_TEXT in line for line in said):
        problems.append("no hidden copy text")
    if not any(re.search(r"\bSum NG\b", line) for line in after):
        problems.append("Sum NG")
    if not any("形式を選んでコピー" in line for line in after) or not any("GO は NG" in line for line in after):
        problems.append("the menu's name and why")
    if problems:
        raise AssertionError(f"Orca missed {problems}: {said}")
    if "focused" not in states(checks.controls()["Edit1"]):
        raise AssertionError("the focus left the first field")


TABLE = [
    ("every field's text is one attribute run, as a screen reader reads it whole", check_attribute_runs),
    ("Ctrl+Enter heard as GO is: Sum 41 or Sum NG, never Copy's hidden text", check_ctrl_enter_heard),
    ("the menu of Ctrl+Shift+C heard by its name as it opens, with why when unavailable", check_menu_heard),
    ("Orca says 40 whole, Sum 41 and Sum NG after Ctrl+Enter, the menu's name and why", check_orca_hears_ctrl_enter),
]
