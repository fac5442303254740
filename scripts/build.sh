#!/usr/bin/env bash
# Configures (once) and builds one platform's tree: scripts/build.sh linux|windows
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-linux}
# The cross compiler and Wine are not part of a usual machine: set them up.
[ "$preset" != windows ] || scripts/setup.sh windows
extra=()
[ -n "${CI:-}" ] && extra+=(-DKORVANE_WERROR=ON)
[ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" "${extra[@]}"
cmake --build --preset "$preset" -j "$(nproc)"
