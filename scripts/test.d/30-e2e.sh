#!/usr/bin/env bash
# End-to-end checks of the built programs on a virtual X display with a
# window manager (tests/e2e), then the install tree and the packages.
# Screenshots and logs go to artifacts/.
set -uo pipefail
cd "$(dirname "$0")/../.."
. scripts/xsession.sh
trap stop_xsession EXIT
# Two sessions that pick the same free display at once: one Xvfb and its
# openbox give up at once. Ours must be alive, or we take another display.
for _ in 1 2 3; do
  start_xsession openbox
  kill -0 "$XSESSION_XVFB" 2>/dev/null && kill -0 "$XSESSION_WM" 2>/dev/null && break
  echo "e2e: display $DISPLAY was taken, trying another"
  stop_xsession
done
mkdir -p artifacts
status=0

echo "-- e2e: build/linux/Korvane"
timeout -k 5 240 python3 tests/e2e/e2e.py --profile linux || status=1

if [ -f build/windows/Korvane.exe ]; then
  echo "-- e2e: build/windows/Korvane.exe under Wine"
  timeout -k 5 300 python3 tests/e2e/e2e.py --profile wine || status=1
else
  echo "SKIP e2e under Wine: build/windows/Korvane.exe is not built"
fi

if [ -f tests/e2e/check-install.sh ]; then
  echo "-- install tree and packages"
  timeout -k 5 240 bash tests/e2e/check-install.sh || status=1
fi
if [ "${KORVANE_DEB_CLEAN_ROOT:-}" = 1 ]; then  # opt-in: network and about 4 minutes
  echo "-- the .deb on a clean Debian 12 root"
  timeout -k 5 1500 bash tests/e2e/deb-clean-root.sh || status=1
fi
exit $status
