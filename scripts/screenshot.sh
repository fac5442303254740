#!/usr/bin/env bash
# Makes the README's screenshot from the real window: starts build/linux/Korvane
# on a virtual display with openbox, types 40 00 7F 00 and GO by keyboard, and
# saves the window with its frame. Usage: scripts/screenshot.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/korvane.png}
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
type_worked_example
sleep 0.5  # let the window repaint the checksum
frame=$(xwininfo -tree -id "$win" | sed -n 's/.*Parent window id: \(0x[0-9a-fA-F]*\).*/\1/p')
mkdir -p "$(dirname "$out")"
import -window "${frame:-$win}" "$out"
echo "screenshot: $out"
