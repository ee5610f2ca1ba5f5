#!/usr/bin/env bash
# Installs what Brevando needs to build, run and test on Debian 12. As root it installs the missing
# packages with apt-get; as anyone else it prints the one line to run and stops. Further packages
# a developer tool needs may be named as arguments.
set -euo pipefail

packages=(
  cmake ninja-build g++
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev libx11-dev
  xvfb xauth
  qt6-translations-l10n shared-mime-info xdg-utils libfile-mimeinfo-perl
  fonts-dejavu-core fonts-liberation2 fonts-dejavu-extra
  adwaita-qt6 poppler-utils
  desktop-file-utils appstream
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool
  libxlsxwriter-dev pkg-config python3-openpyxl locales
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "Brevando needs these Debian packages first:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
