#!/usr/bin/env bash
# Tries the Windows installer as Windows users would meet it, in a fresh wine prefix on a virtual X
# screen with a window manager (openbox):
# - silently (/S) for the user alone and then for every user (/AllUsers): the installed files
#   against the zip's, the Start menu link, the uninstall entry and the .brevando association
#   (wine reg export); for every user a saved building opened through the association (wine start),
#   its results list read back and the window saved as $WINEPREFIX/opened.png; then uninstalled
#   (/S): the files, the link and the keys gone, a file the user saved in the folder kept;
# - one copy: every user then a plain /S updates the every-user copy, /CurrentUser then moves it;
#   a first install into a folder of the user's (/D=), run again silently and through its pages
#   with the keys a person presses, Brevando open meanwhile, at 96 and 144 DPI, updates that folder,
#   with one uninstall key and one link; the pages are saved as $WINEPREFIX/pages-*/*.png;
# - the uninstaller of a stray copy of that folder leaves the copy in use its link, association
#   and uninstall key; a silent install while Brevando runs waits for it to close, then succeeds;
# - the setup and the installed uninstaller run as the user who starts them (asInvoker).
#   WINEPREFIX=DIR scripts/windows/installer-test.sh SETUP_EXE STAGING_DIR VERSION
set -euo pipefail
cd "$(dirname "$0")/../.."

if [[ "${4:-}" != "--on-screen" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$1" "$2" "$3" --on-screen
fi

setup=$1 staging=$2 version=$3
building=tests/data/worked.brevando
wine=/usr/lib/wine/wine64
export LC_ALL=C.UTF-8 # wine reads the command line's Cyrillic as UTF-8
rm -rf "$WINEPREFIX"
scripts/windows/wine-prefix.sh
openbox >/dev/null 2>&1 &
wm=$!
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; kill $wm 2>/dev/null || true' EXIT
# shellcheck source=scripts/worked_partition.sh
source scripts/worked_partition.sh
PAUSE=0.3 TYPE_DELAY=80 KEY_DELAY=60

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

run() { "$wine" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# The data of a registry value, or of the key's default value with no name; a DWORD as 0x...
# Through reg export, which keeps the Cyrillic that reg query's output loses. On a loaded machine
# an export of a key that is there can fail once, so a failed export is tried twice more.
value() { # value KEY [NAME]
  local file=$WINEPREFIX/value.reg try
  for try in 1 2 3; do
    rm -f "$file"
    "$wine" reg export "$1" "$(run winepath -w "$file")" /y </dev/null >/dev/null 2>&1 && [[ -s $file ]] && break
    ((try < 3)) || return 0
    has_key "$1" || return 0
    echo "wine reg export $1 failed (try $try); trying again" >&2
    sleep 1
  done
  python3 - "$file" "${2-}" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-16").read()
section = text.split("\n[", 2)[1]  # the key's own values, before its first subkey
name = '@' if sys.argv[2] == "" else '"' + sys.argv[2].replace("\\", "\\\\").replace('"', '\\"') + '"'
for line in section.splitlines():
    if line.startswith(name + "="):
        data = line[len(name) + 1:]
        if data.startswith("dword:"):
            print("0x" + data[6:])
        else:
            print(re.sub(r'\\(.)', r'\1', data[1:-1]))
EOF
}
has_key() { "$wine" reg query "$1" </dev/null >/dev/null 2>&1; }
expect_value() { # expect_value EXPECTED KEY [NAME]
  local got
  got=$(value "${@:2}")
  [[ $got == "$1" ]] || fail "${*:2}: '$got' instead of '$1'"
}
folder() { run cmd /c echo "%$1%"; }
unix_path() { run winepath -u "$1"; }
# Whether a link starts the given program: the link keeps its path in UTF-16.
link_starts() { # link_starts LINK PROGRAM
  [[ -f $(unix_path "$1") ]] && python3 -c 'import sys
sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
    "$(unix_path "$1")" "$2"
}

files=(brevando.exe README.txt LICENSE.txt LGPL-3.0.txt THIRD-PARTY-NOTICES.txt)
keys=('Software\Classes\.brevando' 'Software\Classes\Brevando.Building'
  'Software\Classes\Applications\brevando.exe'
  'Software\Microsoft\Windows\CurrentVersion\Uninstall\Brevando')
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Brevando'
user_programs="$(folder LOCALAPPDATA)\\Programs"
user_menu="$(folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
common_menu="$(folder ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
program_files=$(folder ProgramFiles)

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
  close_program
}

# Closes the program's window, as the title bar's cross does, and waits until it is gone.
close_program() {
  local id
  for id in $(xdotool search --onlyvisible --name '^ Brevando' 2>/dev/null); do
    xdotool windowactivate --sync "$id" key alt+F4 2>/dev/null || true
  done
  for _ in $(seq 40); do
    no_window '^ Brevando' && return 0
    sleep 0.5
  done
  fail "the window did not close"
}

# Waits for an uninstaller that goes on from a copy of itself in the temporary folder.
wait_uninstalled() { # wait_uninstalled DIR
  for _ in $(seq 60); do
    [[ -e $1/uninstall.exe ]] || break
    sleep 0.5
  done
  sleep 1
}

# The copy in LOCATION, installed in the mode of ROOT (HKCU or HKLM), complete: the files as
# packed, its uninstall entry, its association and its Start menu link; and nothing of a second
# copy: no uninstall key in the other root, no link in the other Start menu.
expect_one_copy() { # expect_one_copy WHAT ROOT LOCATION
  local what=$1 root=$2 location=$3 dir other menu other_menu classes="$2\\Software\\Classes"
  if [[ $root == HKCU ]]; then
    other=HKLM menu=$user_menu other_menu=$common_menu
  else
    other=HKCU menu=$common_menu other_menu=$user_menu
  fi
  dir=$(unix_path "$location")
  for file in "${files[@]}"; do
    cmp -s "$staging/$file" "$dir/$file" || fail "$what: $file is not installed as packed"
  done
  [[ -f $dir/uninstall.exe ]] || fail "$what: no uninstall.exe"
  expect_value "$location" "$root\\$uninstall_key" InstallLocation
  expect_value Brevando "$root\\$uninstall_key" DisplayName
  expect_value "$version" "$root\\$uninstall_key" DisplayVersion
  expect_value "The Brevando developers" "$root\\$uninstall_key" Publisher
  expect_value "$location\\brevando.exe,0" "$root\\$uninstall_key" DisplayIcon
  expect_value "\"$location\\uninstall.exe\"" "$root\\$uninstall_key" UninstallString
  local size
  size=$(value "$root\\$uninstall_key" EstimatedSize)
  ((${size:-0} > 5000)) || fail "$what: EstimatedSize is '$size' KB"
  expect_value Brevando.Building "$classes\\.brevando"
  expect_value application/x-brevando "$classes\\.brevando" "Content Type"
  expect_value "$location\\brevando.exe,0" "$classes\\Brevando.Building\\DefaultIcon"
  expect_value "\"$location\\brevando.exe\" \"%1\"" "$classes\\Brevando.Building\\shell\\open\\command"
  link_starts "$menu\\Brevando.lnk" "$location\\brevando.exe" ||
    fail "$what: no Start menu link to $location\\brevando.exe"
  ! has_key "$other\\$uninstall_key" || fail "$what: a second uninstall key, in $other"
  [[ ! -e $(unix_path "$other_menu\\Brevando.lnk") ]] || fail "$what: a second Start menu link"
}

# Nothing of any copy left: files, links, keys.
expect_none() { # expect_none WHAT DIR...
  local what=$1 dir root key
  for dir in "${@:2}"; do
    for file in "${files[@]}" uninstall.exe; do
      [[ ! -e $dir/$file ]] || fail "$what: $dir/$file is left"
    done
  done
  for root in HKCU HKLM; do
    for key in "${keys[@]}"; do
      ! has_key "$root\\$key" || fail "$what: $root\\$key is left"
    done
  done
  [[ ! -e $(unix_path "$user_menu\\Brevando.lnk") && ! -e $(unix_path "$common_menu\\Brevando.lnk") ]] ||
    fail "$what: a Start menu link is left"
}

# Marks an installed file as an older copy's, for the next install to replace.
age() { printf "an older copy\r\n" >"$(unix_path "$1")/README.txt"; }
aged() { ! cmp -s "$staging/README.txt" "$(unix_path "$1")/README.txt"; }

try_mode() { # try_mode /CurrentUser|/AllUsers ROOT PROGRAMS_FOLDER
  local mode=$1 root=$2 location="$3\\Brevando" dir
  dir=$(unix_path "$location")
  "$wine" "$setup" /S "$mode" </dev/null >/dev/null 2>&1 || fail "$mode: the installer failed"
  local before=$failures
  expect_one_copy "$mode" "$root" "$location"
  ((failures == before)) && echo "$mode: installed into $location, with its link, uninstall entry and association"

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
  wait_uninstalled "$dir"
  before=$failures
  expect_none "$mode: uninstalled" "$dir"
  if [[ $mode == /CurrentUser ]]; then
    [[ -f "$dir/Моята сграда.brevando" ]] || fail "$mode: the uninstaller removed the user's file"
    rm -rf "$dir"
  else
    [[ ! -e $dir ]] || fail "$mode: the folder $location is left after uninstalling"
  fi
  ((failures == before)) && echo "$mode: uninstalled; nothing left but what the user saved"
  return 0
}

# Every user, then a plain /S and the setup through its pages: the every-user copy is updated, and
# no copy for the user made; then
# /CurrentUser: the copy moves to the user's programs folder, the every-user one removed.
one_copy_across_modes() {
  local before=$failures machine="$program_files\\Brevando" user="$user_programs\\Brevando"
  "$wine" "$setup" /S /AllUsers </dev/null >/dev/null 2>&1 || fail "/S /AllUsers failed"
  age "$machine"
  "$wine" "$setup" /S </dev/null >/dev/null 2>&1 || fail "/S after /AllUsers failed"
  ! aged "$machine" || fail "/S after /AllUsers did not update the every-user copy"
  [[ ! -e $(unix_path "$user") ]] || fail "/S after /AllUsers made a second copy, in $user"
  expect_one_copy "/S after /AllUsers" HKLM "$machine"
  ((failures == before)) && echo "/S after /S /AllUsers: the every-user copy updated in $machine, no second copy"
  setup_by_keys every-user 96 HKLM "$machine"

  before=$failures
  "$wine" "$setup" /S /CurrentUser </dev/null >/dev/null 2>&1 || fail "/S /CurrentUser failed"
  [[ ! -e $(unix_path "$machine") ]] || fail "/CurrentUser left the every-user copy in $machine"
  expect_one_copy "/S /CurrentUser after /AllUsers" HKCU "$user"
  ((failures == before)) && echo "/S /CurrentUser after /AllUsers: the copy moved to $user, the every-user one removed"
  "$wine" "$(unix_path "$user")/uninstall.exe" /S </dev/null >/dev/null 2>&1
  wait_uninstalled "$(unix_path "$user")"
  expect_none "the moved copy uninstalled" "$(unix_path "$user")"
  rm -rf "$(unix_path "$user")"
}

# Wine's system DPI for the programs started from now on.
set_dpi() {
  run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}

# Waits for a window whose title is TITLE (NSIS ends its captions with a space), gives it the keyboard and sets win.
setup_window() { # setup_window SECONDS TITLE
  win=$(wait_for_window "$1" "^$2 *\$") ||
    { fail "no window \"$2\" within $1 s" && return 1; }
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  sleep 1.5
}
# Ends a setup that did not show what was expected, and the program, for the next try.
give_up() { # give_up PID
  kill "$1" 2>/dev/null || true
  run taskkill /f /im "$(basename "$setup")" >/dev/null || true
  run taskkill /f /im brevando.exe >/dev/null || true
  sleep 2
}
# Saves the page the setup shows, then presses Enter on it.
page() { # page NAME [KEY]
  import -window "$win" "$pages/$1.png"
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool key "${2:-Return}"
  sleep 1.5
}

# The setup through its pages, Enter on each as a person accepting what it proposes, updating the
# copy in LOCATION, installed in the mode of ROOT; with OPEN, Brevando is open from that copy, and
# the page that asks to close it keeps the setup waiting until it is closed. Pages saved in
# $WINEPREFIX/pages-NAME/.
setup_by_keys() { # setup_by_keys NAME DPI ROOT LOCATION [OPEN]
  local name=$1 dpi=$2 root=$3 location=$4 open=${5:-} setup_pid
  pages=$WINEPREFIX/pages-$name
  mkdir -p "$pages"
  set_dpi "$dpi"
  if [[ -n $open ]]; then
    "$wine" "$location\\brevando.exe" </dev/null >/dev/null 2>&1 &
    find_window 60 "$location\\brevando.exe"
  fi
  age "$location"
  # The language asked first, as for a copy of an older setup, which did not keep it.
  run reg delete "$root\\$uninstall_key" /v Language /f >/dev/null
  "$wine" "$setup" </dev/null >/dev/null 2>&1 &
  setup_pid=$!
  setup_window 60 "Brevando: език / language" || { give_up "$setup_pid" && return 0; }
  page 0-language
  setup_window 30 "Инсталиране на Brevando" || { give_up "$setup_pid" && return 0; }
  page 1-welcome
  page 2-mode # the installed copy's mode chosen, and named
  page 3-components
  page 4-folder # the installed copy's folder proposed
  if [[ -n $open ]]; then
    page 5-brevando-open # "Повтори" while it is still open: the page stays
    import -window "$win" "$pages/6-brevando-still-open.png"
    aged "$location" || fail "$name: the setup replaced the files while Brevando was open"
    close_program
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    import -window "$win" "$pages/7-brevando-closed.png"
    xdotool key Return # "Повтори", now that it is closed: the setup goes on
  fi
  # The install takes less than a second: the finish page follows.
  for _ in $(seq 60); do
    aged "$location" || break
    sleep 0.5
  done
  sleep 3
  page 8-finish # Finish, with "Стартирай Brevando" ticked
  wait "$setup_pid" || fail "$name: the setup through its pages failed"
  find_window 30 "the finish page" && close_program
  ! aged "$location" || fail "$name: the setup through its pages did not update $location"
  expect_one_copy "$name: the setup through its pages" "$root" "$location"
  echo "$name: the setup through its pages (${dpi} DPI${open:+, Brevando open}) updated $location; pages in $pages"
}

# The uninstaller of the copy in DIR through its pages, Enter on each, with Brevando open from
# the copy in LOCATION until the page that asks to close it. Pages saved in $WINEPREFIX/pages-DPI/.
uninstall_by_keys() { # uninstall_by_keys DPI DIR LOCATION
  local dpi=$1 dir=$2 location=$3 pid
  pages=$WINEPREFIX/pages-$dpi
  mkdir -p "$pages"
  set_dpi "$dpi"
  "$wine" "$location\\brevando.exe" </dev/null >/dev/null 2>&1 &
  find_window 60 "$location\\brevando.exe"
  "$wine" "$dir/uninstall.exe" </dev/null >/dev/null 2>&1 &
  pid=$!
  setup_window 60 "Изтриване на Brevando" || { give_up "$pid" && return 0; }
  page u1-confirm
  page u2-brevando-open
  import -window "$win" "$pages/u3-brevando-still-open.png"
  [[ -e $dir/brevando.exe ]] || fail "$dpi DPI: the uninstaller removed brevando.exe while Brevando was open"
  close_program
  page u4-brevando-closed
  sleep 3
  page u5-done # Close
  wait "$pid" || true
  wait_uninstalled "$dir"
  echo "$dpi DPI: the uninstaller of $dir through its pages, with Brevando open; pages in $pages"
}

# A folder of the user's own, given with /D=, then the setup again, silently and through its pages.
custom_folder() {
  local location='C:\Моите програми\Brevando' before=$failures
  # /D= comes last and unquoted: wine joins the words with spaces.
  # shellcheck disable=SC2086
  "$wine" "$setup" /S /D=${location} </dev/null >/dev/null 2>&1 || fail "/D= failed"
  [[ ! -e $(unix_path "$user_programs\\Brevando") ]] || fail "/D= installed into the default folder too"
  expect_one_copy "/S /D=$location" HKCU "$location"
  ((failures == before)) && echo "/S /D=$location: installed there"

  before=$failures
  age "$location"
  "$wine" "$setup" /S </dev/null >/dev/null 2>&1 || fail "/S again failed"
  ! aged "$location" || fail "/S again did not update $location"
  [[ ! -e $(unix_path "$user_programs\\Brevando") ]] || fail "/S again installed into the default folder"
  expect_one_copy "/S again" HKCU "$location"
  ((failures == before)) && echo "/S again: $location updated, one uninstall key, one link"

  setup_by_keys 96 96 HKCU "$location" open
  setup_by_keys 144 144 HKCU "$location" open
  set_dpi 96

  # A stray copy of the folder, as an older setup could leave one behind: its uninstaller removes
  # its own files and nothing of the copy in use.
  before=$failures
  local stray='C:\Стара папка\Brevando'
  mkdir -p "$(unix_path 'C:\Стара папка')"
  cp -r "$(unix_path "$location")" "$(unix_path "$stray")"
  uninstall_by_keys 96 "$(unix_path "$stray")" "$location"
  [[ ! -e $(unix_path "$stray")/brevando.exe ]] || fail "the stray copy's uninstaller left its files"
  expect_one_copy "after the stray copy's uninstaller" HKCU "$location"
  ((failures == before)) && echo "The uninstaller of a stray copy left $location its link, association and key"

  # A silent install while Brevando runs: it waits, and replaces nothing until it is closed.
  before=$failures
  "$wine" "$location\\brevando.exe" </dev/null >/dev/null 2>&1 &
  find_window 60 "$location\\brevando.exe"
  age "$location"
  "$wine" "$setup" /S </dev/null >/dev/null 2>&1 &
  local setup_pid=$!
  sleep 8
  kill -0 "$setup_pid" 2>/dev/null || fail "the silent install did not wait for the open Brevando"
  aged "$location" || fail "the silent install replaced the files of the open Brevando"
  close_program
  local waited=$SECONDS
  wait "$setup_pid" || fail "the silent install over the open Brevando failed"
  ! aged "$location" || fail "the silent install over the open Brevando did not update it"
  expect_one_copy "the silent install over the open Brevando" HKCU "$location"
  ((failures == before)) &&
    echo "/S while Brevando was open: waited, and finished $((SECONDS - waited)) s after it closed"

  # The installed uninstaller, like the setup, runs as the user who starts it.
  local manifest
  for program in "$setup" "$(unix_path "$location")/uninstall.exe"; do
    manifest=$(wrestool -x --raw --type=24 "$program" | tr -s ' \n' ' ')
    grep -q '<requestedExecutionLevel level="asInvoker"' <<<"$manifest" ||
      fail "$(basename "$program") does not run as the user (asInvoker)"
  done

  uninstall_by_keys 144 "$(unix_path "$location")" "$location"
  set_dpi 96
  expect_none "the copy in $location uninstalled" "$(unix_path "$location")"
}

try_mode /CurrentUser HKCU "$user_programs"
try_mode /AllUsers HKLM "$program_files"
one_copy_across_modes
custom_folder
[[ ! -e $(unix_path "$(folder USERPROFILE)\\Desktop\\Brevando.lnk") ]] ||
  fail "a desktop link, which is not chosen by default"
exit $((failures > 0))
