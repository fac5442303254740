#!/usr/bin/env bash
# Fuzzes the message finder, check and mend (core/message_*.cpp), the
# naming and the box texts for a bounded time with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer (clang, build/fuzz),
# seeded with the texts of its case table and two long texts; the target
# checks the verdict's invariants. Two runs: three quarters of the time on
# the case table's texts with libFuzzer's own length ramp up to 66,000
# bytes, then a quarter on the long texts and that corpus with no ramp
# (-len_control=0) and inputs up to just over the 2 MiB limit, which the
# ramp never reaches in a short run. Prints the number of runs of each.
# A failing input is kept in artifacts/.
set -uo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh linux
seconds=${KORVANE_FUZZ_SECONDS:-60}
if [ ! -f build/fuzz/CMakeCache.txt ]; then
  cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null || exit 1
fi
timeout -k 10 600 cmake --build build/fuzz -j "$(nproc)" >/dev/null || { echo "FAIL: the fuzzer build"; exit 1; }
corpus=$(mktemp -d)
long=$(mktemp -d)
trap 'rm -rf "$corpus" "$long"' EXIT
build/fuzz/message_check_seeds "$corpus" "$long" || exit 1
mkdir -p artifacts
long_seconds=$((seconds / 4))
# fuzz LOG SECONDS OPTION... DIR...: one run over the corpus in the DIRs
# (new inputs go to the first); prints its runs.
fuzz() {
  local log=$1 time=$2
  shift 2
  timeout -k 10 $((time + 120)) build/fuzz/message_check_fuzz -max_total_time="$time" \
    -dict=tests/fuzz/message_check.dict -artifact_prefix=artifacts/fuzz- "$@" >"$log" 2>&1 &&
    grep -Eo '^Done [0-9]+ runs in [0-9]+ second' "$log" && return 0
  tail -40 "$log"
  return 1
}
echo "-- fuzzing CheckExclusiveText for $((seconds - long_seconds)) s, then $long_seconds s on long texts"
if fuzz build/fuzz/last-run.log $((seconds - long_seconds)) -max_len=66000 "$corpus" &&
  fuzz build/fuzz/last-long-run.log "$long_seconds" -len_control=0 -max_len=$((2 * 1024 * 1024 + 16)) \
    "$long" "$corpus"; then
  echo "fuzz: 1 passed, 0 failed"
  exit 0
fi
echo "fuzz: 0 passed, 1 failed"
exit 1
