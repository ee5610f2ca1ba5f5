#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (mingw-w64) from the Debian source of exactly the installed
# qt6-base-dev, so that Debian's own moc, rcc and uic serve as its host tools. The installed prefix
# is kept under the cache folder, keyed by the Qt version, the configure options and what is kept
# beside Qt, and reused when present; the build tree is deleted, after the attributions of the
# third-party code that went into the libraries are kept in PREFIX/attributions
# (scripts/windows/qt_attributions.py). Prints the prefix on its last line.
#   scripts/windows/static-qt.sh CACHE_DIR
# CMAKE_BUILD_PARALLEL_LEVEL sets the number of compile jobs (default: all cores), as for every build.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
cache_dir=$1
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Only what Brevando uses: Core, Gui, Widgets, PrintSupport and Test; the windows and offscreen
# platforms; the bundled image, font and text libraries. Dynamic OpenGL would stay on with opengl
# alone off, and the windows platform would not compile; the DirectWrite font database is built
# under direct2d, so only its 1.1 part goes; no wintab.h, so no tablet events. Relocatable: the
# program finds Qt's folders beside itself rather than under a prefix of this machine, whose path
# would otherwise be kept inside every program linked with this Qt (qt_prfxpath=...).
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_opengl=OFF
  -DINPUT_opengl=no
  -DFEATURE_opengl_dynamic=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d1_1=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_freetype=ON
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_relocatable=ON
)
# The source and build folders lie under the cache folder; the file names Qt's code keeps
# (__FILE__ in its warnings) are made relative to them, so that they name no folder of this
# machine either. Not part of qt_options, as the folder is known only below; its form is in the key.
file_prefix_map='-ffile-prefix-map=WORK/='

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$({
  printf '%s\n' "${qt_options[@]}" "$file_prefix_map"
  x86_64-w64-mingw32-g++-posix -dumpfullversion
  cat "$repo/scripts/windows/qt_attributions.py"
} | sha256sum | cut -c1-10)
prefix=$cache_dir/qt-$version-mingw-$key
# Qt is installed where it stays, since it keeps its prefix; the mark tells a finished install.
finished=$prefix/.installed

if [[ -f $finished ]]; then
  echo "Static Qt for Windows: cached in $prefix" >&2
  echo "$prefix"
  exit 0
fi

# shellcheck source=scripts/windows/debian-sources.sh
source "$repo/scripts/windows/debian-sources.sh"
add_debian_sources qt6-base "$version"
mkdir -p "$cache_dir"
work=$cache_dir/build-qt-$version-$key
log=$cache_dir/qt-$version-mingw-$key.log
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "Building a static Qt $version for Windows with $jobs jobs (log: $log)" >&2

build() {
  cd "$work"
  apt-get source -qq "qt6-base=$version"
  local source=("$work"/qt6-base-*/)
  cmake -S "${source[0]}" -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" \
    -DCMAKE_C_FLAGS="${file_prefix_map/WORK/$work}" -DCMAKE_CXX_FLAGS="${file_prefix_map/WORK/$work}"
  nice -n 10 cmake --build build --parallel "$jobs"
  cmake --install build
  python3 "$repo/scripts/windows/qt_attributions.py" "${source[0]}" build "$prefix/attributions"
}

start=$SECONDS
if ! (build) >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "The static Qt build failed; the whole log is $log" >&2
  exit 1
fi
touch "$finished"
rm -rf "$work"
echo "Static Qt built in $((SECONDS - start)) s with $jobs jobs; CPU time (user, system) of the build:" >&2
times >&2
echo "$prefix"
