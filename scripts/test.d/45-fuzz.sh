#!/usr/bin/env bash
# Fuzzes the message finder, check and mend (core/message_*.cpp) for a
# bounded time with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, build/fuzz), seeded with the texts of
# its case table; the target checks the verdict's invariants. Prints the
# number of runs. A failing input is kept in artifacts/.
set -uo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh linux
seconds=${KORVANE_FUZZ_SECONDS:-60}
if [ ! -f build/fuzz/CMakeCache.txt ]; then
  cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null || exit 1
fi
timeout -k 10 600 cmake --build build/fuzz -j "$(nproc)" >/dev/null || { echo "FAIL: the fuzzer build"; exit 1; }
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
build/fuzz/message_check_seeds "$corpus" || exit 1
mkdir -p artifacts
log=build/fuzz/last-run.log
echo "-- fuzzing CheckExclusiveText for $seconds s"
timeout -k 10 $((seconds + 120)) build/fuzz/message_check_fuzz -max_total_time="$seconds" -max_len=66000 \
  -dict=tests/fuzz/message_check.dict -artifact_prefix=artifacts/fuzz- "$corpus" >"$log" 2>&1
status=$?
if [ $status -eq 0 ] && runs=$(grep -Eo '^Done [0-9]+ runs in [0-9]+ second' "$log"); then
  echo "$runs(s)"
  echo "fuzz: 1 passed, 0 failed"
  exit 0
fi
tail -40 "$log"
echo "fuzz: 0 passed, 1 failed"
exit 1
