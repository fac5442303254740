#!/usr/bin/env bash
# Sets up, builds and runs every test of Korvane. Every step runs, in this
# order, even after one has failed; the output ends with the line
# "steps: N passed, N failed" and the names of the failed steps. Exits 1
# when any step failed.
set -uo pipefail
cd "$(dirname "$0")/.."

passed=0
failed=()
# step NAME COMMAND...: runs one step with its output shown, counts it.
step() {
  local name=$1; shift
  echo "== $name"
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "== $name: FAILED (exit $?)"
    failed+=("$name")
  fi
}

step setup scripts/setup.sh all
step "build linux" scripts/build.sh linux
step "ctest linux" env QT_QPA_PLATFORM=offscreen timeout -k 10 1800 ctest --preset linux
for script in scripts/test.d/*.sh; do
  [ -e "$script" ] || continue
  step "${script#scripts/test.d/}" bash "$script"
done

echo "steps: $passed passed, ${#failed[@]} failed"
for name in "${failed[@]}"; do echo "  failed: $name"; done
((${#failed[@]} == 0))
