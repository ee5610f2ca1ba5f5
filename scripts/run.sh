#!/usr/bin/env bash
# Sets the machine up, builds the program alone (scripts/test.sh builds the rest) and opens its
# window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target brevando
exec build/default/app/brevando "$@"
