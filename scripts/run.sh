#!/usr/bin/env bash
# Sets the machine up, builds Brevando and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/app/brevando "$@"
