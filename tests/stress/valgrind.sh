#!/usr/bin/env bash
# Memcheck of the Linux binary starting and closing on a virtual display,
# once closed by the window manager (Alt+F4) and once by END from the
# keyboard: tests/stress/valgrind.sh [BINARY]. Fails on any error that the
# commented suppressions (valgrind.supp) do not name as toolkit noise.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build/linux/Korvane}
. "$root/scripts/xsession.sh"
. "$root/tests/lock/lib.sh"

work=$(mktemp -d /tmp/korvane-valgrind-XXXXXX)
chmod 700 "$work"
vg=
cleanup() {
  [ -n "$vg" ] && stop "$vg"
  stop_xsession
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
start_xsession openbox

window() { xdotool search --onlyvisible --name '^Korvane$' 2>/dev/null | head -1; }
has_main_window() { [ -n "$(window)" ]; }
focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# run NAME KEYS...: starts the binary under memcheck, waits for its window,
# types KEYS into it and expects the program to end cleanly.
run() {
  local name=$1; shift
  local log=$work/$name.log
  XDG_RUNTIME_DIR=$work timeout 300 valgrind --error-exitcode=99 --leak-check=full \
    --errors-for-leak-kinds=definite --show-leak-kinds=definite --child-silent-after-fork=yes \
    --num-callers=40 --suppressions="$root/tests/stress/valgrind.supp" --log-file="$log" "$bin" &
  vg=$!
  if ! poll 120 has_main_window; then
    echo "  FAIL: $name: no window under valgrind"; stop "$vg"; vg=; return 1
  fi
  local w attempt
  w=$(window)
  # Keys sent before the window manager has focused the window are lost:
  # focus, type, and try again while the program still runs.
  for attempt in 1 2 3; do
    xdotool windowactivate "$w" 2>/dev/null
    poll 20 focused "$w" && xdotool key --delay 100 "$@"
    poll 40 dead "$vg" && break
  done
  local rc=0
  alive "$vg" && echo "  FAIL: $name: still running after the close keys" && stop "$vg"
  wait "$vg" || rc=$?
  vg=
  local summary
  summary=$(grep -m1 'ERROR SUMMARY' "$log")
  if [ "$rc" = 0 ]; then
    echo "  ok: $name: exit 0; ${summary#*== }"
    return 0
  fi
  echo "  FAIL: $name: exit $rc; ${summary#*== }"
  cat "$log"
  return 1
}

status=0
run alt-f4 alt+F4 || status=1
# Edit1 has the focus: Shift+Tab to Info, again to END, Return presses it.
run end-key shift+Tab shift+Tab Return || status=1
exit $status
