#!/usr/bin/env bash
# Packs the Windows program for users, twice: a zip and an installer (NSIS, makensis), each with
# brevando.exe, the licences it owes (LICENSE.txt: the GPL of Brevando; LGPL-3.0.txt: Qt's;
# THIRD-PARTY-NOTICES.txt: everything else linked into it) and a README in Bulgarian and English
# that says where the sources of the program and of its Qt are. The texts get Windows line ends
# and the .txt names that Windows opens with a double click. Prints the zip's path, then the
# installer's.
#   scripts/windows/pack.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
packaging=$build/packaging/windows
commit=$(git rev-parse --short=12 HEAD 2>/dev/null || echo unknown)
git diff --quiet HEAD 2>/dev/null || commit+=" with local changes"
qt_package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

staging=$build/zip
rm -rf "$staging"
mkdir -p "$staging"
cp "$build/brevando.exe" "$staging/brevando.exe"
# With a byte order mark, so that every Notepad reads the Cyrillic and other letters as UTF-8.
windows_text() {
  printf '\xEF\xBB\xBF'
  sed -e "s/%COMMIT%/$commit/g" -e "s/%QT_PACKAGE_VERSION%/$qt_package_version/g" -e 's/$/\r/' "$1"
}
windows_text LICENSE >"$staging/LICENSE.txt"
windows_text "$packaging/LGPL-3.0.txt" >"$staging/LGPL-3.0.txt"
windows_text "$packaging/THIRD-PARTY-NOTICES.txt" >"$staging/THIRD-PARTY-NOTICES.txt"
windows_text "$packaging/README.txt" >"$staging/README.txt"
files=(brevando.exe README.txt LICENSE.txt LGPL-3.0.txt THIRD-PARTY-NOTICES.txt)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$PWD/$build/brevando-$version-windows-x86_64.zip
rm -f "$zip"
(cd "$staging" && zip -q -X "$zip" "${files[@]}")
echo "$zip"

setup=$PWD/$build/brevando-$version-setup-x86_64.exe
makensis -V2 -NOCD -DSTAGING="$PWD/$staging" -DOUTFILE="$setup" "$packaging/installer.nsi" >&2
echo "$setup"
