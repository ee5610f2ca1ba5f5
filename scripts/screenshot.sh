#!/usr/bin/env bash
# Builds Brevando and, for each scale factor 1, 1.5 and 2, opens its window on a virtual X screen,
# enters and calculates one partition as a user would (mouse clicks and key strokes through
# xdotool), sums the losses and saves the window as build/screenshots/scale-N.png. The one at
# scale 1 becomes docs/screenshot.png (the README's and the AppStream screenshot), the one at
# scale 2 docs/screenshot-scale2.png.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=scripts/on-screen.sh
source scripts/on-screen.sh
# shellcheck source=scripts/worked_partition.sh
source scripts/worked_partition.sh
trap close_screen EXIT

scripts/setup.sh xdotool imagemagick
cmake --preset default >/dev/null
cmake --build --preset default --target brevando
mkdir -p build/screenshots
for scale in 1 1.5 2; do
  out=build/screenshots/scale-$scale.png
  QT_SCALE_FACTOR=$scale on_screen 1600x1280x24 build/default/app/brevando
  eval "$(xdotool getwindowgeometry --shell "$window")"  # sets X and Y of the client area
  sleep 1
  SCALE=$scale
  enter_worked_partition
  xdotool mousemove $((X + WIDTH - 20)) $((Y + HEIGHT - 10))
  sleep 0.5
  /usr/bin/import -window "$window" "$out"
  echo "Saved $out"
  close_screen
done
cp build/screenshots/scale-1.png docs/screenshot.png
cp build/screenshots/scale-2.png docs/screenshot-scale2.png
echo "Saved docs/screenshot.png and docs/screenshot-scale2.png"
