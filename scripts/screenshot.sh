#!/usr/bin/env bash
# Makes the README's screenshot from the real window: starts build/linux/Korvane
# on a virtual display with openbox, types 40 00 7F 00 and GO by keyboard, and
# saves the window with its frame. Usage: scripts/screenshot.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/korvane.png}
. scripts/picture.sh
picture_start 640x400x24
type_worked_example
sleep 0.5  # let the window repaint the checksum
save_framed "$win" "$out"
