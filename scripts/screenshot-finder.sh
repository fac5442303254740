#!/usr/bin/env bash
# Makes the README's picture of the finder from the real windows: starts
# build/linux/Korvane on a virtual display with openbox, presses Ctrl+F,
# types "reverb" and saves the box with its frame.
# Usage: scripts/screenshot-finder.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/finder.png}
[ -x build/linux/Korvane ] || scripts/build.sh linux
. scripts/xsession.sh
. scripts/window.sh
XSESSION_SCREEN=640x400x24 start_xsession openbox
runtime=$(mktemp -d)  # a lock of its own: a copy running elsewhere does not refuse this one
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_xsession; rm -rf "$runtime"; }
trap cleanup EXIT
PYTHONDONTWRITEBYTECODE=1 python3 -c 'import sys; sys.path.insert(0, "tests/e2e"); import xtools; xtools.wait_for_window_manager()'
xdotool mousemove 0 0  # no hint popup over the window
XDG_RUNTIME_DIR=$runtime build/linux/Korvane &
pid=$!
win=$(find_window "$pid") || { echo "screenshot: no Korvane window appeared" >&2; exit 1; }
activate_window "$win"
xdotool key ctrl+f
for _ in $(seq 100); do
  box=$(xdotool search --all --pid "$pid" --onlyvisible --name 'パラメーターを探す' 2>/dev/null | head -1) || true
  [ -n "$box" ] && break
  sleep 0.05
done
[ -n "${box:-}" ] || { echo "screenshot: no finder box appeared" >&2; exit 1; }
activate_window "$box"
xdotool type --delay 20 "reverb"
sleep 0.5  # let the list repaint
mkdir -p "$(dirname "$out")"
frame=$(xwininfo -tree -id "$box" | sed -n 's/.*Parent window id: \(0x[0-9a-fA-F]*\).*/\1/p')
import -window "${frame:-$box}" "$out"
echo "screenshot: $out"
