#!/usr/bin/env bash
# Builds Brevando and saves the details window of the worked partition as a user opens it (the
# partition entered with xdotool, then a double click on its block in the results list) on a
# virtual X screen under openbox, each with its title bar: docs/details.png at scale factor 1, docs/details-scale2.png at 2,
# docs/details-dark.png under a dark palette (qt6ct's "darker" colours, Fusion) and
# docs/details-named.png with the partition named in the window's name field.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != "--on-screen" ]]; then
  scripts/setup.sh xdotool imagemagick qt6ct openbox x11-utils
  cmake --preset default >/dev/null
  cmake --build --preset default --target brevando control_centres
  mkdir -p build/screenshots
  shoot() {
    xvfb-run -a -s "-screen 0 2400x1400x24 -dpi 96" "$0" --on-screen "$@"
  }
  QT_SCALE_FACTOR=1 shoot 1 docs/details.png
  QT_SCALE_FACTOR=1 shoot 1 docs/details-named.png "Северна стена"
  QT_SCALE_FACTOR=2 shoot 2 docs/details-scale2.png
  config=$(mktemp -d)
  trap 'rm -rf "$config"' EXIT
  mkdir -p "$config/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$config/qt6ct/qt6ct.conf"
  QT_SCALE_FACTOR=1 XDG_CONFIG_HOME=$config QT_QPA_PLATFORMTHEME=qt6ct shoot 1 docs/details-dark.png
  exit 0
fi

# From here on: inside the virtual screen, at the scale factor given.
scale=$2 out=$3 name=${4:-}
openbox >/dev/null 2>&1 &
manager=$!
sleep 0.5
# Data of its own: no recovered building of another run comes in its way.
program_home=$(mktemp -d)
XDG_DATA_HOME=$program_home/data XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$program_home/config} \
  build/default/app/brevando &
program=$!
trap 'kill "$program" "$manager" 2>/dev/null || true; rm -rf "$program_home"' EXIT

SCALE=$scale
# shellcheck source=scripts/worked_partition.sh
source scripts/worked_partition.sh
find_window 30 "the program"
# The client area's corner where the window manager placed it (xdotool's geometry counts the
# frame's offset twice under a reparenting window manager).
X=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
Y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
enter_worked_partition
# A line of the block in List2, some lines below its top.
x=$(awk -v v="${LIST2[0]}" -v s="$scale" 'BEGIN { printf "%d", v * s }')
y=$(awk -v v="$((LIST2_BOX[1] + 52))" -v s="$scale" 'BEGIN { printf "%d", v * s }')
xdotool mousemove --sync $((X + x)) $((Y + y)) click --repeat 2 --delay 80 1
details=$(wait_for_window 30 'Преграда 1')
sleep 1
if [[ -n $name ]]; then
  # The window opens with the focus in its name field; Enter names the partition.
  xdotool windowactivate --sync "$details"
  xdotool type --delay 30 "$name"
  xdotool key Return
  sleep 1.5
  xdotool getwindowname "$details"
fi
/usr/bin/import -frame -window "$details" "$out"
echo "Saved $out"
