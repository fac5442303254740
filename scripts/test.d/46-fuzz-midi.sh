#!/usr/bin/env bash
# Fuzzes the MIDI file reading (core/midi_*.cpp), its box and its mend for
# a bounded time (KORVANE_MIDI_FUZZ_SECONDS, 20 s) with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer (clang, build/fuzz),
# seeded with the file check's fixtures; the target checks the reading's
# invariants. Prints the number of runs. A failing input is kept in artifacts/.
set -uo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh linux
seconds=${KORVANE_MIDI_FUZZ_SECONDS:-20}
if [ ! -f build/fuzz/CMakeCache.txt ]; then
  cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null || exit 1
fi
timeout -k 10 600 cmake --build build/fuzz -j "$(nproc)" --target midi_file_fuzz >/dev/null ||
  { echo "FAIL: the fuzzer build"; exit 1; }
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
/usr/bin/python3 tests/core/midi/make_fixtures.py "$corpus" || exit 1
mkdir -p artifacts
log=build/fuzz/last-midi-run.log
echo "-- fuzzing ReadMidiFile for $seconds s"
if timeout -k 10 $((seconds + 120)) build/fuzz/midi_file_fuzz -max_total_time="$seconds" -max_len=65536 \
  -artifact_prefix=artifacts/fuzz-midi- "$corpus" >"$log" 2>&1; then
  grep -Eo '^Done [0-9]+ runs in [0-9]+ second' "$log"
  echo "fuzz-midi: 1 passed, 0 failed"
  exit 0
fi
tail -40 "$log"
echo "fuzz-midi: 0 passed, 1 failed"
exit 1
