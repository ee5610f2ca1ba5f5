#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop reads from it: the program,
# the desktop entry and the AppStream metainfo (each through its own validator), the themed icons,
# the licence, and a saved building's type and program from the caches the install made; then
# removes it as the README says and checks that nothing is left.
#   check_installed.sh BUILD_DIR APP_ID VERSION MIME_TYPE SAVED_BUILDING ICON_SIZES...
set -euo pipefail

build=$1 app_id=$2 version=$3 mime_type=$4 saved_building=$5
shift 5
icon_sizes=("$@")

prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
# The scratch prefix is in no search path of the desktop's, which the MIME tool says.
cmake --install "$build" --prefix "$prefix" >/dev/null 2>&1

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Width and height from a PNG's header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

desktop_entry=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
icons=$prefix/share/icons/hicolor

[[ -x $prefix/bin/brevando ]] || fail "bin/brevando is missing or not executable"
[[ -s $prefix/share/doc/brevando/copyright ]] || fail "share/doc/brevando/copyright is missing"
[[ -s $icons/scalable/apps/$app_id.svg ]] || fail "the scalable icon is missing"
for size in "${icon_sizes[@]}"; do
  png=$icons/${size}x${size}/apps/$app_id.png
  if [[ ! -s $png ]]; then
    fail "the ${size}x${size} icon is missing"
  elif [[ $(png_size "$png") != "${size}x${size}" ]]; then
    fail "the ${size}x${size} icon is $(png_size "$png")"
  fi
done

# The validators: any message at all counts, warnings included.
if ! report=$(desktop-file-validate --no-hints "$desktop_entry" 2>&1) || [[ -n $report ]]; then
  fail "desktop-file-validate: $report"
fi
# Any message but a pedantic hint fails: the id keeps its capitals, as it was released.
if ! report=$(appstreamcli validate --no-net --strict --no-color "$metainfo" 2>&1); then
  fail "appstreamcli validate: $report"
fi

# What the desktop entry and the metainfo say of the program.
entry_value() {
  sed -n "s/^$1=//p" "$desktop_entry"
}
[[ $(entry_value Exec) == "brevando %f" ]] || fail "Exec is '$(entry_value Exec)'"
[[ $(entry_value MimeType) == "$mime_type;" ]] || fail "MimeType is '$(entry_value MimeType)'"
[[ $(entry_value Icon) == "$app_id" ]] || fail "Icon is '$(entry_value Icon)'"
[[ $(entry_value StartupWMClass) == Brevando ]] || fail "StartupWMClass does not match the window"
[[ -n $(entry_value 'Name\[bg\]') && -n $(entry_value 'Comment\[bg\]') ]] ||
  fail "no Bulgarian Name or Comment"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -q '<summary xml:lang="bg">' "$metainfo" || fail "the metainfo has no Bulgarian summary"

# Right after the install, as after the package's, a saved building is of the program's MIME type
# and opens in Brevando: the install made the desktop's caches again. The desktop looks only in
# the scratch prefix and the system's own folders.
mime=$prefix/share/mime
[[ -s $mime/packages/$app_id.xml ]] || fail "the MIME type is not installed"
desktop() {
  XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$elsewhere/data" \
    XDG_CONFIG_HOME="$elsewhere/config" XDG_CONFIG_DIRS="$elsewhere/config-dirs" \
    XDG_CURRENT_DESKTOP= "$@"
}
cp "$saved_building" "$elsewhere/house.brevando"
found=$(desktop xdg-mime query filetype "$elsewhere/house.brevando")
[[ $found == "$mime_type" ]] || fail "a saved building is of the type '$found'"
opener=$(desktop xdg-mime query default "$mime_type")
[[ $opener == "$app_id.desktop" ]] || fail "a saved building opens with '$opener'"

# The README's removal takes out every file and leaves no folder behind, caches included.
cmake -P "$build/uninstall.cmake"
left=$(find "$prefix" -mindepth 1)
[[ -z $left ]] || fail "left after the removal: $left"

((failures == 0)) && echo "installed files of $app_id $version: all present and valid, and removed"
exit $((failures > 0))
