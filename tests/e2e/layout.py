"""Where the window's visible controls must be, and checks of a screenshot of
its client area against that place table."""

CLIENT_SIZE = (239, 94)  # at 96 dpi

# name, kind, left, top, width, height in 96-dpi pixels of the client area.
CONTROLS = [
    ("Edit1", "edit", 64, 0, 25, 20),
    ("Edit2", "edit", 96, 0, 25, 20),
    ("Edit3", "edit", 128, 0, 25, 20),
    ("StaticText1", "label", 0, 2, 57, 17),
    ("StaticText2", "label", 0, 26, 57, 17),
    ("Edit4", "edit", 64, 24, 25, 20),
    ("Edit5", "edit", 96, 24, 25, 20),
    ("Edit6", "edit", 128, 24, 25, 20),
    ("Edit7", "edit", 160, 24, 25, 20),
    ("Button1", "button", 112, 56, 33, 17),
    ("Button2", "button", 192, 56, 33, 17),
    ("StaticText3", "label", 0, 58, 57, 17),
    ("Edit8", "edit", 64, 56, 25, 20),
    ("Button3", "button", 152, 75, 33, 17),
    ("Button4", "button", 152, 56, 33, 17),
    ("Button5", "button", 112, 75, 33, 17),
]


def rect(name, scale):
    """(left, top, width, height) of a control at the given scale."""
    _, _, left, top, width, height = next(c for c in CONTROLS if c[0] == name)
    return tuple(round(v * scale) for v in (left, top, width, height))


def centre(name, scale):
    left, top, width, height = rect(name, scale)
    return left + width // 2, top + height // 2


def _luma(rgb):
    return (299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2]) // 1000


def _background(image):
    counts = {}
    for y in range(0, image.height, 2):
        for x in range(0, image.width, 2):
            p = image.pixel(x, y)
            counts[p] = counts.get(p, 0) + 1
    return max(counts, key=counts.get)


def _pixels(image, left, top, width, height):
    for y in range(max(0, top), min(image.height, top + height)):
        for x in range(max(0, left), min(image.width, left + width)):
            yield x, y, image.pixel(x, y)


def has_text(image, name, scale):
    """Whether an edit field shows any dark text inside its border."""
    left, top, width, height = rect(name, scale)
    inset = round(3 * scale)
    dark = sum(1 for *_, p in _pixels(image, left + inset, top + inset, width - 2 * inset, height - 2 * inset)
               if _luma(p) < 128)
    return dark >= 6 * scale * scale


def problems(image, scale):
    """What is wrong with the picture of the client area, as a list of texts
    (empty when every control is where it belongs and nothing is elsewhere):
    edit fields are white inside, buttons and labels carry a caption, and
    outside the controls there is only the window's plain background."""
    found = []
    bg = _luma(_background(image))
    if bg >= 248:
        return [f"the background (luma {bg}) is too close to white to tell the edit fields from it"]
    inset = round(3 * scale)
    for name, kind, *_ in CONTROLS:
        left, top, width, height = rect(name, scale)
        inner = list(_pixels(image, left + inset, top + inset, width - 2 * inset, height - 2 * inset))
        if kind == "edit":
            white = sum(1 for *_, p in inner if min(p) >= 250)
            if white < 0.85 * len(inner):
                found.append(f"{name}: only {white} of {len(inner)} pixels inside are white")
        else:
            ink = sum(1 for *_, p in inner if abs(_luma(p) - bg) >= 40)
            if ink < 6 * scale * scale:
                found.append(f"{name}: no caption inside ({ink} pixels differ from the background)")
    boxes = [rect(n, scale) for n, *_ in CONTROLS]
    inside = lambda x, y: any(l <= x < l + w and t <= y < t + h for l, t, w, h in boxes)
    stray = [(x, y) for x, y, p in _pixels(image, 0, 0, image.width, image.height)
             if not inside(x, y) and abs(_luma(p) - bg) > 12]
    if len(stray) > 3 * scale * scale:
        found.append(f"{len(stray)} pixels outside all controls differ from the background, e.g. at {stray[:3]}")
    return found
