# Sourced by scripts: start_xsession [openbox|none] starts Xvfb on a display
# it picks itself (-displayfd, so two sessions started together never share
# one) and openbox unless told none, and exports DISPLAY; stop_xsession ends
# them. Returns once the window manager is really managing windows.

start_xsession() {
  local wm=${1:-openbox} fifo i n=
  fifo=$(mktemp -u /tmp/xsession.XXXXXX)
  mkfifo "$fifo"
  # -noreset: without it the server resets whenever its last client leaves
  # (a killed program, a short xdotool call) and refuses connections meanwhile.
  Xvfb -displayfd 3 -screen 0 "${XSESSION_SCREEN:-1280x800x24}" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  XSESSION_XVFB=$!
  read -r -t 20 n <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$n" ]; then
    echo "xsession: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$n"
  for i in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  if [ "$wm" = openbox ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    XSESSION_WM=$!
    for i in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.05
    done
    sleep 1  # openbox announces itself a moment before it manages windows
  fi
}

stop_xsession() {
  [ -n "${XSESSION_WM:-}" ] && kill "$XSESSION_WM" 2>/dev/null
  [ -n "${XSESSION_XVFB:-}" ] && kill "$XSESSION_XVFB" 2>/dev/null
  wait 2>/dev/null || true
  XSESSION_WM= XSESSION_XVFB=
}
