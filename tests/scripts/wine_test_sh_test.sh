#!/usr/bin/env bash
# scripts/wine-test.sh with a stand-in wine-run.sh that ends each call as a
# plan says: a start that ends at once with a status not 0 is made once
# more, and only such a start; the status is the last call's. The bound
# is set far above the stand-in's own start, so that a busy machine
# cannot make an instant end look like a run.
set -uo pipefail
script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine-test.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/scripts"
cp "$script" "$work/scripts/wine-test.sh"
# Each call takes the plan's next line: seconds to run, then the status.
cat > "$work/scripts/wine-run.sh" <<'STANDIN'
#!/usr/bin/env bash
plan=$(dirname "$0")/../plan
read -r seconds status < <(sed -n "$(($(wc -l < "$plan.calls") + 1))p" "$plan")
echo call >> "$plan.calls"
sleep "$seconds"
exit "$status"
STANDIN
chmod +x "$work/scripts/wine-run.sh"

# check NAME PLAN EXPECTED_CALLS EXPECTED_EXIT SAYS_ONCE_MORE
check() {
  printf '%b' "$2" > "$work/plan"
  : > "$work/plan.calls"
  local err rc calls
  err=$(KORVANE_WINE_NO_START_MS=1000 bash "$work/scripts/wine-test.sh" program.exe --gtest_brief=1 2>&1 >/dev/null)
  rc=$?
  calls=$(wc -l < "$work/plan.calls")
  [ "$calls" = "$3" ] || fail "$1: $calls starts, expected $3"
  [ "$rc" = "$4" ] || fail "$1: exit $rc, expected $4"
  if [ "$5" = yes ]; then
    grep -q "once more" <<<"$err" || fail "$1: nothing said of the second start"
  else
    [ -z "$err" ] || fail "$1: said '$err'"
  fi
}

check "ended before it ran, then ran" '0 3\n0 0\n' 2 0 yes
check "ended before it ran twice" '0 3\n0 4\n' 2 4 yes
check "ran and failed" '1.5 3\n0 0\n' 1 3 no
check "ran and passed at once" '0 0\n0 3\n' 1 0 no
echo "wine-test.sh: $failures failures"
((failures == 0))
