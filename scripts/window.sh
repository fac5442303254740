# Sourced by scripts that drive Korvane's window on an X display with
# xdotool. find_window [PID] prints the id of the visible window titled
# Korvane (of process PID when given) once it appears, or fails after 10 s;
# activate_window ID asks the window manager to make it active and waits
# until it is, since keys typed before that are lost; type_worked_example
# types the README's worked example 40 00 7F 00 into the active window and
# presses GO, Enter walking the fields and on to the button.

find_window() {
  local pid=() window i
  [ -n "${1:-}" ] && pid=(--all --pid "$1")
  for i in $(seq 200); do
    window=$(xdotool search "${pid[@]}" --onlyvisible --name '^Korvane$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.05
  done
  return 1
}

activate_window() {
  local i
  xdotool windowactivate "$1" 2>/dev/null || true
  for i in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && break; sleep 0.05; done
}

type_worked_example() {
  local byte
  for byte in 40 00 7F 00; do  # xdotool's type takes all words after it: one call each
    xdotool type --delay 20 "$byte"
    xdotool key Return
  done
  xdotool key --delay 20 Return Return Return Return  # on to GO, and press it
}
