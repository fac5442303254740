# Sourced by scripts: start_xsession [WM] starts Xvfb on a free display
# (and openbox unless WM=none), exports DISPLAY; stop_xsession ends them.
# Waits until the window manager is really managing windows.

start_xsession() {
  local wm=${1:-openbox} n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  Xvfb ":$n" -screen 0 ${XSESSION_SCREEN:-1280x800x24} -nolisten tcp >/dev/null 2>&1 &
  XSESSION_XVFB=$!
  export DISPLAY=":$n"
  local i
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
