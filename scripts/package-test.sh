#!/usr/bin/env bash
# Builds the Debian package with cpack, checks it with lintian, installs it (with apt-get as root, which runs dpkg -i and
# fetches any missing dependency; otherwise unpacked with dpkg -x into a scratch root), starts the
# installed program on a virtual X screen, waits for its window to be mapped and checks that its
# window class is the one the desktop entry names; then removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=scripts/on-screen.sh
source scripts/on-screen.sh

scripts/setup.sh dpkg-dev xdotool x11-utils lintian
cmake --preset default >/dev/null
cmake --build --preset default --target brevando

build=build/default
rm -f "$build"/brevando_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/brevando_*.deb)
echo "built $package"
depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libqt6printsupport6* ]] || {
  echo "FAIL: the package does not depend on Qt Widgets and Qt Print Support" >&2
  exit 1
}

# Debian's checker, at its most demanding: any error or warning fails the test.
findings=$(lintian --pedantic -I -E "$package" 2>/dev/null) || true
[[ -z $findings ]] || echo "$findings"
if grep -q '^[EW]: ' <<<"$findings"; then
  echo "FAIL: lintian reports errors or warnings" >&2
  exit 1
fi
echo "lintian: no errors, no warnings"

scratch=$(mktemp -d)
if [[ $(id -u) -eq 0 ]]; then
  apt=(apt-get -o DPkg::Lock::Timeout=900 -qq -y --no-install-recommends)
  trap 'close_screen; "${apt[@]}" remove brevando >/dev/null; rm -rf "$scratch"' EXIT
  "${apt[@]}" install "$(realpath "$package")" >/dev/null
  root=
else
  trap 'close_screen; rm -rf "$scratch"' EXIT
  dpkg -x "$package" "$scratch"
  root=$scratch
fi

app_id=$(dpkg-deb --contents "$package" | sed -n 's|.*/usr/share/applications/\(.*\)\.desktop$|\1|p')
desktop_entry=$root/usr/share/applications/$app_id.desktop
desktop-file-validate --no-hints "$desktop_entry"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")

on_screen 1024x768x24 "$root/usr/bin/brevando"
classes=$(xprop -id "$window" WM_CLASS)
echo "mapped window $window: $classes"
[[ $classes == *"\"$wm_class\""* ]] || {
  echo "FAIL: the window's class is not $wm_class" >&2
  exit 1
}
close_screen
echo "package test passed: $(basename "$package")"
