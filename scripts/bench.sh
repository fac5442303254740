#!/usr/bin/env bash
# Benchmarks start-up, memory and size of Korvane against baselines run in
# the same invocation, on a virtual display without a window manager.
# Usage: scripts/bench.sh [--quick] [--pairs N] [--warmup N]
# The table also lands in build/bench/results.md.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh all
flock /tmp/korvane-build.lock scripts/build.sh linux
[ -f build/bench/CMakeCache.txt ] || cmake -S bench -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
flock /tmp/korvane-build.lock cmake --build build/bench -j2 >/dev/null
. scripts/xsession.sh
start_xsession none
trap stop_xsession EXIT
/usr/bin/python3 bench/run.py --bench-dir build/bench --korvane build/linux/Korvane \
  --exe build/windows/Korvane.exe --table build/bench/results.md "$@"
