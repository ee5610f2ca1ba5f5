#!/usr/bin/env bash
# Builds Brevando for 64-bit Windows on Debian 12 and packs it for users, as
# build/windows/brevando-VERSION-windows-x86_64.zip and brevando-VERSION-setup-x86_64.exe (NSIS):
# brevando.exe, the licences it owes and a README.
# As root it first installs the mingw-w64 cross compilers, wine and NSIS, and builds once a static
# Qt and a static libxlsxwriter from Debian's own sources into a cache folder outside the clone
# (BREVANDO_CACHE_DIR, by default /var/cache/brevando), which later runs reuse. Then it runs the model and window tests
# under wine, checks the program file's imports and resources, starts the packed program under wine
# on a virtual X screen and checks what its results list shows against the Linux program
# (scripts/windows/smoke-test.sh), and installs, uses and uninstalls the installer silently in a
# fresh wine prefix (scripts/windows/installer-test.sh).
#   scripts/build-windows.sh [--no-tests] [--screenshot]
# --no-tests builds and packs only; --screenshot saves the window, as the smoke test leaves it
# after the worked partition, as docs/screenshot-windows.png. CMake's CMAKE_BUILD_PARALLEL_LEVEL
# limits the jobs, as in every script.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=1 failed='' screenshot=build/windows/screenshot-windows.png
for arg; do
  case $arg in
    --no-tests) tests=0 ;;
    --screenshot) screenshot=docs/screenshot-windows.png ;;
    *) echo "usage: $0 [--no-tests] [--screenshot]" >&2 && exit 2 ;;
  esac
done

start=$SECONDS
scripts/setup.sh gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix wine64 dpkg-dev xz-utils \
  zip unzip xdotool imagemagick xclip nsis icoutils python3 libz-mingw-w64-dev openbox

cache=${BREVANDO_CACHE_DIR:-/var/cache/brevando}
qt_prefix=$(scripts/windows/static-qt.sh "$cache" | tail -n 1)
xlsxwriter_prefix=$(scripts/windows/static-xlsxwriter.sh "$cache" | tail -n 1)

build=build/windows
exe=$build/brevando.exe
# The libraries named by their prefixes, so that a build folder made before follows a new one.
cmake --preset windows -DCMAKE_PREFIX_PATH="$qt_prefix;$xlsxwriter_prefix" -DQt6_DIR="$qt_prefix/lib/cmake/Qt6" \
  -DXLSXWRITER_LIBRARY="$xlsxwriter_prefix/lib/libxlsxwriter.a" \
  -DXLSXWRITER_INCLUDE_DIR="$xlsxwriter_prefix/include" >/dev/null

if ((tests)); then
  # The test programs run under wine from the build on (the model tests list their cases then),
  # without an X display: the window tests on Qt's offscreen platform, with the fonts of one flat
  # folder, as Qt reads them there on Windows.
  export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all
  unset DISPLAY
  mkdir -p "$build/fonts"
  ln -sf /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation2/*.ttf "$build/fonts/"
  trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
  scripts/windows/wine-prefix.sh QT_QPA_PLATFORM=offscreen "QT_QPA_FONTDIR=Z:$PWD/$build/fonts" \
    QT_FORCE_STDERR_LOGGING=1
  cmake --build --preset windows
  # A test is tried once more when it fails: on a loaded machine wine's loader can crash at a
  # program's exit after all of its tests passed ("Inconsistency detected by ld.so: dl-fini.c").
  ctest --preset windows -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --repeat until-pass:2 ||
    failed="the tests under wine"
  /usr/lib/wine/wineserver -k
else
  cmake --build --preset windows --target brevando brevando_notices
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
scripts/windows/check-imports.sh "$exe"
packed=$(scripts/windows/pack.sh "$build") # the zip's path, then the installer's
zip=${packed%%$'\n'*} setup=${packed#*$'\n'}
scripts/windows/check-resources.sh "$exe" "$version" "$setup"

if ((tests)); then
  # The Linux program, which the smoke test drives with the same keys for its expected lines.
  cmake --preset default >/dev/null
  cmake --build --preset default --target brevando control_centres
  # The program as shipped: out of the zip.
  rm -rf "$build/shipped"
  unzip -q "$zip" -d "$build/shipped"
  WINEPREFIX=$PWD/$build/wine-desktop WINEDEBUG=-all \
    scripts/windows/smoke-test.sh "$build/shipped/brevando.exe" "$screenshot" \
    build/default/app/brevando || failed+="${failed:+, }the smoke test"
  WINEPREFIX=$PWD/$build/wine-install WINEDEBUG=-all \
    scripts/windows/installer-test.sh "$setup" "$build/zip" "$version" ||
    failed+="${failed:+, }the installer test"
fi
echo "Windows build done in $((SECONDS - start)) s: $zip, $setup" \
  "($(stat -c %s "$exe") bytes of brevando.exe, $(stat -c %s "$setup") of the installer)"
if [[ -n $failed ]]; then
  echo "Failed: $failed" >&2
  exit 1
fi
