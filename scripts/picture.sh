# Sourced by the scripts that make the README's pictures from the real
# windows (scripts/screenshot*.sh). picture_start SCREEN starts a virtual
# display of that size with openbox and build/linux/Korvane on it, with a
# lock directory of its own ($runtime, which ends with the script too), and
# sets pid and win (its window, made active). find_box PID TITLE prints the
# id of the process's visible window so titled once it appears, or fails
# after 5 s. save_framed WIN OUT saves the window with the frame the window
# manager draws around it.
. scripts/xsession.sh
. scripts/window.sh

picture_start() {
  [ -x build/linux/Korvane ] || scripts/build.sh linux
  XSESSION_SCREEN=$1 start_xsession openbox
  runtime=$(mktemp -d)  # a lock of its own: a copy running elsewhere does not refuse this one
  pid=
  trap picture_stop EXIT
  PYTHONDONTWRITEBYTECODE=1 python3 -c 'import sys; sys.path.insert(0, "tests/e2e"); import xtools; xtools.wait_for_window_manager()'
  xdotool mousemove 0 0  # no hint popup over the window
  XDG_RUNTIME_DIR=$runtime build/linux/Korvane &
  pid=$!
  win=$(find_window "$pid") || { echo "screenshot: no Korvane window appeared" >&2; exit 1; }
  activate_window "$win"
}

picture_stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  stop_xsession
  rm -rf "$runtime"
}

find_box() {
  local box i
  for i in $(seq 100); do
    box=$(xdotool search --all --pid "$1" --onlyvisible --name "$2" 2>/dev/null | head -1) || true
    [ -n "$box" ] && { echo "$box"; return 0; }
    sleep 0.05
  done
  return 1
}

save_framed() {
  local frame
  frame=$(xwininfo -tree -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-fA-F]*\).*/\1/p')
  mkdir -p "$(dirname "$2")"
  import -window "${frame:-$1}" "$2"
  echo "screenshot: $2"
}
