#!/usr/bin/env bash
# Checks what Windows and its file manager read from the program file, with objdump and icoutils'
# wrestool: a program for the graphical subsystem; one icon in the sizes Explorer and the task bar
# ask for; one manifest that makes it sharp on every monitor, UTF-8, long-path aware, with the
# themed common controls and Windows 10 and 11 as its systems; version information in Bulgarian
# and English with the project's version; no path of the build machine in it. Given the installer too, that its manifest lets it run as
# the user who starts it (asInvoker): it asks for an administrator only for an every-user install.
#   scripts/windows/check-resources.sh PROGRAM.exe VERSION [SETUP.exe]
set -euo pipefail
program=$1 version=$2 setup=${3:-}
failures=0
fail() {
  echo "FAIL: $program: $*" >&2
  failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

headers=$(x86_64-w64-mingw32-objdump -p "$program")
grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a program of the Windows GUI subsystem"

icons=$(wrestool -l --type=14 "$program" | wc -l)
((icons == 1)) || fail "$icons icon groups instead of one"
wrestool -x --type=14 -o "$scratch/icon.ico" "$program"
sizes=$(icotool -l "$scratch/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\1 --bit-depth=32.*/\1/p' |
  sort -n | tr '\n' ' ')
[[ $sizes == "16 20 24 32 40 48 64 256 " ]] || fail "the icon has the sizes $sizes(of 32 bits each)"

manifests=$(wrestool -l --type=24 "$program" | wc -l)
((manifests == 1)) || fail "$manifests manifests instead of one"
manifest=$(wrestool -x --raw --type=24 --name=1 "$program" | tr -s ' \n' ' ')
for setting in '<dpiAwareness [^>]*>PerMonitorV2</dpiAwareness>' \
  '<activeCodePage [^>]*>UTF-8</activeCodePage>' \
  '<longPathAware [^>]*>true</longPathAware>' \
  'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  '<supportedOS Id="\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}"/>' \
  '<requestedExecutionLevel level="asInvoker"'; do
  grep -Eq "$setting" <<<"$manifest" || fail "the manifest lacks $setting"
done

# The version resource's texts are UTF-16; one line each once read as UTF-8.
wrestool -x --raw --type=16 "$program" | iconv -c -f UTF-16LE -t UTF-8 2>/dev/null | tr -s '\0' '\n' >"$scratch/version.txt" || true
for text in 040204B0 040904B0 "Brevando" "$version" "The Brevando developers" \
  "Разработчиците на Brevando" "Топлинни загуби през преградите на сграда"; do
  grep -Fq "$text" "$scratch/version.txt" || fail "the version information lacks \"$text\""
done

# No folder of the build machine inside the program: not Qt's prefix (qt_prfxpath=), not the path
# of a source file (__FILE__ in Qt's warnings), not the clone's.
repo=$(cd "$(dirname "$0")/../.." && pwd)
leaks=$(strings -a "$program" |
  grep -E -e 'qt_prfxpath=.' -e "$repo" -e '(^|[^[:alnum:]])/(usr|var|home|tmp|root|build|work)/' |
  head -n 3 | tr '\n' ' ' || true)
[[ -z $leaks ]] || fail "it names folders of the build machine: $leaks"

if [[ -n $setup ]]; then
  manifest=$(wrestool -x --raw --type=24 "$setup" | tr -s ' \n' ' ')
  grep -Eq '<requestedExecutionLevel level="asInvoker"' <<<"$manifest" ||
    fail "the installer's manifest does not let it run as the user (asInvoker): $(grep -o '<requestedExecutionLevel[^>]*>' <<<"$manifest")"
fi

((failures == 0)) && echo "$program: Windows GUI program; icon of ${sizes% } pixels; manifest; version $version in Bulgarian and English${setup:+; the installer runs as the user}"
exit $((failures > 0))
