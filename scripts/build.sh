#!/usr/bin/env bash
# Configures (once) and builds one platform's tree: scripts/build.sh linux|windows [TARGET...]
# (every target unless some are named)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-linux}
[ $# -gt 0 ] && shift
targets=()
for target in "$@"; do targets+=(--target "$target"); done
# The cross compiler and Wine are not part of a usual machine: set them up.
[ "$preset" != windows ] || scripts/setup.sh windows
extra=()
[ -n "${CI:-}" ] && extra+=(-DKORVANE_WERROR=ON)
# A hung compiler or linker must not hold a CI run: 30 minutes at most.
limit=(timeout -k 10 "${KORVANE_BUILD_TIMEOUT:-1800}")
[ -f "build/$preset/CMakeCache.txt" ] || "${limit[@]}" cmake --preset "$preset" "${extra[@]}"
"${limit[@]}" cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
