#!/usr/bin/env bash
# What a screen reader gets from build/linux/Korvane: the window read and
# listened to through AT-SPI by a real client (tests/e2e/atspi.py), on a
# virtual X display with a window manager. Debian's python, for pyatspi.
set -uo pipefail
cd "$(dirname "$0")/../.."
. scripts/xsession.sh
trap stop_xsession EXIT
start_xsession openbox
mkdir -p artifacts
echo "-- AT-SPI: build/linux/Korvane"
timeout -k 5 300 /usr/bin/python3 tests/e2e/atspi.py "$@"
