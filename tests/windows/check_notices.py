#!/usr/bin/env python3
"""Checks that THIRD-PARTY-NOTICES.txt has an entry for every library the static Qt bundles, as its
configure summary tells them ("Using system X ... no" under a feature that is on), for Qt itself,
for the compilers' runtime, for libxlsxwriter and its zlib, and for each file of a Debian package
that the program carries (Qt's Bulgarian translation): an entry under its source package's name that
names the file, the package and its version. Each entry names its licence.
  check_notices.py CONFIG_SUMMARY NOTICES [CARRIED_FILE...]"""
import os
import re
import subprocess
import sys

# The summary's name of each bundled library, and the id of its attribution in the Qt source.
BUNDLED = {
    "DoubleConversion": "doubleconversion",
    "FreeType": "freetype",
    "HarfBuzz": "harfbuzz-ng",
    "libb2": "blake2",
    "libjpeg": "libjpeg",
    "libmd4c": "md4c",
    "libpng": "libpng",
    "PCRE2": "pcre2",
    "zlib": "zlib",
}
# Listed under the X11 platform, which no Windows build has.
NOT_ON_WINDOWS = ("xcb-xinput",)
ALWAYS = ("qt", "gcc-runtime", "mingw-w64", "libxlsxwriter", "zlib-mingw")
LINE = re.compile(r"^( *)(.*?)(?: \.+ *(.*)|:)$")


def bundled_libraries(summary):
    """Names of "Using system NAME ... no" whose enclosing feature line does not say no."""
    names, enclosing = [], []  # (indent, value) of the lines that enclose the next, innermost last
    for line in summary.splitlines():
        match = LINE.match(line)
        if not match:
            continue
        indent, label, value = len(match[1]), match[2], match[3] or ""
        while enclosing and enclosing[-1][0] >= indent:
            enclosing.pop()
        system = re.fullmatch(r"Using system(?:-provided)? (\S+)", label)
        if system and value == "no" and not (enclosing and enclosing[-1][1] == "no"):
            names.append(system[1])
        enclosing.append((indent, value))
    return names


def entries(notices):
    """The title and text of each entry, by its id."""
    parts = re.split(r"^=+\n(.*)\[([^]]+)\]\n=+\n", notices, flags=re.M)
    return {parts[i + 1]: (parts[i], parts[i + 2]) for i in range(1, len(parts) - 1, 3)}


def carried_failures(path, found):
    """What the notices lack for a carried file: its entry, or the names in it."""
    package = subprocess.run(["dpkg-query", "-S", path], check=True, text=True,
                             capture_output=True).stdout.split(":")[0]
    version, source = subprocess.run(
        ["dpkg-query", "-W", "-f=${Version}\n${source:Package}", package], check=True, text=True,
        capture_output=True).stdout.split("\n")
    if source not in found:
        return [f"no entry for {os.path.basename(path)} of {package} (source package {source})"]
    title, text = found[source]
    return [f"the entry {source} does not name {name}"
            for name in (os.path.basename(path), package, version, f"source package {source}")
            if name not in title + text]


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        summary = f.read()
    with open(sys.argv[2], encoding="utf-8") as f:
        found = entries(f.read())
    carried = sys.argv[3:]
    failures = []
    libraries = [name for name in bundled_libraries(summary) if name not in NOT_ON_WINDOWS]
    if not libraries:
        failures.append("the configure summary names no bundled library: is it Qt's?")
    for name in libraries:
        if name not in BUNDLED:
            failures.append(f"the static Qt bundles {name}, which this check does not know yet")
        elif BUNDLED[name] not in found:
            failures.append(f"no entry for the bundled {name} ({BUNDLED[name]})")
    for entry in ALWAYS:
        if entry not in found:
            failures.append(f"no entry for {entry}")
    for path in carried:
        failures += carried_failures(path, found)
    failures += [f"the entry {entry} names no licence" for entry, (_, text) in found.items()
                 if not re.search(r"^Licence: \S", text, re.M)]
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print(f"{len(found)} entries; each bundled library has its own:", ", ".join(libraries),
              "; and each carried file:", ", ".join(os.path.basename(path) for path in carried))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
