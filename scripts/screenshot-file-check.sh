#!/usr/bin/env bash
# Makes the README's picture of the file check from the real windows: writes
# a song's GS setup (scripts/setup-song.py), puts the file on the X
# clipboard as a file manager copies it (text/uri-list), starts
# build/linux/Korvane on a virtual display with openbox, presses
# Ctrl+Shift+V and saves the box "ファイルの確認" with its frame.
# Usage: scripts/screenshot-file-check.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/file-check.png}
[ -x build/linux/Korvane ] || scripts/build.sh linux
. scripts/xsession.sh
. scripts/window.sh
XSESSION_SCREEN=1024x768x24 start_xsession openbox
runtime=$(mktemp -d)  # a lock of its own: a copy running elsewhere does not refuse this one
song=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_xsession; rm -rf "$runtime" "$song"; }
trap cleanup EXIT
python3 scripts/setup-song.py "$song/setup.mid"
PYTHONDONTWRITEBYTECODE=1 python3 -c 'import sys; sys.path.insert(0, "tests/e2e"); import xtools; xtools.wait_for_window_manager()'
xdotool mousemove 0 0  # no hint popup over the window
printf 'file://%s\r\n' "$song/setup.mid" | xclip -selection clipboard -t text/uri-list
XDG_RUNTIME_DIR=$runtime build/linux/Korvane &
pid=$!
win=$(find_window "$pid") || { echo "screenshot: no Korvane window appeared" >&2; exit 1; }
activate_window "$win"
xdotool key ctrl+shift+v
for _ in $(seq 100); do
  box=$(xdotool search --all --pid "$pid" --onlyvisible --name 'ファイルの確認' 2>/dev/null | head -1) || true
  [ -n "$box" ] && break
  sleep 0.05
done
[ -n "${box:-}" ] || { echo "screenshot: no file check box appeared" >&2; exit 1; }
sleep 0.5  # let the box paint
mkdir -p "$(dirname "$out")"
frame=$(xwininfo -tree -id "$box" | sed -n 's/.*Parent window id: \(0x[0-9a-fA-F]*\).*/\1/p')
import -window "${frame:-$box}" "$out"
echo "screenshot: $out"
