#!/usr/bin/env bash
# Builds Brevando, opens its window on a virtual X screen, enters and calculates one partition as a
# user would (mouse clicks and key strokes through xdotool), sums the losses and saves the window
# as docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != "--on-screen" ]]; then
  scripts/setup.sh xdotool imagemagick
  cmake --preset default >/dev/null
  cmake --build --preset default --target brevando
  exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" --on-screen
fi

# From here on: inside the virtual screen.
build/default/app/brevando &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^ Brevando$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # sets X and Y of the client area
sleep 1

# Clicks at a point given in the window's client area, in pixels.
click() {
  xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
  sleep 0.2
}
type_text() {
  xdotool type --delay 60 "$1"
  sleep 0.2
}
press() {
  xdotool key --delay 40 "$@"
  sleep 0.2
}

# Centres of the controls, from the layout.
text1=(92 217) text2=(300 217) text3=(92 297)
combo1=(150 268) command4=(344 332) command1=(344 524) command2=(484 476)

click "${text1[@]}"; type_text 5
click "${text2[@]}"; type_text 2.5

# The chooser shows the first material; the arrow keys step through the catalogue.
click "${combo1[@]}"; press --repeat 17 Down  # Азбестов картон
click "${text3[@]}"; type_text 25
click "${command4[@]}"

click "${combo1[@]}"; press --repeat 5 Down  # Вата
click "${text3[@]}"; type_text 10
click "${command4[@]}"

click "${command1[@]}"
click "${command2[@]}"
xdotool mousemove $((X + 700)) $((Y + 600))
sleep 0.5

/usr/bin/import -window "$window" docs/screenshot.png
echo "Saved docs/screenshot.png"
