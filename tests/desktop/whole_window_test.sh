#!/usr/bin/env bash
# The whole window on small screens, under a real window manager: on each screen and scale factor
# the program's frame, title bar included, must lie within the screen's free area (openbox keeps
# none for itself), whatever the window manager made of the window's size and place. Each case is
# screenshotted into OUT_DIR as SCREEN-at-SCALE.png. Skipped (77) where openbox is missing.
#   whole_window_test.sh PROGRAM OUT_DIR
set -euo pipefail
program=$(realpath "$1") out=$2
command -v openbox >/dev/null || { echo "SKIPPED: openbox is not installed"; exit 77; }
mkdir -p "$out"
# shellcheck source=scripts/on-screen.sh
source "$(dirname "$0")/../../scripts/on-screen.sh"
# As on-screen.sh's, but failing instead of ending the test, as soon as the program has given up.
find_window() { # find_window SECONDS PROGRAM
  local end=$((SECONDS + $1))
  until window=$(xdotool search --onlyvisible --name '^ Brevando$' 2>/dev/null | head -n 1) &&
    [[ -n $window ]]; do
    kill -0 "$program_pid" 2>/dev/null && ((SECONDS < end)) || return 1
    sleep 0.2
  done
}
scratch=$(mktemp -d)
trap 'close_screen; rm -rf "$scratch"' EXIT

failures=0
while read -r screen scale; do
  width=${screen%x*} height=${screen#*x}
  # The window manager first, then, once it manages the screen, the program. Under a heavy load
  # a new screen was seen to refuse its first client now and then: such a screen is made anew.
  for try in 1 2 3; do
    HOME=$scratch on_screen "${screen}x24" sh -c 'xprop -root >/dev/null 2>&1 || exit 1
      openbox >/dev/null 2>&1 &
      until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do sleep 0.1; done
      exec env QT_SCALE_FACTOR="$0" "$1"' "$scale" "$program" && break
    echo "the screen for $screen at $scale did not answer (try $try)" >&2
    close_screen
  done
  # The window manager may move and resize the window once it is mapped; the program answers.
  sleep 1.5
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
    sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
  # The client area's place on the screen and its size.
  read -r X Y WIDTH HEIGHT < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { print x, y, w, h }')
  frame_left=$((X - left)) frame_top=$((Y - top))
  frame_right=$((X + WIDTH + right)) frame_bottom=$((Y + HEIGHT + bottom))
  shot=$out/$screen-at-$scale.png
  /usr/bin/import -window root "$shot"
  frame="${frame_left},${frame_top} to ${frame_right},${frame_bottom} (title bar ${top} px)"
  if ((top == 0 || frame_left < 0 || frame_top < 0 || frame_right > width ||
    frame_bottom > height)); then
    echo "FAIL: $screen at $scale: the frame lies at $frame, beyond the screen" >&2
    failures=$((failures + 1))
  else
    echo "$screen at $scale: the frame at $frame, client ${WIDTH}x${HEIGHT}; $shot"
  fi
  close_screen
done <<'CASES'
1024x600 1
1024x600 1.5
1024x600 2
1366x768 1
1366x768 1.5
1366x768 2
CASES
exit $((failures > 0))
