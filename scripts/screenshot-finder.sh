#!/usr/bin/env bash
# Makes the README's picture of the finder from the real windows: starts
# build/linux/Korvane on a virtual display with openbox, presses Ctrl+F,
# types "reverb" and saves the box with its frame.
# Usage: scripts/screenshot-finder.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/finder.png}
. scripts/picture.sh
picture_start 640x400x24
xdotool key ctrl+f
box=$(find_box "$pid" 'パラメーターを探す') || { echo "screenshot: no finder box appeared" >&2; exit 1; }
activate_window "$box"
xdotool type --delay 20 "reverb"
sleep 0.5  # let the list repaint
save_framed "$box" "$out"
