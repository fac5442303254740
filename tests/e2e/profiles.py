"""How to start the program on each platform, and what differs there."""
import os
import shutil
import subprocess
import tempfile
from dataclasses import dataclass, field
from typing import Callable, Optional

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def _nothing(session):
    pass


@dataclass
class Profile:
    name: str
    start: list
    wm_class: tuple
    class_case_matters: bool = True
    quick_exit: float = 2.0  # seconds a refused second start may take at most
    refusal_leaves_display_alone: bool = True  # a refused start creates no window at all
    # Pixels the first-shown frame may lie off the screen's centre; None:
    # as much as the window manager's decorations measure.
    centring_tolerance: Optional[int] = 1
    env: dict = field(default_factory=dict)
    set_dpi: Optional[Callable] = None
    prepare: Callable = _nothing
    finish: Callable = _nothing


def xft_dpi(session, dpi):
    """Qt takes the screen's resolution from the X resource Xft.dpi."""
    subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {dpi}\n".encode(), timeout=10, check=True)


LINUX = Profile(name="linux", start=[os.path.join(ROOT, "build", "linux", "Korvane")],
                wm_class=("Korvane", "Korvane"), set_dpi=xft_dpi)

# --- Wine --------------------------------------------------------------------

WINE_EXE = os.path.join(ROOT, "build", "windows", "Korvane.exe")
WINE_RUN = os.path.join(ROOT, "scripts", "wine-run.sh")


def _wine(session, *args, timeout=60):
    subprocess.run(["timeout", str(timeout), *args], env=session.env, timeout=timeout + 5,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wine_prepare(session):
    """A prefix of the test's own, made before the first start (about 10 s):
    its wineserver is ours alone, so no other Wine program's named objects
    meet ours."""
    if os.path.exists(WINE_RUN):
        _wine(session, "bash", WINE_RUN, timeout=180)  # with no program it only makes the prefix
    else:
        _wine(session, "wineboot", "-i", timeout=120)
        _wine(session, "wineserver", "-w", timeout=30)


def wine_finish(session):
    _wine(session, "wineserver", "-k", timeout=15)
    shutil.rmtree(session.env["WINEPREFIX"], ignore_errors=True)


def wine_dpi(session, dpi):
    """Wine's screen resolution is the registry's LogPixels."""
    for key in (r"HKCU\Control Panel\Desktop", r"HKCC\Software\Fonts"):
        _wine(session, "wine", "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")
    _wine(session, "wineserver", "-w", timeout=30)


def wine_profile():
    start = ["bash", WINE_RUN, WINE_EXE] if os.path.exists(WINE_RUN) else ["wine", WINE_EXE]
    prefix = tempfile.mkdtemp(prefix="korvane-e2e-wine-")
    return Profile(name="wine", start=start, wm_class=("korvane.exe", "korvane.exe"), class_case_matters=False,
                   quick_exit=5.0, refusal_leaves_display_alone=False,
                   # Wine centres the frame of its own metrics (its caption grows with the
                   # resolution), the window manager draws a frame of its own around the client.
                   centring_tolerance=None,
                   env={"WINEPREFIX": prefix, "KORVANE_WINEPREFIX": prefix, "WINEDEBUG": "-all",
                        "WINEDLLOVERRIDES": "mscoree,mshtml="},
                   set_dpi=wine_dpi, prepare=wine_prepare, finish=wine_finish)


class _Profiles(dict):
    """The Wine profile makes its prefix directory only when asked for."""

    def __getitem__(self, name):
        return wine_profile() if name == "wine" else super().__getitem__(name)


PROFILES = _Profiles(linux=LINUX, wine=None)
