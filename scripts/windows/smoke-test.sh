#!/usr/bin/env bash
# Starts the Windows program under wine on a virtual X screen, waits for its window, enters and
# calculates one partition as a user would (mouse clicks and key strokes through xdotool), sums the
# losses, saves a screenshot, then closes the window with Alt+F4 and expects the program to end
# with exit code 0. The wine prefix is $WINEPREFIX.
#   scripts/windows/smoke-test.sh BREVANDO_EXE SCREENSHOT_PNG
set -euo pipefail
cd "$(dirname "$0")/../.."

if [[ "${3:-}" != "--on-screen" ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$1" "$2" --on-screen
fi

# From here on: inside the virtual screen, where wine's desktop services must start too.
exe=$1 screenshot=$2
scripts/windows/wine-prefix.sh
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT

/usr/lib/wine/wine64 "$exe" </dev/null >/dev/null 2>&1 &
program=$!

if ! window=$(timeout 120 xdotool search --sync --onlyvisible --name '^ Brevando$' | head -n 1); then
  echo "The window of $exe did not show within 120 s" >&2
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")" # sets X and Y of the client area
sleep 2

# wine is slower to take keys than a Linux program.
PAUSE=0.3 TYPE_DELAY=80 KEY_DELAY=60
# shellcheck source=scripts/worked_partition.sh
source scripts/worked_partition.sh
enter_worked_partition
xdotool mousemove $((X + 700)) $((Y + 600))
sleep 1

mkdir -p "$(dirname "$screenshot")"
import -window "$window" "$screenshot"
echo "Saved $screenshot"

# Without a window manager the keys go to the window under the pointer.
xdotool mousemove --sync $((X + 300)) $((Y + 100))
press alt+F4
for _ in $(seq 60); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$program" 2>/dev/null; then
  echo "The program did not end within 30 s of closing its window" >&2
  kill "$program"
  exit 1
fi
if wait "$program"; then
  echo "The window closed and the program ended with exit code 0"
else
  status=$?
  echo "The program ended with exit code $status" >&2
  exit 1
fi
