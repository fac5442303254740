# Sourced by the lock torture scripts (after setting $root): checks that
# count, polling with deadlines, clean-up of every process the script
# started (by pid), the virtual display, and how hard to push.
. "$root/scripts/xsession.sh"

ROUNDS=${LOCK_ROUNDS:-10}
CROWD=${LOCK_CROWD:-20}

LOCK_PASSES=0
LOCK_FAILURES=0
LOCK_NOT_RUN=0
LOCK_PIDS=()

pass() { echo "  ok: $*"; LOCK_PASSES=$((LOCK_PASSES + 1)); }
fail() { echo "  FAIL: $*"; LOCK_FAILURES=$((LOCK_FAILURES + 1)); }
# not_run COUNT WHAT: checks that could not run here, said so and counted.
not_run() { echo "  SKIP: $2"; LOCK_NOT_RUN=$((LOCK_NOT_RUN + $1)); }

# summary NAME: the closing line; true when nothing failed.
summary() {
  echo "$1: $LOCK_PASSES passed, $LOCK_FAILURES failed, $LOCK_NOT_RUN not run"
  ((LOCK_FAILURES == 0))
}

# poll SECONDS COMMAND...: true as soon as COMMAND succeeds, false at the
# deadline. COMMAND runs anew each time: pass a function, never a test of
# a "$(...)" that the shell expands once.
poll() {
  local end=$((SECONDS + $1)); shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.05
  done
}

# Running, not a zombie waiting to be reaped.
alive() {
  local s
  s=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  s=${s##*) }
  [ "${s%% *}" != Z ]
}
dead() { ! alive "$1"; }

# Mapped windows of a process (by _NET_WM_PID).
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
has_window() { (($(windows_of "$1") > 0)); }

# Ends a process we started: TERM, then KILL after a moment; reaps it.
stop() {
  local pid
  for pid in "$@"; do
    kill -TERM "$pid" 2>/dev/null || continue
    poll 3 dead "$pid" || kill -KILL "$pid" 2>/dev/null
  done
  for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
}

stop_all() { ((${#LOCK_PIDS[@]})) && stop "${LOCK_PIDS[@]}"; LOCK_PIDS=(); }

# reap PID: waits (at most 10 s) for a process that should end by itself;
# sets RC to its exit code, or to "timeout" (and kills it).
reap() {
  RC=0
  if ! poll 10 dead "$1"; then
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    RC=timeout
    return
  fi
  wait "$1" 2>/dev/null || RC=$?
}

# waiting_at GATE N: N or more starts wait for a shared lock on GATE.
waiting_at() { (($(pgrep -fc "flock -s $1 true") >= $2)); }

# count_alive PID...: how many are still running.
count_alive() {
  local n=0 pid
  for pid in "$@"; do alive "$pid" && n=$((n + 1)); done
  echo "$n"
}
