#!/usr/bin/env bash
# Sets up, builds and starts Korvane: only the program, none of the tests.
# Without a display it starts the tool on a virtual one, types the worked
# example 40 00 7F 00, presses GO, saves a screenshot with 41 in Sum and
# says where.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh linux
scripts/build.sh linux Korvane

# Some sessions (su, sudo, services) set no XDG_RUNTIME_DIR: the tool then
# gets a private one of this user's, mode 0700, as a login session gives:
# the directory the tool itself locks in without one (/run/user/<uid> where
# a login session made it, else /tmp/korvane-<uid>), so that a copy
# started here and one started directly are one copy.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=/run/user/$(id -u)
  [ -d "$runtime" ] && [ ! -L "$runtime" ] || runtime=/tmp/korvane-$(id -u)
  mkdir -p -m 700 "$runtime"
  if [ "$(stat -c '%u %a' "$runtime")" != "$(id -u) 700" ] || [ -L "$runtime" ]; then
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/korvane-runtime-XXXXXX")  # 0700, ours
  fi
  export XDG_RUNTIME_DIR=$runtime
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec build/linux/Korvane
fi

. scripts/xsession.sh
. scripts/window.sh
start_xsession
build/linux/Korvane &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; stop_xsession' EXIT
window=$(find_window "$pid") || { echo "Korvane showed no window" >&2; exit 1; }
activate_window "$window"
type_worked_example
sleep 0.5
mkdir -p artifacts
import -window root artifacts/korvane-run.png
echo "No display here: Korvane ran on a virtual display with 40 00 7F 00 typed and GO pressed;" \
  "screenshot saved to artifacts/korvane-run.png"
