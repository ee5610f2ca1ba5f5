#!/usr/bin/env bash
# Checks that a Windows program imports only DLLs that come with Windows itself, so that it runs
# without anything else installed: no Qt, C++ runtime or thread library DLL beside it.
#   scripts/windows/check-imports.sh PROGRAM.exe
set -euo pipefail
program=$1

system_dlls='^(kernel32|user32|gdi32|gdiplus|advapi32|shell32|shlwapi|ole32|oleaut32|comdlg32|comctl32|imm32|winmm|winspool\.drv|version|dwmapi|uxtheme|shcore|userenv|netapi32|wtsapi32|setupapi|mpr|authz|rpcrt4|crypt32|bcrypt|ws2_32|d2d1|d3d9|d3d11|d3d12|dxgi|dwrite|dcomp|msvcrt|ucrtbase|ntdll|api-ms-win-[a-z0-9-]+)\.dll$|^winspool\.drv$'

imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)
others=$(grep -Ev "$system_dlls" <<<"$imports" || true)
if [[ -n $others ]]; then
  echo "$program imports DLLs that do not come with Windows:" "${others//$'\n'/ }" >&2
  exit 1
fi
echo "$program imports only Windows system DLLs:" "${imports//$'\n'/ }"
