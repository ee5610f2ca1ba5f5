#!/usr/bin/env bash
# Packs the Windows program for users: a zip with brevando.exe, the licence and a README in
# Bulgarian and English that says where the sources of the program and of its Qt are. The texts get
# Windows line ends and the .txt names that Windows opens with a double click. Prints the zip's path.
#   scripts/windows/pack.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
commit=$(git rev-parse --short=12 HEAD 2>/dev/null || echo unknown)
git diff --quiet HEAD 2>/dev/null || commit+=" with local changes"
qt_package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

staging=$build/zip
rm -rf "$staging"
mkdir -p "$staging"
cp "$build/brevando.exe" "$staging/brevando.exe"
sed 's/$/\r/' LICENSE >"$staging/LICENSE.txt"
# With a byte order mark, so that every Notepad reads the Cyrillic as UTF-8.
readme() {
  printf '\xEF\xBB\xBF'
  sed -e "s/%COMMIT%/$commit/g" -e "s/%QT_PACKAGE_VERSION%/$qt_package_version/g" -e 's/$/\r/' \
    "$build/packaging/windows/README.txt"
}
readme >"$staging/README.txt"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$PWD/$build/brevando-$version-windows-x86_64.zip
rm -f "$zip"
(cd "$staging" && zip -q -X "$zip" brevando.exe README.txt LICENSE.txt)
echo "$zip"
