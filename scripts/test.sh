#!/usr/bin/env bash
# Sets up, builds and runs every test of Korvane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh all
scripts/build.sh linux
QT_QPA_PLATFORM=offscreen ctest --preset linux
for step in scripts/test.d/*.sh; do
  [ -e "$step" ] || continue
  echo "== ${step#scripts/test.d/}"
  bash "$step"
done
