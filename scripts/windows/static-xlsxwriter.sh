#!/usr/bin/env bash
# Builds a static libxlsxwriter for 64-bit Windows (mingw-w64) from the Debian source of exactly the
# installed libxlsxwriter-dev, against the static zlib of libz-mingw-w64-dev, with its locale-free
# number printing (USE_DTOA_LIBRARY). The installed prefix is kept under the cache folder, keyed
# by the version and the options, with the library's licence texts in PREFIX/License.txt, and
# reused when present. Prints the prefix on its last line.
#   scripts/windows/static-xlsxwriter.sh CACHE_DIR
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
cache_dir=$1
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DUSE_DTOA_LIBRARY=ON
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a
  -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
)
version=$(dpkg-query -W -f='${source:Version}' libxlsxwriter-dev)
key=$({
  printf '%s\n' "${options[@]}"
  x86_64-w64-mingw32-gcc-posix -dumpfullversion
  dpkg-query -W -f='${Version}' libz-mingw-w64-dev
} | sha256sum | cut -c1-10)
prefix=$cache_dir/xlsxwriter-$version-mingw-$key
finished=$prefix/.installed
if [[ -f $finished ]]; then
  echo "Static libxlsxwriter for Windows: cached in $prefix" >&2
  echo "$prefix"
  exit 0
fi

# shellcheck source=scripts/windows/debian-sources.sh
source "$repo/scripts/windows/debian-sources.sh"
add_debian_sources libxlsxwriter "$version"
work=$cache_dir/build-xlsxwriter-$version-$key
log=$cache_dir/xlsxwriter-$version-mingw-$key.log
rm -rf "$work" "$prefix"
mkdir -p "$work"
build() {
  cd "$work"
  apt-get source -qq "libxlsxwriter=$version"
  local source=("$work"/libxlsxwriter-*/)
  cmake -S "${source[0]}" -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
  cmake --build build --parallel "$jobs"
  cmake --install build
  cp "${source[0]}/License.txt" "$prefix/License.txt"
}
if ! (build) >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "The static libxlsxwriter build failed; the whole log is $log" >&2
  exit 1
fi
touch "$finished"
rm -rf "$work"
echo "$prefix"
