# Sourced by check-install.sh once the package is unpacked: the packaged
# program on a Wayland session, a headless weston with XWayland. Where both
# displays are there it must come up as an X client of XWayland (a Wayland
# client may not keep itself on top or place its window); a platform the
# user names, or a session without an X display, keeps it on Wayland.

# Starts weston; sets weston_pid, weston_x (XWayland's display) and
# weston_socket. Weston starts XWayland when the first X client connects.
start_weston() {
  weston_runtime=$(mktemp -d -p "$tmp") weston_socket=korvane-test weston_x=
  chmod 700 "$weston_runtime"
  XDG_RUNTIME_DIR=$weston_runtime weston --backend=headless-backend.so --socket="$weston_socket" --xwayland \
    --log="$weston_runtime/weston.log" >/dev/null 2>&1 &
  weston_pid=$!
  local i
  for i in $(seq 100); do  # 5 s
    weston_x=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$weston_runtime/weston.log" 2>/dev/null)
    [ -n "$weston_x" ] && [ -S "$weston_runtime/$weston_socket" ] && return 0
    sleep 0.05
  done
  echo "weston did not start:"; cat "$weston_runtime/weston.log" 2>/dev/null | tail -20
  return 1
}

stop_weston() { [ -z "${weston_pid:-}" ] || { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; }; }

# on_weston EXPECT ENV=VALUE...: starts the program with the session's
# variables and the ones given; EXPECT is x11 (its window is an X window on
# XWayland) or wayland (it made a Wayland top-level and no X window).
on_weston() {
  local expect=$1; shift
  local session=(WAYLAND_DISPLAY="$weston_socket" XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client)
  # The program's lock and the Wayland socket share one runtime directory.
  runtime=$weston_runtime
  env "$@" XDG_RUNTIME_DIR="$runtime" "${session[@]}" "$tmp/unpacked/usr/bin/Korvane" 2>"$tmp/wayland.log" &
  pid=$!
  local i x_window= toplevel=
  for i in $(seq 100); do  # 5 s
    x_window=$(DISPLAY=$weston_x xdotool search --all --pid "$pid" --name '^Korvane$' 2>/dev/null | head -1)
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Korvane")' "$tmp/wayland.log" && toplevel=yes
    [ -n "$x_window" ] || [ -n "$toplevel" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  [ "$expect" = x11 ] || sleep 1  # an X window would have shown by now
  [ -n "$x_window" ] || x_window=$(DISPLAY=$weston_x xdotool search --all --pid "$pid" --name '^Korvane$' 2>/dev/null | head -1)
  kill -0 "$pid" 2>/dev/null || { echo "the program ended:"; tail -5 "$tmp/wayland.log"; return 1; }
  stop_window
  case $expect in
    x11) [ -n "$x_window" ] && [ -z "$toplevel" ] ||
           { echo "no X window on XWayland $weston_x (Wayland top-level: ${toplevel:-no})"; return 1; } ;;
    wayland) [ -z "$x_window" ] && [ -n "$toplevel" ] ||
           { echo "X window: ${x_window:-none}, Wayland top-level: ${toplevel:-no}"; return 1; } ;;
  esac
}

if start_weston; then
  check "Wayland session with XWayland: the window is an X window" on_weston x11 DISPLAY="$weston_x"
  check "the same with QT_QPA_PLATFORM=wayland: stays on Wayland" on_weston wayland DISPLAY="$weston_x" QT_QPA_PLATFORM=wayland
  check "Wayland session without an X display: runs on Wayland" on_weston wayland -u DISPLAY
  stop_weston
else
  check "weston --backend=headless-backend.so --xwayland starts" false
fi
