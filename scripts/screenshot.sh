#!/usr/bin/env bash
# Builds Brevando and, for each scale factor 1, 1.5 and 2, opens its window on a virtual X screen,
# enters and calculates one partition as a user would (mouse clicks and key strokes through
# xdotool), sums the losses and saves the window as build/screenshots/scale-N.png. The one at
# scale 1 becomes docs/screenshot.png (the README's and the AppStream screenshot), the one at
# scale 2 docs/screenshot-scale2.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != "--on-screen" ]]; then
  scripts/setup.sh xdotool imagemagick
  cmake --preset default >/dev/null
  cmake --build --preset default --target brevando
  mkdir -p build/screenshots
  for scale in 1 1.5 2; do
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 1600x1280x24 -dpi 96" \
      "$0" --on-screen "$scale" "build/screenshots/scale-$scale.png"
  done
  cp build/screenshots/scale-1.png docs/screenshot.png
  cp build/screenshots/scale-2.png docs/screenshot-scale2.png
  echo "Saved docs/screenshot.png and docs/screenshot-scale2.png"
  exit 0
fi

# From here on: inside the virtual screen, at the scale factor given.
scale=$2 out=$3
build/default/app/brevando &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ Brevando$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # sets X and Y of the client area
sleep 1

# Clicks at a point given in the window's own units (the pixels of scale 1).
click() {
  local x y
  x=$(awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  y=$(awk -v v="$2" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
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
xdotool mousemove $((X + WIDTH - 20)) $((Y + HEIGHT - 10))
sleep 0.5

/usr/bin/import -window "$window" "$out"
echo "Saved $out"
