#!/usr/bin/env bash
# Torture of the single-instance lock on Linux: tests/lock/torture.sh BINARY
# Starts many copies at once, kills the running copy with SIGKILL, runs
# with a FIFO, a link or a directory at the lock path (and an obstacle
# that goes away while a copy runs, and one at every place), without
# $XDG_RUNTIME_DIR and as other users (root only: throwaway users).
# Runs on its own virtual display; exits 1 when any check fails.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/lock/lib.sh"

work=$(mktemp -d /tmp/korvane-lock-XXXXXX)
chmod 755 "$work"
# A copy of our own, so that counting by path sees no one else's copies.
bin=$work/Korvane
cp "$1" "$bin"
chmod 755 "$bin"

cleanup() {
  stop_all
  stop_xsession
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xsession none

copies() { pgrep -xf "$bin" | wc -l; }

# A private runtime directory, as a session would have.
runtime_dir() {
  local d
  d=$(mktemp -d "$work/run-XXXXXX")
  chmod 700 "$d"
  echo "$d"
}

# launch [ENV...]: starts one copy (as root) with the environment given;
# sets STARTED to its pid.
launch() {
  env "$@" "$bin" >/dev/null 2>&1 &
  STARTED=$!
  LOCK_PIDS+=("$STARTED")
}

# A refused start ends at once with exit code 0, before it touches the
# display: it is given a display that does not exist.
expect_refused() {
  local what=$1; shift
  launch "$@" DISPLAY=:1999
  reap "$STARTED"
  [ "$RC" = 0 ] && pass "$what: refused, exit 0, no display needed" || fail "$what: exit $RC (expected a silent refusal)"
}

expect_running() {
  local what=$1 pid=$2
  if poll 20 has_window "$pid" && alive "$pid"; then pass "$what: runs with a window"; else fail "$what: no window"; fi
}

# at_most_one_alive PID...: for poll.
at_most_one_alive() { (($(count_alive "$@") <= 1)); }

crowd_rounds() {
  echo "$CROWD starts at the same moment, $ROUNDS rounds"
  local round survived=0
  for round in $(seq "$ROUNDS"); do
    local rt gate pids=() i pid
    rt=$(runtime_dir)
    gate=$work/gate-$round
    # Every start waits for a shared lock on the gate that this shell holds
    # exclusively; one unlock lets them all go.
    exec 8>"$gate"
    flock -x 8
    for i in $(seq "$CROWD"); do
      (exec 8>&-; flock -s "$gate" true; exec env XDG_RUNTIME_DIR="$rt" "$bin" >/dev/null 2>&1) &
      pids+=($!)
      LOCK_PIDS+=($!)
    done
    poll 10 waiting_at "$gate" "$CROWD" || fail "round $round: not all $CROWD starts reached the gate"
    sleep 0.2  # the last ones from exec into the wait
    flock -u 8
    exec 8>&-
    poll 20 at_most_one_alive "${pids[@]}"
    local running=() refused_ok=0
    for pid in "${pids[@]}"; do
      if alive "$pid"; then
        running+=("$pid")
      else
        reap "$pid"
        [ "$RC" = 0 ] && refused_ok=$((refused_ok + 1))
      fi
    done
    local n=${#running[@]}
    if ((n == 1)) && poll 20 has_window "${running[0]}" && (($(copies) == 1)) && ((refused_ok == CROWD - 1)); then
      survived=$((survived + 1))
    else
      fail "round $round: $n running, $(copies) by path, $refused_ok clean refusals"
    fi
    stop "${pids[@]}"
  done
  ((survived == ROUNDS)) && pass "$survived of $ROUNDS rounds left exactly one running copy with a window"
}

kill9_rounds() {
  echo "kill -9 of the running copy, then a new start, $ROUNDS times"
  local rt ok=0 i prev
  rt=$(runtime_dir)
  launch XDG_RUNTIME_DIR="$rt"
  prev=$STARTED
  poll 20 has_window "$prev" || fail "first copy has no window"
  # The other places are only looked at: the one file made is the lock.
  [ "$(ls -A "$rt")" = Korvane.lock ] && pass "the one file made is Korvane.lock" || fail "made: $(ls -A "$rt")"
  for i in $(seq "$ROUNDS"); do
    kill -KILL "$prev"
    wait "$prev" 2>/dev/null
    launch XDG_RUNTIME_DIR="$rt"
    if poll 20 has_window "$STARTED" && (($(copies) == 1)); then ok=$((ok + 1)); else fail "start $i after kill -9 did not run"; fi
    prev=$STARTED
  done
  ((ok == ROUNDS)) && pass "$ok of $ROUNDS starts after kill -9 ran"
  stop_all
}

# make_at KIND PATH: puts something that is no lock file at the lock path;
# described by what_is afterwards, so that the check sees it left alone.
make_at() {
  case $1 in
    fifo) mkfifo -m 600 "$2" ;;
    dangling-link) ln -s "$work/nowhere" "$2" ;;
    file-link) echo kept >"$work/target" && ln -s "$work/target" "$2" ;;
    directory) mkdir -m 700 "$2" && echo kept >"$2/inside" ;;
    unreadable-file) echo kept >"$2" && chmod 000 "$2" ;;
  esac
}
what_is() {
  stat -c '%F %a' "$1" 2>/dev/null
  [ -L "$1" ] && readlink "$1"
  [ -f "$work/target" ] && cat "$work/target"
  [ -d "$1" ] && ls -A "$1" && cat "$1/inside"
}

# Whatever stands at the lock path, the start neither waits on it (a FIFO
# in open()) nor runs beside another copy, and leaves it as it was.
# (A file root cannot be kept from reading: checked as another user.)
squatted_lock_path() {
  local kind rt before
  for kind in fifo dangling-link file-link directory; do
    echo "a $kind at the lock path"
    rt=$(runtime_dir)
    make_at "$kind" "$rt/Korvane.lock"
    before=$(what_is "$rt/Korvane.lock")
    launch XDG_RUNTIME_DIR="$rt"
    expect_running "start with a $kind at $rt/Korvane.lock" "$STARTED"
    expect_refused "second copy beside it" XDG_RUNTIME_DIR="$rt"
    [ "$(what_is "$rt/Korvane.lock")" = "$before" ] && pass "the $kind is left as it was" || fail "the $kind was changed"
    stop_all
    rm -f "$work/target"
  done
}

# An obstacle at the lock path that goes away while the first copy runs on
# Korvane.lock.2: the next start, which can now lock Korvane.lock, still
# finds the first copy.
obstacle_goes_away() {
  local kind rt
  for kind in fifo dangling-link; do
    echo "a $kind at the lock path, removed while the first copy runs"
    rt=$(runtime_dir)
    make_at "$kind" "$rt/Korvane.lock"
    launch XDG_RUNTIME_DIR="$rt"
    expect_running "start with a $kind at $rt/Korvane.lock" "$STARTED"
    rm -f "$rt/Korvane.lock"
    expect_refused "second copy after the $kind went" XDG_RUNTIME_DIR="$rt"
    stop_all
  done
}

# Obstacles at the first two places: the first copy holds Korvane.lock.3;
# with both gone the next start still finds it. At all three: no place
# locks, so every copy runs, unguarded, and the obstacles stay.
all_places_taken() {
  local rt before first
  echo "obstacles at Korvane.lock and Korvane.lock.2, removed while the first copy runs"
  rt=$(runtime_dir)
  make_at fifo "$rt/Korvane.lock"
  make_at dangling-link "$rt/Korvane.lock.2"
  launch XDG_RUNTIME_DIR="$rt"
  expect_running "start on Korvane.lock.3" "$STARTED"
  [ -f "$rt/Korvane.lock.3" ] && pass "the first copy made Korvane.lock.3" || fail "no Korvane.lock.3"
  rm -f "$rt/Korvane.lock" "$rt/Korvane.lock.2"
  expect_refused "second copy after both went" XDG_RUNTIME_DIR="$rt"
  stop_all
  echo "obstacles at all three places"
  rt=$(runtime_dir)
  make_at fifo "$rt/Korvane.lock"
  make_at dangling-link "$rt/Korvane.lock.2"
  mkfifo -m 600 "$rt/Korvane.lock.3"
  before=$(ls -l "$rt")
  launch XDG_RUNTIME_DIR="$rt"
  first=$STARTED
  expect_running "first copy, unguarded" "$first"
  launch XDG_RUNTIME_DIR="$rt"
  expect_running "second copy, unguarded" "$STARTED"
  alive "$first" && pass "first copy unaffected" || fail "first copy ended"
  [ "$(ls -l "$rt")" = "$before" ] && pass "the three obstacles are left as they were" || fail "the obstacles were changed"
  stop_all
}

# The rest needs other users: root makes throwaway ones.
USERS_READY=0
USER_GROUPS=7  # without_runtime_dir, session_runtime_dir, other_users, squatters, read_only_lock,
               # unreadable_lock, unreadable_made_readable
make_users() {
  if [ "$(id -u)" != 0 ]; then
    not_run "$USER_GROUPS" "$USER_GROUPS groups of checks with other users: not root, so no throwaway users"
    return
  fi
  local u
  for u in korvane-t1 korvane-t2; do
    id "$u" >/dev/null 2>&1 && continue
    if ! useradd --system --no-create-home --shell /usr/sbin/nologin "$u"; then
      not_run "$USER_GROUPS" "$USER_GROUPS groups of checks with other users: useradd $u failed"
      return
    fi
  done
  USERS_READY=1
}

# as USER [ENV...]: starts one copy as USER, with the environment given;
# setpriv execs, so the pid is the copy's.
as() {
  local u=$1; shift
  setpriv --reuid="$(id -u "$u")" --regid="$(id -g "$u")" --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$work" DISPLAY="$DISPLAY" "$@" "$bin" >/dev/null 2>&1 &
  STARTED=$!
  LOCK_PIDS+=("$STARTED")
}

as_refused() {
  local what=$1 u=$2; shift 2
  as "$u" "$@" DISPLAY=:1999
  reap "$STARTED"
  [ "$RC" = 0 ] && pass "$what: refused, exit 0" || fail "$what: exit $RC (expected a silent refusal)"
}

without_runtime_dir() {
  echo "without \$XDG_RUNTIME_DIR"
  local u=korvane-t1 uid first
  uid=$(id -u "$u")
  rm -rf "/tmp/korvane-$uid"
  as "$u"
  first=$STARTED
  expect_running "first copy" "$first"
  local mode
  mode=$(stat -c '%a %U' "/tmp/korvane-$uid" 2>/dev/null)
  [ "$mode" = "700 $u" ] && pass "lock directory /tmp/korvane-$uid is 700 and the user's" || fail "lock directory: '$mode'"
  as_refused "second copy" "$u"
  alive "$first" && pass "first copy unaffected" || fail "first copy ended"
  stop_all
  rm -rf "/tmp/korvane-$uid"
}

# su and sudo often leave $XDG_RUNTIME_DIR unset while the user's login
# session runs a copy with it set to /run/user/<uid>: the two are one copy.
session_runtime_dir() {
  echo "one start with \$XDG_RUNTIME_DIR=/run/user/<uid>, one without it"
  local u=korvane-t1 uid session made=0 first
  uid=$(id -u "$u")
  session=/run/user/$uid
  if [ ! -e "$session" ]; then
    mkdir -p /run/user && mkdir -m 700 "$session" && chown "$u" "$session" && made=1
  fi
  local order
  for order in with-first without-first; do
    if [ "$order" = with-first ]; then as "$u" XDG_RUNTIME_DIR="$session"; else as "$u"; fi
    first=$STARTED
    expect_running "$order: first copy" "$first"
    if [ "$order" = with-first ]; then as_refused "$order: second copy" "$u"; else as_refused "$order: second copy" "$u" XDG_RUNTIME_DIR="$session"; fi
    stop_all
  done
  ((made)) && rm -rf "$session"
}

other_users() {
  echo "another user can neither take nor block the lock"
  local rt mine theirs uid1
  rt=$(runtime_dir)
  uid1=$(id -u korvane-t1)
  launch XDG_RUNTIME_DIR="$rt"
  mine=$STARTED
  expect_running "root's copy" "$mine"
  # The file itself, not only its directory, is closed to others.
  local lock
  lock=$(stat -c '%U %a' "$rt/Korvane.lock" 2>/dev/null)
  [ "$lock" = "root 600" ] && pass "the lock file is root's, mode 600" || fail "the lock file is '$lock'"
  # Even pointed at root's runtime directory, the user's copy runs on a
  # lock of its own.
  rm -rf "/tmp/korvane-$uid1"
  as korvane-t1 XDG_RUNTIME_DIR="$rt"
  theirs=$STARTED
  expect_running "another user's copy beside root's" "$theirs"
  expect_refused "root's second copy" XDG_RUNTIME_DIR="$rt"
  stop "$mine"
  launch XDG_RUNTIME_DIR="$rt"
  expect_running "root's next copy while the other user's runs" "$STARTED"
  alive "$theirs" && pass "the other user's copy unaffected" || fail "the other user's copy ended"
  stop_all
  rm -rf "/tmp/korvane-$uid1"
}

squatters() {
  echo "a squatted fallback directory does not block the start"
  local uid1 uid2 g2 holder
  uid1=$(id -u korvane-t1)
  uid2=$(id -u korvane-t2)
  g2=$(id -g korvane-t2)
  local t2=(setpriv --reuid="$uid2" --regid="$g2" --clear-groups)
  rm -rf "/tmp/korvane-$uid1"
  "${t2[@]}" mkdir -m 777 "/tmp/korvane-$uid1"
  as korvane-t1
  expect_running "start with /tmp/korvane-$uid1 made by another user" "$STARTED"
  stop_all
  rm -rf "/tmp/korvane-$uid1"
  local trap_dir="$work/trap"
  mkdir -m 755 "$trap_dir" && chown korvane-t2 "$trap_dir"
  "${t2[@]}" ln -s "$trap_dir" "/tmp/korvane-$uid1"
  "${t2[@]}" timeout 60 flock "$trap_dir/Korvane.lock" sleep 60 &
  holder=$!
  poll 5 test -e "$trap_dir/Korvane.lock"
  as korvane-t1
  expect_running "start with /tmp/korvane-$uid1 a link to another user's held lock" "$STARTED"
  stop_all
  stop "$holder"
  rm -rf "/tmp/korvane-$uid1"
}

# A lock file made read-only (a restore, a chmod) still locks: a user
# other than root, whom the file's mode binds, checks it.
read_only_lock() {
  echo "a read-only lock file still keeps a second copy out"
  local u=korvane-t1 rt first
  rt=$(runtime_dir)
  chown "$u" "$rt"
  as "$u" XDG_RUNTIME_DIR="$rt"
  expect_running "first copy" "$STARTED"
  stop_all
  chmod 400 "$rt/Korvane.lock"
  as "$u" XDG_RUNTIME_DIR="$rt"
  first=$STARTED
  expect_running "a copy on the read-only lock file" "$first"
  as_refused "second copy" "$u" XDG_RUNTIME_DIR="$rt"
  alive "$first" && pass "first copy unaffected" || fail "first copy ended"
  stop_all
}

# A lock file this user may not even read: the next place locks instead.
unreadable_lock() {
  echo "an unreadable file at the lock path"
  local u=korvane-t1 rt
  rt=$(runtime_dir)
  chown "$u" "$rt"
  make_at unreadable-file "$rt/Korvane.lock"
  chown "$u" "$rt/Korvane.lock"
  as "$u" XDG_RUNTIME_DIR="$rt"
  expect_running "first copy" "$STARTED"
  as_refused "second copy" "$u" XDG_RUNTIME_DIR="$rt"
  [ "$(cat "$rt/Korvane.lock")" = kept ] && pass "the unreadable file is left as it was" || fail "the unreadable file was changed"
  stop_all
}

# A file at the lock path this user may not read, made readable while the
# first copy runs on Korvane.lock.2: the next start finds the first copy.
unreadable_made_readable() {
  echo "an unreadable file at the lock path, made readable while the first copy runs"
  local u=korvane-t1 rt first
  rt=$(runtime_dir)
  chown "$u" "$rt"
  make_at unreadable-file "$rt/Korvane.lock"
  chown "$u" "$rt/Korvane.lock"
  as "$u" XDG_RUNTIME_DIR="$rt"
  first=$STARTED
  expect_running "first copy" "$first"
  chmod 600 "$rt/Korvane.lock"
  as_refused "second copy after the chmod" "$u" XDG_RUNTIME_DIR="$rt"
  alive "$first" && pass "first copy unaffected" || fail "first copy ended"
  stop_all
}

crowd_rounds
kill9_rounds
squatted_lock_path
obstacle_goes_away
all_places_taken
make_users
if ((USERS_READY)); then
  without_runtime_dir
  session_runtime_dir
  other_users
  squatters
  read_only_lock
  unreadable_lock
  unreadable_made_readable
fi
summary "lock torture"
