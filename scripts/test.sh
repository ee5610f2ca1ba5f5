#!/usr/bin/env bash
# Sets the machine up, builds Brevando and runs the whole test suite. The window tests run on Qt's
# offscreen platform; the one that needs the X selection starts its own Xvfb.
# With --sanitize the same suite is built and run under AddressSanitizer and UBSan as well.
set -euo pipefail
cd "$(dirname "$0")/.."

presets=(default)
[[ "${1:-}" == "--sanitize" ]] && presets+=(sanitize)

scripts/setup.sh
for preset in "${presets[@]}"; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
