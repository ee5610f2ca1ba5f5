# shellcheck shell=bash
# Sourced by the scripts that drive the real window: starts a virtual X screen of its own and a
# program on it, and waits until the program's window " Brevando" is mapped.
#
#   on_screen WIDTHxHEIGHTxDEPTH PROGRAM [ARGUMENT...]
#
# sets DISPLAY to the new screen, window to the X id of the mapped window and program_pid; it
# fails after 30 s without a window. close_screen ends the program and the screen.

on_screen() {
  local screen=$1 display_file
  shift
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  local tries=0
  until [[ -s $display_file ]]; do
    ((tries++ < 100)) || { echo "FAIL: Xvfb did not start" >&2; return 1; }
    sleep 0.1
  done
  DISPLAY=:$(head -n 1 "$display_file")
  export DISPLAY
  rm -f "$display_file"
  "$@" &
  program_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ Brevando$' | head -n 1)
  [[ -n $window ]] || {
    echo "FAIL: no window of $1 was mapped within 30 s" >&2
    return 1
  }
}

close_screen() {
  kill ${program_pid:+"$program_pid"} ${xvfb_pid:+"$xvfb_pid"} 2>/dev/null || true
  wait ${program_pid:+"$program_pid"} ${xvfb_pid:+"$xvfb_pid"} 2>/dev/null || true
  unset program_pid xvfb_pid
}
