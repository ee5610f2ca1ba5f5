#!/usr/bin/env bash
# Builds the benchmarks of bench/ in Release (preset bench) and runs them all. Each prints a table of
# its figures, each beside its floor measured in the same process on the same inputs, with their
# ratio and the goal; the start-up probe starts Brevando and a floor by turns, under Xvfb and
# offscreen. The lines of every single benchmark go to build/bench/figures.log.
#   BREVANDO_BENCH_CORES=10-13 scripts/bench.sh   pins every run to these cores (taskset)
#   BREVANDO_START_UP_RUNS=41                      runs of each program for the start-up figures
#   BREVANDO_BENCH_ONLY=start-up                   only the start-up figures
# Arguments go to every Google Benchmark program (--benchmark_filter=ParseNumber, for instance).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

pin=()
[[ -n "${BREVANDO_BENCH_CORES:-}" ]] && pin=(taskset -c "$BREVANDO_BENCH_CORES")
runs=${BREVANDO_START_UP_RUNS:-31}
built=build/bench
log=$built/figures.log
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
: >"$log"

echo "Brevando figures, $(nproc) cores, pinned to ${BREVANDO_BENCH_CORES:-no cores}, $(date -u '+%F %H:%M UTC')"
if [[ "${BREVANDO_BENCH_ONLY:-}" != start-up ]]; then
  for program in number_text_bench partition_bench window_bench building_file_bench details_bench \
    workbook_bench; do
    "${pin[@]}" "$built/bench/$program" "$@" 2>>"$log"
  done
  echo
fi
# Brevando against the minimal window (the goal), against the same controls as stock widgets (what
# the program adds), and those stock controls against the minimal window (what the toolkit costs).
start_up() {
  local what=$1 goal=$2 mapped=$3 painted=$4 floor=$5
  "${pin[@]}" xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$built/bench/start_up_probe" mapped "$runs" "$mapped" "$floor" "$what" "$goal" 2>>"$log"
  "${pin[@]}" "$built/bench/start_up_probe" painted "$runs" "$painted" "$floor" "$what" "$goal" \
    2>>"$log"
}
stock=$built/bench/stock_controls_window
start_up "Brevando / minimal window" 1.2 "$built/app/brevando" "$built/bench/form1_window" \
  "$built/bench/minimal_window"
start_up "Brevando / stock controls" 1.2 "$built/app/brevando" "$built/bench/form1_window" "$stock"
start_up "stock controls / minimal window" - "$stock" "$stock" "$built/bench/minimal_window"
