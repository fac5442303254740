"""The icon the window manager gets for Korvane.exe under Wine: the
_NET_WM_ICON of Wine's X window, read as soon as the window is on screen.
It must hold Korvane's own 32 x 32 picture (the rows of ui/icon.h: '#'
opaque black, 'o' opaque white, the rest transparent), not Wine's generic
48 x 48 one.

    python3 tests/win32/x_window_icon.py build/windows/Korvane.exe

Needs DISPLAY (a virtual display with a window manager) and the project's
Wine prefix (scripts/wine-run.sh, KORVANE_WINEPREFIX)."""
import os
import re
import subprocess
import sys
import time

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def icon_rows():
    with open(os.path.join(ROOT, "ui", "icon.h"), encoding="utf-8") as f:
        text = f.read()
    block = text[text.index("kKorvaneIconRows"):]
    block = block[:block.index("};")]
    return re.findall(r'"([ #o]{32})"', block)


def expected_pixels(rows):
    colour = {"#": 0xFF000000, "o": 0xFFFFFFFF}
    return [colour.get(c, 0) for row in rows for c in row]


def window_of_title(title, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             capture_output=True, text=True, timeout=10).stdout.split()
        if out:
            return out[0]
        time.sleep(0.05)
    return None


def icon_images(window):
    out = subprocess.run(["xprop", "-notype", "-id", window, "32c", "_NET_WM_ICON"],
                         capture_output=True, text=True, timeout=10).stdout
    if "=" not in out:
        return []
    numbers = [int(n) for n in out.split("=", 1)[1].replace(",", " ").split()]
    images = []
    while len(numbers) >= 2:
        width, height = numbers[0], numbers[1]
        images.append((width, height, numbers[2:2 + width * height]))
        numbers = numbers[2 + width * height:]
    return images


def check(images, want):
    sizes = [f"{w}x{h}" for w, h, _ in images]
    print(f"_NET_WM_ICON images: {', '.join(sizes) or 'none'}")
    own = [pixels for w, h, pixels in images if (w, h) == (32, 32)]
    if not own:
        return f"no 32 x 32 image among {sizes}"
    # Transparent pixels may carry any colour; drawn ones must be exact.
    wrong = [i for i, (got, exp) in enumerate(zip(own[0], want))
             if (got >> 24 != exp >> 24) or (exp >> 24 and got != exp)]
    if wrong:
        i = wrong[0]
        return f"{len(wrong)} of 1024 pixels differ from ui/icon.h, first at {i % 32},{i // 32}: {own[0][i]:#010x}"
    return ""


def main():
    program = sys.argv[1]
    want = expected_pixels(icon_rows())
    assert len(want) == 1024, "ui/icon.h: 32 rows of 32 expected"
    run = subprocess.Popen([os.path.join(ROOT, "scripts", "wine-run.sh"), program],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = window_of_title("Korvane", 30)
        if not window:
            print("FAIL: Korvane.exe showed no window")
            return 1
        failure = check(icon_images(window), want)
    finally:
        run.terminate()
        try:
            run.wait(10)
        except subprocess.TimeoutExpired:
            run.kill()
            run.wait()
    print(f"FAIL: {failure}" if failure else "ok: the window manager has Korvane's own 32 x 32 icon")
    return 1 if failure else 0


if __name__ == "__main__":
    sys.exit(main())
