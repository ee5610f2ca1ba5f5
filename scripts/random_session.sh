#!/usr/bin/env bash
# Builds Brevando and runs the random session on the real window (offscreen) for as many actions
# as asked, with the given seed, printing its figures: what it did, how often, and how fast.
#
#   scripts/random_session.sh [ACTIONS] [SEED]    default: 1000000 actions, the test's own seed
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target form1_random_session_test
export BREVANDO_SESSION_ACTIONS=${1:-1000000}
[[ -n "${2:-}" ]] && export BREVANDO_SESSION_SEED=$2
QT_QPA_PLATFORM=offscreen build/default/tests/window/form1_random_session_test \
  | sed -n 's/^QINFO  : [^ ]* //p; /^FAIL/,$p'
