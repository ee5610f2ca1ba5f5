#!/usr/bin/env bash
# Builds Brevando and opens its window on virtual X screens: at the scale factors 1, 1.5 and 2 and
# under a dark palette (qt6ct's "darker" scheme) it enters and calculates one partition as a user
# would (mouse clicks and key strokes through xdotool) and sums the losses; on the small screens
# 1024x600 and 1366x768 at 1.5 it shows the window as it opens. Each is saved as
# build/screenshots/NAME.png; the one at scale 1 becomes docs/screenshot.png (the README's and the
# AppStream screenshot), the one at scale 2 docs/screenshot-scale2.png and the dark one
# docs/screenshot-dark.png.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=scripts/on-screen.sh
source scripts/on-screen.sh
# shellcheck source=scripts/worked_partition.sh
source scripts/worked_partition.sh
# The dark palette as a desktop with qt6ct gives it, from a configuration of its own.
dark=$(mktemp -d)
trap 'close_screen; rm -rf "$dark"' EXIT
mkdir -p "$dark/qt6ct"
printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n' \
  /usr/share/qt6ct/colors/darker.conf >"$dark/qt6ct/qt6ct.conf"

scripts/setup.sh xdotool imagemagick qt6ct
cmake --preset default >/dev/null
cmake --build --preset default --target brevando control_centres
mkdir -p build/screenshots
# name, scale factor, screen, what is shown, platform theme
while read -r name scale screen shown theme; do
  out=build/screenshots/$name.png
  QT_SCALE_FACTOR=$scale QT_QPA_PLATFORMTHEME=$theme XDG_CONFIG_HOME=$dark \
    on_screen "${screen}x24" build/default/app/brevando
  eval "$(xdotool getwindowgeometry --shell "$window")"  # sets X and Y of the client area
  sleep 1
  if [[ $shown == partition ]]; then
    SCALE=$scale
    enter_worked_partition
    xdotool mousemove $((X + WIDTH - 20)) $((Y + HEIGHT - 10))
    sleep 0.5
  fi
  /usr/bin/import -window "$window" "$out"
  echo "Saved $out ($(identify -format '%wx%h' "$out"))"
  close_screen
done <<'SHOTS'
scale-1 1 1600x1280 partition none
scale-1.5 1.5 1600x1280 partition none
scale-2 2 1600x1280 partition none
dark 1 1600x1280 partition qt6ct
small-1024x600 1.5 1024x600 window none
small-1366x768 1.5 1366x768 window none
SHOTS
cp build/screenshots/scale-1.png docs/screenshot.png
cp build/screenshots/scale-2.png docs/screenshot-scale2.png
cp build/screenshots/dark.png docs/screenshot-dark.png
echo "Saved docs/screenshot.png, docs/screenshot-scale2.png and docs/screenshot-dark.png"
