#!/usr/bin/env bash
# The Windows build: sets up MinGW-w64 and Wine, builds build/windows and
# runs its tests under Wine (prefixes of its own: build/windows/wineprefix
# and one for a 192-dpi screen, copies of build/windows/wineprefix-base) on
# a virtual display with a window manager; saves a screenshot of the
# program and its version box to artifacts/korvane-wine.png. Stops the Wine
# servers it started.
set -uo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh windows
scripts/build.sh windows || exit 1

export KORVANE_WINEPREFIX=$PWD/build/windows/wineprefix
. scripts/xsession.sh
. scripts/window.sh
start_xsession openbox
stop_wine() {
  local prefix
  for prefix in "$KORVANE_WINEPREFIX" "$KORVANE_WINEPREFIX"-*dpi; do
    [ -d "$prefix" ] && WINEPREFIX=$prefix timeout 20 wineserver -k 2>/dev/null
  done
  return 0
}
stop_all() {
  stop_wine
  stop_xsession
}
trap stop_all EXIT

timeout -k 5 180 scripts/wine-run.sh || { echo "could not make the Wine prefix"; exit 1; }
# One Wine server for the whole run, its services started by a first
# program: each test program then starts at once.
WINEPREFIX=$KORVANE_WINEPREFIX wineserver -p
timeout -k 5 120 scripts/wine-run.sh build/windows/tests/core_tests.exe --gtest_list_tests >/dev/null
status=0
mkdir -p artifacts

echo "-- ctest --preset windows (under Wine)"
timeout -k 10 900 ctest --preset windows || status=1

# A seed of this run's own, as on Linux: the seed and the run's figures
# are printed, and a failure names the seed for the rerun.
echo "-- random use under Wine on a seed from the clock (KORVANE_STRESS_EVENTS=2000)"
KORVANE_STRESS_EVENTS=2000 timeout -k 5 600 scripts/wine-run.sh build/windows/tests/stress/stress_tests.exe \
  --gtest_filter=RandomUse.EveryInvariantHoldsOnASeedFromTheClock --gtest_brief=1 >artifacts/wine-clock-seed.log 2>&1
clock_status=$?
grep -a -v '^$' artifacts/wine-clock-seed.log | tr -d '\r' | head -60
[ "$clock_status" = 0 ] || { echo "FAIL: random use under Wine on a seed from the clock"; status=1; }

echo "-- screenshot of build/windows/Korvane.exe under Wine"
mkdir -p artifacts
timeout -k 5 60 scripts/wine-run.sh build/windows/Korvane.exe &
runner=$!
if window=$(find_window); then
  # Until the window manager has framed it.
  for _ in $(seq 100); do
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
    sleep 0.05
  done
  # The version box open over it: Wine's own text in Japanese.
  activate_window "$window"
  xdotool key --delay 15 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return  # Edit1 on to Info
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^バージョン情報$' >/dev/null 2>&1 && break
    sleep 0.05
  done
  sleep 0.3
  import -window root artifacts/korvane-wine.png && echo "saved artifacts/korvane-wine.png (with the version box)"
else
  echo "Korvane.exe showed no window"; status=1
fi
stop_wine
wait "$runner" 2>/dev/null
exit $status
