# shellcheck shell=bash
# Sourced by the scripts that build a Windows library from Debian's source.
# add_debian_sources PACKAGE VERSION: a deb-src entry beside each enabled Debian entry of the
# machine, same addresses and suites, in a file of its own, unless apt already knows the source of
# PACKAGE at VERSION; apt-get source needs it.
add_debian_sources() {
  local package=$1 version=$2
  if apt-cache showsrc --only-source "$package" 2>/dev/null | grep -qx "Version: $version"; then
    return
  fi
  if [[ $(id -u) -ne 0 ]]; then
    echo "The source of $package $version is unknown to apt; run this once as root." >&2
    exit 1
  fi
  local own=/etc/apt/sources.list.d/brevando-deb-src file stanzas=() lines=()
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file && $file != "$own.sources" ]] && stanzas+=("$file")
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file && $file != "$own.list" ]] && lines+=("$file")
  done
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)URIs:[^\n]*debian/ && /(^|\n)Types:[^\n]*deb( |\n|$)/ && !/(^|\n)Enabled: *no/ {
         sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
    /dev/null "${stanzas[@]}" >"$own.sources"
  sed -nE '/debian/s/^[[:space:]]*deb[[:space:]]/deb-src /p' /dev/null "${lines[@]}" >"$own.list"
  [[ -s $own.sources ]] || rm -f "$own.sources"
  [[ -s $own.list ]] || rm -f "$own.list"
  echo "Added deb-src entries for the Debian archives; updating the package lists" >&2
  apt-get -o DPkg::Lock::Timeout=900 update -qq
}
