"""Starting and ending the program under test on the test's own X display.

Every process started here carries a marker in its environment, so that the
clean-up ends exactly these processes (and whatever they started) and never
another copy of the program that runs on the same machine."""
import os
import signal
import subprocess
import tempfile
import time
import uuid

import xtools

TITLE = "Korvane"


class Session:
    def __init__(self, start_command, env=None, log_file=None):
        self.start_command = list(start_command)
        self.marker = uuid.uuid4().hex
        # A lock directory of our own, so that a copy of the program that
        # someone runs elsewhere on this machine does not refuse ours.
        self.runtime_dir = tempfile.mkdtemp(prefix="korvane-e2e-")
        self.env = dict(os.environ, **(env or {}), KORVANE_E2E_RUN=self.marker,
                        XDG_RUNTIME_DIR=self.runtime_dir)
        self.log = open(log_file, "wb") if log_file else subprocess.DEVNULL  # the program's own output
        self.processes = []

    def start(self, prefix=()):
        """Starts one copy of the program and returns its process."""
        process = subprocess.Popen([*prefix, *self.start_command], env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=self.log, stderr=self.log, start_new_session=True)
        self.processes.append(process)
        return process

    def window(self, seconds=15.0):
        """The one managed window titled Korvane, once there is one."""
        found = xtools.poll(lambda: xtools.windows_titled(TITLE), seconds)
        if not found:
            raise AssertionError(f"no window titled {TITLE} appeared within {seconds} s")
        if len(found) > 1:
            raise AssertionError(f"{len(found)} windows titled {TITLE}")
        return found[0]

    def owns(self, pid):
        """Whether the process was started by this session."""
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                return f"KORVANE_E2E_RUN={self.marker}".encode() in f.read().split(b"\0")
        except OSError:
            return False

    def own_pids(self, named=""):
        """This session's processes, those whose command line holds named."""
        def matches(pid):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    return named.encode() in f.read()
            except OSError:
                return False
        return [int(p) for p in os.listdir("/proc")
                if p.isdigit() and int(p) != os.getpid() and self.owns(p) and matches(p)]

    def stop_all(self, seconds=5.0, everything=False):
        """Kills the copies of the program this session started (with
        everything, all its processes: Wine's helpers too) and waits until
        their windows are gone."""
        for pid in [p.pid for p in self.processes if p.poll() is None] + self.own_pids("" if everything else TITLE):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        for process in self.processes:
            try:
                process.wait(timeout=seconds)
            except subprocess.TimeoutExpired:
                pass
        self.processes = [p for p in self.processes if p.returncode is None]
        xtools.poll(lambda: not xtools.windows_titled(TITLE), seconds)

    def wait_exit(self, process, seconds):
        """The exit code, or None when the process still runs after seconds."""
        try:
            return process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None


class MapWatch:
    """Records the windows mapped on the display while it is active (xev on
    the root window's substructure)."""

    def __enter__(self):
        self.out = tempfile.TemporaryFile()
        self.xev = subprocess.Popen(["timeout", "60", "xev", "-root", "-event", "substructure", "-event", "property"],
                                    stdout=self.out, stderr=subprocess.DEVNULL)
        # xev listens once it reports a property change of our own.
        ready = xtools.poll(self._synced, 5.0, interval=0.1)
        if not ready:
            self.__exit__()
            raise AssertionError("xev did not start listening")
        return self

    def _synced(self):
        xtools.run(["xprop", "-root", "-f", "_KORVANE_E2E_SYNC", "8s", "-set", "_KORVANE_E2E_SYNC", "1"],
                   check=False)
        return b"_KORVANE_E2E_SYNC" in self._text()

    def _text(self):
        self.out.seek(0)
        return self.out.read()

    def maps(self):
        return self._text().count(b"MapNotify")

    def creations(self):
        return self._text().count(b"CreateNotify")

    def __exit__(self, *_):
        self.xev.kill()
        self.xev.wait(timeout=5)


def blocked_on_read(pid):
    try:
        with open(f"/proc/{pid}/wchan") as f:
            return "pipe" in f.read()
    except OSError:
        return False


def start_together(session, count, seconds=3.0):
    """Starts count copies at the same moment: each waits on a line from one
    pipe, and the lines are written at once."""
    fifo = os.path.join(session.runtime_dir, "go")
    os.mkfifo(fifo)
    keep = os.open(fifo, os.O_RDWR)  # a writer from the start: no reader blocks in open
    try:
        # No reader can starve: there is one line for each, and all are
        # killed with the session should one never get to read.
        waiter = ["sh", "-c", 'read _ < "$0" && exec "$@"', fifo]
        processes = [session.start(prefix=waiter) for _ in range(count)]
        xtools.poll(lambda: all(blocked_on_read(p.pid) for p in processes), seconds)
        time.sleep(0.05)
        os.write(keep, b"\n" * count)
    finally:
        os.close(keep)
    return processes
