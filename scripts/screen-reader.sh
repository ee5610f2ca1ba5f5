#!/usr/bin/env bash
# Runs Orca, with no speech server, beside the AT-SPI test of tests/accessibility/ on a session bus
# and an X display of their own, and prints what Orca spoke from the moment the program's frame
# came up, as its debug log records it ("SPEECH OUTPUT").
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != "--in-session" ]]; then
  scripts/setup.sh
  cmake --preset default >/dev/null
  cmake --build --preset default --target brevando
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" --in-session
fi

scratch=$(mktemp -d)
trap 'kill "$orca" 2>/dev/null || true; rm -rf "$scratch"' EXIT
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null
HOME=$scratch orca --debug-file="$scratch/orca.log" >/dev/null 2>&1 &
orca=$!
# Orca writes its log as it leaves; it listens within a few seconds.
sleep 8
BREVANDO_LINGER=5 /usr/bin/python3 tests/accessibility/results_spoken_test.py \
  build/default/app/brevando
# Orca writes out its log as it shuts down, which may take a while; past 30 s it is stopped hard.
kill "$orca"
for _ in $(seq 150); do
  kill -0 "$orca" 2>/dev/null || break
  sleep 0.2
done
{ kill -9 "$orca" && wait "$orca"; } 2>/dev/null || true
grep -a "SPEECH OUTPUT" "$scratch/orca.log" | sed -n "/Brevando frame/,\$p" |
  sed "s/^.*SPEECH OUTPUT: //; s/{'established'.*$//"
