# shellcheck shell=bash
# Sourced by the scripts that drive a real window with xdotool: waits for the window; enters the
# worked partition as a user would (5 by 2.5 m, 25 cm "Азбестов картон" and 10 cm "Вата"),
# calculates it and sums the losses; enters one partition of each material; copies the results list
# to the clipboard and prints it. All need X and Y, the client area's corner on screen, which
# find_window (scripts/on-screen.sh) sets; SCALE (the scale factor), PAUSE (after each action, seconds),
# TYPE_DELAY and KEY_DELAY (between keys, ms) may be set.

# Centres (TEXT1=(x y)) and boxes (TEXT1_BOX=(left top width height)) of the controls, read from
# the window's layout by the default build's control_centres; the scripts that source this file
# click them too.
# shellcheck source=scripts/on-screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/on-screen.sh"
centres=${CONTROL_CENTRES:-build/default/tests/support/control_centres}
if [[ ! -x $centres ]]; then
  echo "$centres is missing: build the default preset's control_centres first" >&2
  exit 1
fi
eval "$("$centres")"
# shellcheck disable=SC2034,SC2154
LIST2_TOP_LINE=("${LIST2[0]}" $((LIST2_BOX[1] + 8)))

# Clicks at a point given in the window's own units (the pixels of scale 1).
click() {
  local x y
  x=$(awk -v v="$1" -v s="${SCALE:-1}" 'BEGIN { printf "%d", v * s }')
  y=$(awk -v v="$2" -v s="${SCALE:-1}" 'BEGIN { printf "%d", v * s }')
  xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
  sleep "${PAUSE:-0.2}"
}
type_text() {
  xdotool type --delay "${TYPE_DELAY:-60}" "$1"
  sleep "${PAUSE:-0.2}"
}
press() {
  xdotool key --delay "${KEY_DELAY:-40}" "$@"
  sleep "${PAUSE:-0.2}"
}

enter_worked_partition() {
  click "${TEXT1[@]}"; type_text 5
  click "${TEXT2[@]}"; type_text 2.5

  # The chooser shows the first material; the arrow keys step through the catalogue.
  click "${COMBO1[@]}"; press --repeat 17 Down  # Азбестов картон
  click "${TEXT3[@]}"; type_text 25
  click "${COMMAND4[@]}"

  click "${COMBO1[@]}"; press --repeat 5 Down  # Вата
  click "${TEXT3[@]}"; type_text 10
  click "${COMMAND4[@]}"

  click "${COMMAND1[@]}"
  click "${COMMAND2[@]}"
}

# One partition of one layer, 12.5 cm thick, of each of the 22 materials in the catalogue's order,
# on the sizes and temperatures already entered.
enter_each_material() {
  local material
  for ((material = 0; material < 22; material++)); do
    click "${COMBO1[@]}"
    ((material == 0)) || press --repeat "$material" Down
    click "${TEXT3[@]}"; type_text 12.5
    click "${COMMAND4[@]}"
    click "${COMMAND1[@]}"
  done
}

# Prints every line of the results list, as Ctrl+C puts it on the clipboard: a click on the top
# line gives the list the focus and a Ctrl+click takes the selection away again, so that all is
# copied. Line ends as on Linux.
copy_results() {
  click "${LIST2_TOP_LINE[@]}"
  # Past the double-click time (500 ms on Windows), and two pixels lower on the same line: a move
  # to where the pointer is would wait for motion that never comes.
  sleep 0.6
  xdotool keydown ctrl
  click "${LIST2_TOP_LINE[0]}" $((LIST2_TOP_LINE[1] + 2))
  xdotool keyup ctrl
  press ctrl+c
  local attempt text
  for attempt in 1 2 3 4 5; do
    if text=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null); then
      printf '%s\n' "${text//$'\r'/}"
      return
    fi
    sleep "$attempt"
  done
  echo "Nothing came from the clipboard" >&2
  return 1
}
