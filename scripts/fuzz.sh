#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UBSan) and runs each one for a fixed
# time, all at once, from its committed seeds into a scratch corpus under build/fuzz/ that later
# runs start from. Fails on any finding: a crash, a sanitizer report, a broken check, a leak, a hang
# or running out of memory; the input that caused it is kept in build/fuzz/findings/.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]    default: 30 seconds, every target
#
# A finding is replayed with: build/fuzz/fuzz/TARGET build/fuzz/findings/TARGET-crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(parse_number number_text layer_line key_rules partition_commands building_file)

scripts/setup.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/findings" "$out/logs"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

declare -A pids
for target in "${targets[@]}"; do
  mkdir -p "$out/corpus/$target"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192
    -print_final_stats=1 -artifact_prefix="$out/findings/$target-")
  [[ -f fuzz/$target.dict ]] && options+=(-dict="fuzz/$target.dict")
  "$out/fuzz/${target}_fuzz" "${options[@]}" "$out/corpus/$target" "fuzz/corpus/$target" \
    >"$out/logs/$target.log" 2>&1 &
  pids[$target]=$!
done

figure() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
failed=()
printf '%-20s %12s %8s %10s %8s  %s\n' target executions seconds exec/s corpus result
for target in "${targets[@]}"; do
  result=clean
  if ! wait "${pids[$target]}"; then
    result=FINDING
    failed+=("$target")
  fi
  log="$out/logs/$target.log"
  printf '%-20s %12s %8s %10s %8s  %s\n' "$target" "$(figure number_of_executed_units)" \
    "$seconds" "$(figure average_exec_per_sec)" "$(ls "$out/corpus/$target" | wc -l)" "$result"
done

for target in "${failed[@]}"; do
  echo "== $target: see $out/logs/$target.log" >&2
  grep -E -A12 'Finding:|ERROR:|runtime error' "$out/logs/$target.log" | head -n 40 >&2
done
((${#failed[@]} == 0))
