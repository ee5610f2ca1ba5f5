#!/usr/bin/env bash
# Tries the Windows installer as Windows would see it, silently, in a fresh wine prefix on a
# virtual X screen: installs it (/S) for the user alone and then for every user (/AllUsers); checks
# the installed files against the zip's, the Start menu link, the uninstall entry and the .brevando
# association in the registry (wine reg query); for every user opens a saved building through the
# association (wine start), reads the results list back and saves the window as
# $WINEPREFIX/opened.png; then uninstalls (/S) and checks that the files, the link and the keys
# are gone, and that a file the user saved in the program's folder stays.
#   WINEPREFIX=DIR scripts/windows/installer-test.sh SETUP_EXE STAGING_DIR VERSION
set -euo pipefail
cd "$(dirname "$0")/../.."

if [[ "${4:-}" != "--on-screen" ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$1" "$2" "$3" --on-screen
fi

setup=$1 staging=$2 version=$3
building=tests/data/worked.brevando
wine=/usr/lib/wine/wine64
export LC_ALL=C.UTF-8 # wine reads the command line's Cyrillic as UTF-8
rm -rf "$WINEPREFIX"
scripts/windows/wine-prefix.sh
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# shellcheck source=scripts/worked_partition.sh
source scripts/worked_partition.sh
PAUSE=0.3 TYPE_DELAY=80 KEY_DELAY=60

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

run() { "$wine" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# The data of a registry value, or of the key's default value with no name.
value() { # value KEY [NAME]
  if (($# == 2)); then
    run reg query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
  else
    run reg query "$1" /ve | sed -n 's/^ *([^)]*) *REG_[A-Z_]* *//p'
  fi
}
has_key() { "$wine" reg query "$1" </dev/null >/dev/null 2>&1; }
expect_value() { # expect_value EXPECTED KEY [NAME]
  local got
  got=$(value "${@:2}")
  [[ $got == "$1" ]] || fail "${*:2}: '$got' instead of '$1'"
}
folder() { run cmd /c echo "%$1%"; }
unix_path() { run winepath -u "$1"; }

files=(brevando.exe README.txt LICENSE.txt LGPL-3.0.txt THIRD-PARTY-NOTICES.txt)
keys=('Software\Classes\.brevando' 'Software\Classes\Brevando.Building'
  'Software\Classes\Applications\brevando.exe'
  'Software\Microsoft\Windows\CurrentVersion\Uninstall\Brevando')

# Opens the saved building through the association, as a double click in Explorer does, and
# compares what the results list shows with the worked partition's block.
open_building() {
  local saved
  saved="$(folder USERPROFILE)\\Сгради\\Сграда 1.brevando" # Documents is a link to $HOME
  mkdir -p "$(dirname "$(unix_path "$saved")")"
  cp "$building" "$(unix_path "$saved")"
  # As Explorer does on a double click: ShellExecute on the document. On a failure wine's start
  # shows a message box, which the time limit ends.
  timeout 30 "$wine" start /unix "$(unix_path "$saved")" </dev/null >/dev/null 2>&1 ||
    fail "wine start could not open \"$saved\""
  # The window's title names the file.
  find_window 60 "$saved" " Brevando — Сграда 1.brevando"
  import -window "$window" "$WINEPREFIX/opened.png"
  copy_results >"$WINEPREFIX/opened.txt"
  if ! diff -u tests/data/worked-results.txt "$WINEPREFIX/opened.txt" >&2; then
    fail "the building opened through the association shows other results"
  else
    echo "Opened \"$saved\" through the association: its results list shows the worked partition"
  fi
  xdotool mousemove --sync $((X + 300)) $((Y + 100))
  press alt+F4
  for _ in $(seq 40); do
    xdotool search --onlyvisible --name '^ Brevando' >/dev/null || return 0
    sleep 0.5
  done
  fail "the window did not close"
}

try_mode() { # try_mode /CurrentUser|/AllUsers ROOT PROGRAMS_FOLDER START_MENU
  local mode=$1 root=$2 programs=$3 start_menu=$4 location dir uninstall
  uninstall="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brevando"
  "$wine" "$setup" /S "$mode" </dev/null >/dev/null 2>&1 || fail "$mode: the installer failed"

  location=$(value "$uninstall" InstallLocation)
  [[ $location == "$programs\\Brevando" ]] || fail "$mode: installed into '$location'"
  dir=$(unix_path "$location")
  for file in "${files[@]}"; do
    cmp -s "$staging/$file" "$dir/$file" || fail "$mode: $file is not installed as packed"
  done
  [[ -f $dir/uninstall.exe ]] || fail "$mode: no uninstall.exe"
  [[ -f $(unix_path "$start_menu\\Brevando.lnk") ]] || fail "$mode: no Start menu link"

  expect_value Brevando "$uninstall" DisplayName
  expect_value "$version" "$uninstall" DisplayVersion
  expect_value "The Brevando developers" "$uninstall" Publisher
  expect_value "$location\\brevando.exe,0" "$uninstall" DisplayIcon
  expect_value "\"$location\\uninstall.exe\"" "$uninstall" UninstallString
  size=$(value "$uninstall" EstimatedSize)
  ((size > 5000)) || fail "$mode: EstimatedSize is '$size' KB"

  local classes="$root\\Software\\Classes"
  expect_value Brevando.Building "$classes\\.brevando"
  expect_value application/x-brevando "$classes\\.brevando" "Content Type"
  expect_value "$location\\brevando.exe,0" "$classes\\Brevando.Building\\DefaultIcon"
  expect_value "\"$location\\brevando.exe\" \"%1\"" "$classes\\Brevando.Building\\shell\\open\\command"
  ((failures == 0)) && echo "$mode: installed into $location, with its link, uninstall entry and association"

  if [[ $mode == /CurrentUser ]]; then
    echo "saved by the user" >"$dir/Моята сграда.brevando"
  elif [[ -f $building ]]; then
    # Only for every user: wine's HKEY_CLASSES_ROOT shows the computer's classes but not the
    # user's, which Windows merges in.
    open_building
  else
    echo "Not yet tried: opening a building through the association ($building is missing)"
  fi

  "$wine" "$dir/uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "$mode: the uninstaller failed"
  # The uninstaller goes on from a copy of itself in the temporary folder.
  for _ in $(seq 60); do
    [[ -e $dir/uninstall.exe ]] || break
    sleep 0.5
  done
  sleep 1
  for file in "${files[@]}" uninstall.exe; do
    [[ ! -e $dir/$file ]] || fail "$mode: $file is left after uninstalling"
  done
  if [[ $mode == /CurrentUser ]]; then
    [[ -f "$dir/Моята сграда.brevando" ]] || fail "$mode: the uninstaller removed the user's file"
  else
    [[ ! -e $dir ]] || fail "$mode: the folder $location is left after uninstalling"
  fi
  [[ ! -e $(unix_path "$start_menu\\Brevando.lnk") ]] || fail "$mode: the Start menu link is left"
  for key in "${keys[@]}"; do
    ! has_key "$root\\$key" || fail "$mode: $root\\$key is left after uninstalling"
  done
  ((failures == 0)) && echo "$mode: uninstalled; nothing left but what the user saved"
  return 0
}

try_mode /CurrentUser HKCU "$(folder LOCALAPPDATA)\\Programs" \
  "$(folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
try_mode /AllUsers HKLM "$(folder ProgramFiles)" \
  "$(folder ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
[[ ! -e $(unix_path "$(folder USERPROFILE)\\Desktop\\Brevando.lnk") ]] ||
  fail "a desktop link, which is not chosen by default"
exit $((failures > 0))
