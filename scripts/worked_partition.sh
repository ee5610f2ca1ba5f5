# shellcheck shell=bash
# Sourced by the scripts that drive a real window with xdotool: enters the worked partition as a
# user would (5 by 2.5 m, 25 cm "Азбестов картон" and 10 cm "Вата"), calculates it and sums the
# losses. Needs X and Y, the client area's corner on screen; SCALE (the scale factor), PAUSE (after
# each action, seconds), TYPE_DELAY and KEY_DELAY (between keys, ms) may be set.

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
  # Centres of the controls, from the layout.
  local text1=(92 217) text2=(300 217) text3=(92 297)
  local combo1=(150 268) command4=(344 332) command1=(344 524) command2=(484 476)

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
}
