#!/usr/bin/env bash
# Torture of the single-instance mutex under Wine:
# tests/lock/wine_torture.sh Korvane.exe. Many starts at the same moment,
# then kill -9 of the running copy and a new start. One Wine prefix and one
# persistent wineserver of its own, on its own virtual display. (Other users
# and $XDG_RUNTIME_DIR do not apply: a Wine prefix belongs to one user.)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/lock/lib.sh"
export KORVANE_WINEPREFIX=${KORVANE_LOCK_WINEPREFIX:-$root/build/windows/wineprefix-lock}
export WINEPREFIX=$KORVANE_WINEPREFIX WINEDEBUG=-all

work=$(mktemp -d /tmp/korvane-wine-lock-XXXXXX)
exe=$work/Korvane.exe
cp "$1" "$exe"
tag=$(basename "$work")

cleanup() {
  stop_all
  local pid
  for pid in $(pgrep -f "$tag"); do kill -KILL "$pid" 2>/dev/null; done
  timeout 20 wineserver -k 2>/dev/null
  stop_xsession
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xsession none
timeout 300 "$root/scripts/wine-run.sh" || { fail "no Wine prefix"; exit 1; }
wineserver -p  # stays up between rounds; killed at the end
# The Windows processes of our copy carry its unique path.
copies() { pgrep -f "$tag.Korvane\.exe" | wc -l; }
windows() { xdotool search --onlyvisible --name '^Korvane$' 2>/dev/null | wc -l; }
one_window() { (($(windows) == 1)); }
no_window() { (($(windows) == 0)); }
# gone WHAT: waits for every Korvane window to go; a failure when one stays.
gone() { poll 20 no_window || fail "$1: $(windows) windows still shown"; }
at_most_one_alive() { (($(count_alive "$@") <= 1)); }

launch() {
  "$root/scripts/wine-run.sh" "$exe" >/dev/null 2>&1 &
  STARTED=$!
  LOCK_PIDS+=("$STARTED")
}

# Wait until one copy shows its window: Wine's first start is slow.
launch
if poll 120 one_window; then pass "a first copy runs under Wine"; else fail "no window under Wine"; exit 1; fi
stop_all
gone "after the first copy ended"

echo "$CROWD starts at the same moment, $ROUNDS rounds"
survived=0
for round in $(seq "$ROUNDS"); do
  gate=$work/gate-$round
  pids=()
  exec 8>"$gate"
  flock -x 8
  for i in $(seq "$CROWD"); do
    (exec 8>&-; flock -s "$gate" true; exec "$root/scripts/wine-run.sh" "$exe" >/dev/null 2>&1) &
    pids+=($!)
    LOCK_PIDS+=($!)
  done
  poll 10 waiting_at "$gate" "$CROWD" || fail "round $round: not all $CROWD starts reached the gate"
  sleep 0.2
  flock -u 8
  exec 8>&-
  poll 90 at_most_one_alive "${pids[@]}"
  running=() refused_ok=0
  for pid in "${pids[@]}"; do
    if alive "$pid"; then running+=("$pid"); else reap "$pid"; [ "$RC" = 0 ] && refused_ok=$((refused_ok + 1)); fi
  done
  if ((${#running[@]} == 1)) && poll 60 one_window && (($(copies) == 1)) && ((refused_ok == CROWD - 1)); then
    survived=$((survived + 1))
  else
    fail "round $round: ${#running[@]} running, $(copies) by path, $(windows) windows, $refused_ok clean refusals"
  fi
  stop "${pids[@]}"
  gone "round $round"
done
((survived == ROUNDS)) && pass "$survived of $ROUNDS rounds left exactly one running copy with a window"

echo "kill -9 of the running copy, then a new start, $ROUNDS times"
ok=0
launch
prev=$STARTED
poll 60 one_window || fail "first copy has no window"
for i in $(seq "$ROUNDS"); do
  kill -KILL "$prev"
  wait "$prev" 2>/dev/null
  gone "kill -9 $i"
  launch
  if poll 60 one_window && (($(copies) == 1)); then ok=$((ok + 1)); else fail "start $i after kill -9 did not run"; fi
  prev=$STARTED
done
((ok == ROUNDS)) && pass "$ok of $ROUNDS starts after kill -9 ran"
stop_all

summary "wine lock torture"
