#!/usr/bin/env bash
# Starts the Windows program under wine on a virtual X screen and uses it as a user would (mouse
# clicks and key strokes through xdotool), reading what its results list shows through the X
# clipboard (Ctrl+C in the list; wine hands the Windows clipboard on to X):
#   1. the worked partition and the sum: the list must show the nine lines of
#      tests/data/worked-results.txt; a screenshot is saved;
#   2. one partition of each of the 22 materials: the whole list must read as the same key strokes
#      make it read in the Linux program LINUX_BREVANDO, driven the same way first;
#   3. "Изчисти" in the results frame, then Alt+F4: the program must end with exit code 0.
# The wine prefix is $WINEPREFIX.
#   scripts/windows/smoke-test.sh BREVANDO_EXE SCREENSHOT_PNG LINUX_BREVANDO
set -euo pipefail
cd "$(dirname "$0")/../.."

if [[ "${4:-}" != "--on-screen" ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$1" "$2" "$3" --on-screen
fi

# From here on: inside the virtual screen, where wine's desktop services must start too (the
# Linux program gets a screen of its own through scripts/on-screen.sh, whose 30 s are too few for a
# new wine prefix and the program's start).
exe=$1 screenshot=$2 linux_program=$3
scratch=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
# shellcheck source=scripts/worked_partition.sh
source scripts/worked_partition.sh

# Compares the lines the list gave with the expected ones.
same_lines() { # same_lines WHAT EXPECTED_FILE GOT_FILE
  if ! diff -u --label expected --label "$exe" "$2" "$3" >"$scratch/diff"; then
    echo "FAIL: $1: the results list of $exe differs:" >&2
    cat "$scratch/diff" >&2
    exit 1
  fi
  echo "$1: the results list shows the expected $(wc -l <"$2") lines"
}

# The Linux program's lines for the same key strokes, which it takes as fast as they come, on a
# screen of its own.
wine_display=$DISPLAY
# shellcheck source=scripts/on-screen.sh
source scripts/on-screen.sh
on_screen 1024x768x24 "$linux_program"
eval "$(xdotool getwindowgeometry --shell "$window")"
PAUSE=0.05 TYPE_DELAY=20 KEY_DELAY=20
enter_worked_partition
enter_each_material
copy_results >"$scratch/linux-lines.txt"
close_screen
export DISPLAY=$wine_display

scripts/windows/wine-prefix.sh
/usr/lib/wine/wine64 "$exe" </dev/null >/dev/null 2>&1 &
program=$!
find_window 120 "$exe"
sleep 1

# wine is slower to take keys than a Linux program.
PAUSE=0.3 TYPE_DELAY=80 KEY_DELAY=60
enter_worked_partition
xdotool mousemove $((X + 700)) $((Y + 600))
sleep 1
mkdir -p "$(dirname "$screenshot")"
import -window "$window" "$screenshot"
echo "Saved $screenshot"

copy_results >"$scratch/worked.txt"
same_lines "The worked partition" tests/data/worked-results.txt "$scratch/worked.txt"

enter_each_material
copy_results >"$scratch/materials.txt"
same_lines "One partition of each material, against $linux_program" \
  "$scratch/linux-lines.txt" "$scratch/materials.txt"

# Emptied, the results need no saving, so the window closes without asking.
click "${COMMAND3[@]}"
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
