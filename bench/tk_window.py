#!/usr/bin/env python3
"""What a small-script peer costs: Korvane's window with its seventeen
controls (places, captions, hints, two-capital fields, stay on top) in Tk."""
import tkinter as tk

# (kind, left, top, width, height, caption, hint)
CONTROLS = [
    ("edit", 64, 0, 25, 20, "", "アドレス上位バイト"),
    ("edit", 96, 0, 25, 20, "", "アドレス中位バイト"),
    ("edit", 128, 0, 25, 20, "", "アドレス下位バイト"),
    ("label", 0, 2, 57, 17, "アドレス", ""),
    ("label", 0, 26, 57, 17, "データ", ""),
    ("edit", 64, 24, 25, 20, "", "第1バイト(MSB)"),
    ("edit", 96, 24, 25, 20, "", "第2バイト(LSB)"),
    ("edit", 128, 24, 25, 20, "", "第3バイト"),
    ("edit", 160, 24, 25, 20, "", "第4バイト"),
    ("button", 112, 56, 33, 17, "GO", "Check Sum 計算"),
    ("button", 192, 56, 33, 17, "END", "終了"),
    ("label", 0, 58, 57, 17, "Sum", ""),
    ("edit", 64, 56, 25, 20, "", "CheckSum"),
    ("button", 152, 75, 33, 17, "Info", "バージョン情報"),
    ("button", 152, 56, 33, 17, "CLS", "クリア"),
    ("button", 112, 75, 33, 17, "Copy", "GSエクスクルーシブをクリップボードにコピー"),
    ("hidden", 160, 0, 73, 20, "", ""),
]


def two_capitals(var):
    def fix(*_):
        text = var.get().upper()[:2]
        if text != var.get():
            var.set(text)
    var.trace_add("write", fix)


def hint(widget, text):
    tip = {}

    def show(_):
        tip["w"] = tk.Toplevel(widget)
        tip["w"].overrideredirect(True)
        tip["w"].geometry(f"+{widget.winfo_rootx()}+{widget.winfo_rooty() + 20}")
        tk.Label(tip["w"], text=text, background="#ffffe1").pack()

    def hide(_):
        if "w" in tip:
            tip.pop("w").destroy()

    widget.bind("<Enter>", show)
    widget.bind("<Leave>", hide)


def main():
    root = tk.Tk()
    root.title("Korvane (Tk)")
    root.geometry("239x94")
    root.resizable(False, False)
    root.attributes("-topmost", True)
    font = ("IPAPGothic", -12)
    bold = ("IPAPGothic", -12, "bold")
    icon = tk.PhotoImage(width=32, height=32)
    icon.put("#000000", to=(4, 4, 28, 28))
    root.iconphoto(True, icon)
    for kind, left, top, width, height, caption, text in CONTROLS:
        if kind in ("edit", "hidden"):
            var = tk.StringVar(root)
            two_capitals(var)
            w = tk.Entry(root, textvariable=var, font=font)
        elif kind == "button":
            w = tk.Button(root, text=caption, font=font, state="disabled" if caption == "Copy" else "normal")
        else:
            w = tk.Label(root, text=caption, font=bold, relief="sunken", borderwidth=1)
        if kind != "hidden":
            w.place(x=left, y=top, width=width, height=height)
        if text:
            hint(w, text)
    root.mainloop()


main()
