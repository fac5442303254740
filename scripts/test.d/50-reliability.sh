#!/usr/bin/env bash
# Reliability: the core, window and random-use tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer (build/asan), the Linux
# binary under valgrind memcheck, and the single-instance lock under torture
# (Linux, and under Wine once build/windows/Korvane.exe exists).
set -uo pipefail
cd "$(dirname "$0")/../.."
status=0
step() { echo "-- $*"; }

step "sanitizers: configure and build build/asan"
# Tests are listed when ctest runs, not after each link: the listing run
# would otherwise meet LeakSanitizer before the suppressions below.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_BACKEND=qt \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null || status=1
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/stress/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
if timeout -k 10 1200 cmake --build build/asan -j "$(nproc)" --target core_tests text_tests window_tests stress_tests; then
  for t in tests/core_tests tests/text_tests tests/window/window_tests tests/stress/stress_tests; do
    step "sanitizers: $t"
    if ! timeout -k 5 600 "build/asan/$t" --gtest_brief=1; then
      echo "FAIL: $t under ASan/UBSan"
      status=1
    fi
  done
else
  echo "FAIL: the sanitizer build"
  status=1
fi
unset QT_QPA_PLATFORM ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

step "valgrind memcheck: build/linux/Korvane starting and closing"
timeout -k 5 600 tests/stress/valgrind.sh build/linux/Korvane || status=1

step "lock torture: build/linux/Korvane"
timeout -k 5 600 tests/lock/torture.sh build/linux/Korvane || status=1

if [ -f build/windows/Korvane.exe ] && [ -x scripts/wine-run.sh ]; then
  step "lock torture: build/windows/Korvane.exe under Wine"
  timeout -k 5 900 tests/lock/wine_torture.sh build/windows/Korvane.exe || status=1
else
  echo "SKIP lock torture under Wine: build/windows/Korvane.exe is not built"
fi
exit $status
