# shellcheck shell=bash
# Sourced by the scripts that drive the real window: starts a virtual X screen of its own and a
# program on it, and waits until the program's window " Brevando" is mapped.
#
#   on_screen WIDTHxHEIGHTxDEPTH PROGRAM [ARGUMENT...]
#
# sets DISPLAY to the new screen, window to the X id of the mapped window and program_pid; it
# fails after 30 s without a window. The program keeps its data and settings in a folder of its
# own (XDG_DATA_HOME, XDG_CONFIG_HOME), so that no recovered building or recent file of another
# run comes in its way. close_screen ends the program and the screen; find_window waits for a
# window already on a screen, and wait_for_window for any window by its title.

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
  program_home=$(mktemp -d)
  XDG_DATA_HOME=$program_home/data XDG_CONFIG_HOME=$program_home/config "$@" &
  program_pid=$!
  find_window 30 "$1"
}

# Waits for the program's window, by default with the title of no file, and sets window, and X
# and Y, its client area's corner.
find_window() { # find_window SECONDS PROGRAM [TITLE]
  local title=${3:-' Brevando'}
  if ! window=$(wait_for_window "$1" "^$title\$"); then
    echo "The window \"$title\" of $2 did not show within $1 s" >&2
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 1
}

close_screen() {
  kill ${program_pid:+"$program_pid"} ${xvfb_pid:+"$xvfb_pid"} 2>/dev/null || true
  wait ${program_pid:+"$program_pid"} ${xvfb_pid:+"$xvfb_pid"} 2>/dev/null || true
  [[ -n ${program_home:-} ]] && rm -rf "$program_home"
  unset program_pid xvfb_pid program_home
}

# Prints the X id of the first visible window whose title matches PATTERN, waiting up to SECONDS.
# Each search starts afresh: xdotool ends on an X error (BadWindow) when a window closes while it
# walks the tree, which a single long search (--sync) would take for a failure.
wait_for_window() { # wait_for_window SECONDS PATTERN
  local end=$((SECONDS + $1)) id
  while :; do
    id=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1) || true
    [[ -n $id ]] && echo "$id" && return 0
    ((SECONDS < end)) || return 1
    sleep 0.2
  done
}

# Whether no visible window's title matches PATTERN: two searches, a moment apart, found none, as
# one search that ends on an X error finds none either.
no_window() { # no_window PATTERN
  [[ -z $(xdotool search --onlyvisible --name "$1" 2>/dev/null) ]] || return 1
  sleep 0.3
  [[ -z $(xdotool search --onlyvisible --name "$1" 2>/dev/null) ]]
}
