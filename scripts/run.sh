#!/usr/bin/env bash
# Sets up, builds and starts Korvane. Without a display it starts the tool on
# a virtual one, saves a screenshot and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh linux
scripts/build.sh linux
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec build/linux/Korvane
fi
. scripts/xsession.sh
start_xsession
trap stop_xsession EXIT
build/linux/Korvane &
pid=$!
for i in $(seq 100); do xdotool search --all --pid "$pid" --onlyvisible --name '^Korvane$' >/dev/null 2>&1 && break; sleep 0.05; done
sleep 0.5
mkdir -p artifacts
import -window root artifacts/korvane-run.png
kill "$pid"
echo "No display here: Korvane ran on a virtual display; screenshot saved to artifacts/korvane-run.png"
