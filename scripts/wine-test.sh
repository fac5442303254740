#!/usr/bin/env bash
# The launcher of the Windows test programs (CMAKE_CROSSCOMPILING_EMULATOR):
# scripts/wine-run.sh PROGRAM.exe [ARGS...], with one quirk of Wine's
# handled. Now and then (once in about two thousand starts of this
# project's CI) Wine ends a program before its main: no output, a status
# that is not 0, some 50 ms after the start, where a test program that
# runs takes 90 ms or more to find no test at all. Such a start is made
# once more, and said so on stderr; a program that ran keeps its status.
# KORVANE_WINE_NO_START_MS sets the bound (default 80).
root=$(cd "$(dirname "$0")/.." && pwd)
start=$(date +%s%N)
"$root/scripts/wine-run.sh" "$@"
status=$?
elapsed=$((($(date +%s%N) - start) / 1000000))
if [ "$status" != 0 ] && [ "$elapsed" -lt "${KORVANE_WINE_NO_START_MS:-80}" ]; then
  echo "wine-test.sh: Wine ended $1 after $elapsed ms with status $status, before it ran; starting it once more" >&2
  exec "$root/scripts/wine-run.sh" "$@"
fi
exit "$status"
