"""The harness of tests/e2e/atspi.py: the session bus and the accessibility
bus of a test's own, the client's event pump, a listener that records what a
screen reader listens for, and readers of what the program exposes (its
application, window, states, relations, texts) and of what Orca speaks.
pyatspi connects on import: connect() imports it once the buses run."""
import os
import re
import signal
import subprocess
import time

import xtools
from session import TITLE

pyatspi = None  # set by connect()
GLib = None


def connect():
    """Imports the client, which connects to the buses started meanwhile."""
    global pyatspi, GLib
    import pyatspi as client  # noqa: E402 - connects to the bus started by Buses
    from gi.repository import GLib as glib  # noqa: E402
    pyatspi, GLib = client, glib
    return client, glib


class Buses:
    """A session bus and the accessibility bus, ended with the test."""

    def __enter__(self):
        out = xtools.run(["dbus-launch", "--sh-syntax"], timeout=10)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
            os.environ[name] = re.search(name + r"='?([^';]*)'?;", out)[1]
        self.dbus_pid = int(os.environ["DBUS_SESSION_BUS_PID"])
        self.launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        probe = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"]
        if not xtools.poll(lambda: "unix:" in xtools.run(probe, check=False), 10.0, interval=0.1):
            raise AssertionError("the accessibility bus did not start")
        return self

    def __exit__(self, *_):
        self.launcher.terminate()
        self.launcher.wait(timeout=5)
        # The launcher's bus and the registry were started on the session bus.
        os.kill(self.dbus_pid, signal.SIGTERM)


def pump(seconds, until=lambda: False):
    """Dispatches the client's events for up to seconds, or until until()."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


class Listener:
    """Records the events a screen reader listens for."""
    TYPES = ["object:state-changed:focused", "object:property-change:accessible-description",
             "object:property-change:accessible-name", "object:state-changed:showing",
             "object:text-selection-changed"]

    def __init__(self):
        self.events = []
        for kind in self.TYPES:
            pyatspi.Registry.registerEventListener(self._heard, kind)

    def _heard(self, event):
        self.events.append(event)

    def clear(self):
        pump(0.3)
        self.events = []

    def wait(self, seconds, match):
        found = []
        pump(seconds, lambda: found.extend(e for e in self.events if match(e)) or found)
        return found


def application(seconds=15.0):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        return [a for a in desktop if a is not None and a.name == TITLE]
    apps = xtools.poll(find, seconds, interval=0.2)
    if len(apps) != 1:
        raise AssertionError(f"{len(apps)} applications named {TITLE} on the accessibility bus")
    return apps[0]


def main_frame(app):
    frames = [w for w in app if w.name == TITLE]
    if len(frames) != 1:
        raise AssertionError(f"{len(frames)} windows named {TITLE}: {[w.name for w in app]}")
    return frames[0]


def states(acc):
    """The states as AT-SPI names them: "focused", "read-only"..."""
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def relation_targets(acc, kind):
    return [r.getTarget(i) for r in acc.getRelationSet() if r.getRelationType() == kind
            for i in range(r.getNTargets())]


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def spoken_on_focus(acc):
    """What Orca (Debian 12's, 43) says for a text field that gains the
    focus, role word and pauses left out: the text of its labels when a
    labelled-by relation names any, else its name; its text; its
    description."""
    labels = [t.name for t in relation_targets(acc, pyatspi.RELATION_LABELLED_BY)]
    words = [" ".join(labels) or acc.name, text_of(acc), acc.description]
    return " ".join(w for w in words if w)


class Orca:
    """The screen reader itself (Debian 12's Orca 43). Its debug log holds
    every line it speaks, as "SPEECH OUTPUT: '...'"; the log is complete
    once Orca has ended."""

    def __init__(self, session):
        self.log = os.path.abspath(os.path.join("artifacts", "atspi-orca.log"))
        if os.path.exists(self.log):
            os.remove(self.log)
        home = os.path.join(session.runtime_dir, "orca-home")
        os.makedirs(home, exist_ok=True)
        # Started like the program, so that the session ends what it starts
        # (the speech server's attempts) with everything else.
        # Without a braille display its attempts to reach one can hold Orca
        # past its end, its log unwritten: braille is not what is heard.
        self.process = subprocess.Popen(["orca", "--replace", "--disable", "braille", "--debug-file", self.log],
                                        env=dict(session.env, HOME=home), stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        start_new_session=True)
        session.processes.append(self.process)
        # Orca is an accessible application itself once it listens.
        ready = lambda: any(a is not None and a.name == "orca" for a in pyatspi.Registry.getDesktop(0))
        if not pump(30.0, ready):
            raise AssertionError("Orca did not start")
        pump(2.0)

    def said(self):
        """Ends Orca; the lines it spoke."""
        self.process.terminate()
        # Orca's handler of the signal runs only once its main loop calls
        # back into Python, for an event: a lone Shift gives it one (and
        # does nothing in the window). Killed, it would lose the end of
        # its log, which it writes through a buffer.
        for _ in range(20):
            try:
                self.process.wait(timeout=0.5)
                break
            except subprocess.TimeoutExpired:
                xtools.keys("shift")
        else:
            self.process.kill()
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [line.strip() for line in re.findall(r"SPEECH OUTPUT: '(.*?)'", f.read())]


if __name__ == "__main__":
    raise SystemExit(f"run through {os.path.join(os.path.dirname(__file__), 'atspi.py')}")
