#!/usr/bin/env python3
"""Keeps, beside a static Qt build, what a program linked with it owes its third-party code: every
qt_attribution.json entry of the Qt source whose files went into the libraries (by the compiler's
own record of what each object file read, `ninja -t deps`), with its licence files, the configure
summary and Qt's LGPL text. Run by scripts/windows/static-qt.sh before the build tree goes.
  qt_attributions.py SOURCE_DIR BUILD_DIR OUT_DIR
Writes OUT_DIR/attributions.json (the entries, each with "Directory": its folder in the source),
OUT_DIR/licenses/..., OUT_DIR/config.summary and OUT_DIR/LGPL-3.0-only.txt."""
import json
import os
import re
import shutil
import subprocess
import sys

# Qt Test goes into the test programs only, never into a program that is shipped.
NOT_SHIPPED = ("src/testlib/",)
# Code made by a generator from data whose attribution lies beside the generator.
GENERATED_FROM = {"src/gui/painting/webgradients.cpp": "util/gradientgen/webgradients.css"}


def files_read(source, build):
    """The source files every shipped object file was compiled from or included, relative to
    SOURCE."""
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, text=True,
                          capture_output=True).stdout
    read, shipped = set(), True
    for line in deps.splitlines():
        if not line.startswith(" "):
            shipped = not line.startswith(NOT_SHIPPED) and line.strip() != ""
            continue
        if not shipped:
            continue
        path = os.path.relpath(os.path.realpath(os.path.join(build, line.strip())), source)
        if not path.startswith(".."):
            read.add(path)
    return read | resources(source, build) | {GENERATED_FROM[path] for path in read
                                              if path in GENERATED_FROM}


def resources(source, build):
    """The files rcc compiled into the shipped libraries, from the .qrc files of the build."""
    listed = set()
    qrcs = (os.path.join(folder, name) for folder, _, names in os.walk(build)  # .rcc/ included
            for name in names if name.endswith(".qrc"))
    for qrc in qrcs:
        if os.path.relpath(qrc, build).startswith(NOT_SHIPPED):
            continue
        with open(qrc, encoding="utf-8") as f:
            for name in re.findall(r"<file[^>]*>([^<]+)</file>", f.read()):
                path = os.path.relpath(os.path.realpath(os.path.join(os.path.dirname(qrc), name)),
                                       source)
                if not path.startswith(".."):
                    listed.add(path)
    return listed


def entries(source):
    """Every attribution entry of the source, with the folder of its file."""
    for folder, _, names in os.walk(source):
        if "qt_attribution.json" not in names:
            continue
        relative = os.path.relpath(folder, source)
        if relative.startswith(("tests", "examples")):
            continue
        with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as f:
            # The files hold line breaks inside strings; a repeated key gives its last value.
            data = json.loads(f.read(), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            entry["Directory"] = relative
            yield entry


def covers(entry):
    """The files or folders an entry speaks for, relative to the source."""
    folder = entry["Directory"]
    if "Files" in entry:
        return [os.path.normpath(os.path.join(folder, name)) for name in entry["Files"].split()]
    return [os.path.normpath(os.path.join(folder, entry.get("Path", ".")))]


def used(entry, read):
    return any(path == place or path.startswith(place + "/") for place in covers(entry)
               for path in read)


def licence_files(entry):
    names = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if "LicenseFile" in entry else [])
    return [os.path.normpath(os.path.join(entry["Directory"], name)) for name in names]


def main():
    source, build, out = (os.path.realpath(argument) for argument in sys.argv[1:4])
    read = files_read(source, build)
    kept = sorted((entry for entry in entries(source) if used(entry, read)),
                  key=lambda entry: entry["Name"].lower())
    os.makedirs(out, exist_ok=True)
    for entry in kept:
        entry["LicenseFiles"] = licence_files(entry)
        entry.pop("LicenseFile", None)
        for name in entry["LicenseFiles"]:
            os.makedirs(os.path.join(out, "licenses", os.path.dirname(name)), exist_ok=True)
            shutil.copyfile(os.path.join(source, name), os.path.join(out, "licenses", name))
    with open(os.path.join(out, "attributions.json"), "w", encoding="utf-8") as f:
        json.dump(kept, f, ensure_ascii=False, indent=2)
    shutil.copyfile(os.path.join(build, "config.summary"), os.path.join(out, "config.summary"))
    shutil.copyfile(os.path.join(source, "LICENSES", "LGPL-3.0-only.txt"),
                    os.path.join(out, "LGPL-3.0-only.txt"))
    print(f"Kept {len(kept)} attributions of third-party code in {out}:",
          ", ".join(entry["Id"] for entry in kept), file=sys.stderr)


if __name__ == "__main__":
    main()
