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

SCALE=$scale
# shellcheck source=scripts/worked_partition.sh
source scripts/worked_partition.sh
enter_worked_partition
xdotool mousemove $((X + WIDTH - 20)) $((Y + HEIGHT - 10))
sleep 0.5

/usr/bin/import -window "$window" "$out"
echo "Saved $out"
