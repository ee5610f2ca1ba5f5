#!/usr/bin/env bash
# Makes the wine prefix $WINEPREFIX ready to run Brevando's Windows programs: creates it, writes the
# given variables into its user environment (wine does not hand the QT_* variables of its caller on
# to a Windows program) and starts a persistent wineserver with wine's background services, their
# output to /dev/null, so that none of them holds a pipe of a later caller such as ctest.
#   WINEPREFIX=DIR scripts/windows/wine-prefix.sh [NAME=VALUE...]
# Ended by: WINEPREFIX=DIR /usr/lib/wine/wineserver -k
set -euo pipefail
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver

# The prefix is made, and its set-up finished, under a wineserver of its own: made under the
# persistent one, it ran two service managers, and the start of wine's RPC service then timed out
# after 10 s in every other program.
mkdir -p "$WINEPREFIX"
"$wineserver" -k 2>/dev/null || true
# No installer for wine's Mono or Gecko: the programs need neither, and there is no network.
WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot --init </dev/null >/dev/null 2>&1
"$wineserver" -w

"$wineserver" -p </dev/null >/dev/null 2>&1
# Qt's first use of COM would start the RPC service, which would keep the caller's output open.
"$wine" net start RpcSs </dev/null >/dev/null 2>&1 || true # or already running
for setting; do
  "$wine" reg add 'HKCU\Environment' /v "${setting%%=*}" /d "${setting#*=}" /f </dev/null >/dev/null 2>&1
done
