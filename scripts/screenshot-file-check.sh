#!/usr/bin/env bash
# Makes the README's picture of the file check from the real windows: starts
# build/linux/Korvane on a virtual display with openbox, writes a song's GS
# setup (scripts/setup-song.py), puts the file on the X clipboard as a file
# manager copies it (text/uri-list), presses Ctrl+Shift+V and saves the box
# "ファイルの確認" with its frame.
# Usage: scripts/screenshot-file-check.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/file-check.png}
. scripts/picture.sh
picture_start 1024x768x24
python3 scripts/setup-song.py "$runtime/setup.mid"
printf 'file://%s\r\n' "$runtime/setup.mid" | xclip -selection clipboard -t text/uri-list
xdotool key ctrl+shift+v
box=$(find_box "$pid" 'ファイルの確認') || { echo "screenshot: no file check box appeared" >&2; exit 1; }
sleep 0.5  # let the box paint
save_framed "$box" "$out"
