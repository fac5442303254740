#!/usr/bin/env bash
# scripts/test.sh on a stand-in tree whose steps only print and exit: every
# step runs in order with its output shown, even after a failed one, and
# the run ends with "steps: N passed, N failed", the failed steps' names and
# a matching exit code.
set -uo pipefail
script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/test.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# tree FAILING_STEP: a tree with a setup, a build, a ctest and three steps
# in scripts/test.d, each printing its name; FAILING_STEP exits 3.
tree() {
  local dir=$work/$1 name
  mkdir -p "$dir/scripts/test.d" "$dir/bin"
  cp "$script" "$dir/scripts/test.sh"
  for name in setup build 10-first 20-second 30-third; do
    local file=$dir/scripts/$name.sh
    case $name in [0-9]*) file=$dir/scripts/test.d/$name.sh ;; esac
    printf '#!/usr/bin/env bash\necho "ran %s"\n' "$name" > "$file"
    [ "$name" = "$1" ] && echo 'exit 3' >> "$file"
    chmod +x "$file"
  done
  printf '#!/usr/bin/env bash\necho "ran ctest"\n' > "$dir/bin/ctest"
  chmod +x "$dir/bin/ctest"
  echo "$dir"
}

# check FAILING_STEP EXPECTED_SUMMARY EXPECTED_NAMES EXPECTED_EXIT
check() {
  local dir out rc
  dir=$(tree "$1")
  out=$(PATH=$dir/bin:$PATH bash "$dir/scripts/test.sh" 2>&1)
  rc=$?
  local ran
  ran=$(grep '^ran ' <<<"$out" | tr '\n' ' ')
  [ "$ran" = "ran setup ran build ran ctest ran 10-first ran 20-second ran 30-third " ] ||
    fail "$1 failing: steps ran as '$ran'"
  local tail_lines
  tail_lines=$(awk '/^steps: /{found=1} found' <<<"$out")
  local expected=$2
  [ -z "$3" ] || expected+=$'\n'$3
  [ "$tail_lines" = "$expected" ] || fail "$1 failing: the output ends with '$tail_lines'"
  [ "$rc" = "$4" ] || fail "$1 failing: exit $rc, expected $4"
}

check 20-second "steps: 5 passed, 1 failed" "  failed: 20-second.sh" 1
check build "steps: 5 passed, 1 failed" "  failed: build linux" 1
check none "steps: 6 passed, 0 failed" "" 0
echo "test.sh: $failures failures"
((failures == 0))
