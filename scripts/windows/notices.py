#!/usr/bin/env python3
"""Writes THIRD-PARTY-NOTICES.txt of the Windows program: Qt, each piece of third-party code that
went into the static Qt (the attributions scripts/windows/qt_attributions.py kept beside it), the
runtime of the mingw-w64 compilers, libxlsxwriter and the zlib it is linked with, and each file of a
Debian package that the program carries as a resource (Qt's Bulgarian translation), each with its
version, copyright and licence text.
  notices.py ATTRIBUTIONS_DIR QT_VERSION OUTPUT XLSXWRITER_PREFIX [CARRIED_FILE...]"""
import json
import os
import subprocess
import sys

RULE = "=" * 100
DEBIAN_DOC = "/usr/share/doc"


def package_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], check=True, text=True,
                          capture_output=True).stdout


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().rstrip() + "\n"


def section(title, lines, texts):
    return "\n".join([RULE, title, RULE, *lines, "", *texts])


def qt_section(qt_version, source_package):
    return section(
        f"Qt {qt_version}  [qt]",
        ["Qt Core, Qt GUI, Qt Widgets and Qt Print Support, with the Windows platform, its styles",
         "and image formats, linked statically into brevando.exe.",
         "Licence: LGPL-3.0-only; its text is in LGPL-3.0.txt, the GNU GPL it adds to in LICENSE.txt.",
         "Copyright: The Qt Company Ltd. and other contributors",
         f"Source: the Debian 12 package qt6-base {source_package}; README.txt says how to link",
         "brevando.exe with a Qt of your own."],
        [])


def attribution_section(entry, attributions):
    version = entry.get("Version", "").split("\n")[0].strip()
    title = entry["Name"] + (f", version {version}" if version else "") + f"  [{entry['Id']}]"
    lines = [f"Used in Qt: {' '.join(entry.get('QtUsage', '').split())}",
             f"Licence: {entry.get('License', entry.get('LicenseId', ''))}"]
    if entry.get("Homepage"):
        lines.append(f"Homepage: {entry['Homepage']}")
    if entry.get("Copyright"):
        lines += ["", *entry["Copyright"].strip().splitlines()]
    texts = [read(os.path.join(attributions, "licenses", name)) for name in entry["LicenseFiles"]]
    return section(title, lines, texts)


def gcc_runtime_exception():
    """The GCC Runtime Library Exception, from the Debian copyright file of the cross compilers."""
    text = read(f"{DEBIAN_DOC}/gcc-mingw-w64-base/copyright")
    start = text.index("GCC RUNTIME LIBRARY EXCEPTION")
    end = text.index("requirements of the license of GCC.", start) + len(
        "requirements of the license of GCC.")
    return text[start:end] + "\n"


def runtime_sections():
    gcc = package_version("gcc-mingw-w64-x86-64-posix-runtime")
    mingw = package_version("mingw-w64-x86-64-dev")
    return [
        section(f"GCC runtime libraries (libstdc++, libgcc), Debian {gcc}  [gcc-runtime]",
                ["The C++ standard library and the compiler's support code, linked statically.",
                 "Licence: GPL-3.0-or-later WITH GCC-exception-3.1",
                 "Copyright: Free Software Foundation, Inc."],
                [gcc_runtime_exception()]),
        section(f"mingw-w64 runtime (C run-time start-up, libmingwex, winpthreads), Debian {mingw}"
                "  [mingw-w64]",
                ["The start-up code, C library additions and POSIX threads of the mingw-w64",
                 "compilers, linked statically.",
                 "Licence: ZPL-2.1, and file by file others, as their Debian copyright file says:"],
                [read(f"{DEBIAN_DOC}/mingw-w64-x86-64-dev/copyright")]),
    ]


def workbook_sections(xlsxwriter_prefix):
    xlsxwriter = package_version("libxlsxwriter-dev")
    zlib = package_version("libz-mingw-w64-dev")
    return [
        section(f"libxlsxwriter, Debian {xlsxwriter}  [libxlsxwriter]",
                ["Writes the .xlsx workbook of \"Запази като таблица...\"; built from the Debian",
                 "source package libxlsxwriter and linked statically, with the pieces of other",
                 "projects it carries (FreeBSD's queue.h and tree.h, minizip, tmpfileplus, the Milo",
                 "Yip dtoa, an MD5), each under the licence its text below gives.",
                 "Licence: BSD-2-Clause, with Zlib (minizip), MPL-2.0 (tmpfileplus; its source is in",
                 "the Debian source package) and MIT (dtoa)",
                 "Copyright: John McNamara and the authors named below"],
                [read(os.path.join(xlsxwriter_prefix, "License.txt"))]),
        section(f"zlib, Debian libz-mingw-w64 {zlib}  [zlib-mingw]",
                ["The compression of the workbook's zip file, linked statically.",
                 "Licence: Zlib",
                 "Copyright: Jean-loup Gailly and Mark Adler"],
                [read(f"{DEBIAN_DOC}/libz-mingw-w64-dev/copyright")]),
    ]


def owner(path):
    """The Debian package that installed the file, its version and its source package's name."""
    package = subprocess.run(["dpkg-query", "-S", path], check=True, text=True,
                             capture_output=True).stdout.split(":")[0]
    version, source = subprocess.run(
        ["dpkg-query", "-W", "-f=${Version}\n${source:Package}", package], check=True, text=True,
        capture_output=True).stdout.split("\n")
    return package, version, source


def carried_section(path):
    """A file of a Debian package inside brevando.exe, under the id of its source package."""
    package, version, source = owner(path)
    copyright_text = read(f"{DEBIAN_DOC}/{package}/copyright")
    licence = next((line.split(":", 1)[1].strip() for line in copyright_text.splitlines()
                    if line.startswith("License:")), "see below")
    return section(
        f"{os.path.basename(path)}, from Debian's {package} {version}  [{source}]",
        [f"Carried inside brevando.exe as a resource, as the Debian 12 package {package} installs it.",
         f"Licence: {licence}; the GPL's text is in LICENSE.txt.",
         f"Source: the Debian 12 source package {source} {version}. Its Debian copyright file:"],
        [copyright_text])


def main():
    attributions, qt_version, output, xlsxwriter_prefix = sys.argv[1:5]
    carried = sys.argv[5:]
    with open(os.path.join(attributions, "attributions.json"), encoding="utf-8") as f:
        entries = json.load(f)
    head = ("brevando.exe is Brevando, free software under the GNU General Public License, version 3\n"
            "or later (LICENSE.txt), linked statically with the code below. Each part is listed with\n"
            "its version, copyright and the licence under which it comes.\n")
    sections = [qt_section(qt_version, package_version("qt6-base-dev"))]
    sections += [attribution_section(entry, attributions) for entry in entries]
    sections += runtime_sections()
    sections += workbook_sections(xlsxwriter_prefix)
    sections += [carried_section(path) for path in carried]
    with open(output, "w", encoding="utf-8") as f:
        f.write(head + "\n" + "\n".join(sections))


if __name__ == "__main__":
    main()
