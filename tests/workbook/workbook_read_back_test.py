#!/usr/bin/python3
"""The workbook read back with openpyxl: both sheets, every figure equal to the program's own,
exactly or to the 16 significant digits Debian's libxlsxwriter writes (it prints numbers with
"%.16G"; a spreadsheet shows 15; the Windows build's prints each exactly), numbers stored as
numbers with the decimals of their quantity, names as text. Written twice on Linux: in the C
locale and in a Bulgarian one, whose decimal mark is a comma; once on Windows, under wine.
Usage: workbook_read_back_test.py DIRECTORY [EMULATOR] WRITE_WORKBOOK
"""
import os
import subprocess
import sys
from pathlib import Path

import openpyxl


def check(writer, directory, environment):
    directory.mkdir(parents=True, exist_ok=True)
    book_path, figures_path = directory / "building.xlsx", directory / "figures.txt"
    # wine's programs reach the Linux files through the drive Z:.
    drive = "Z:" if len(writer) > 1 else ""
    subprocess.run([*writer, drive + str(book_path), drive + str(figures_path)], check=True,
                   env=environment)
    return read_back(book_path, figures_path)


def read_back(book_path, figures_path):

    book = openpyxl.load_workbook(book_path)
    assert book.sheetnames == ["Сграда", "Слоеве"], book.sheetnames
    building, layers = book["Сграда"], book["Слоеве"]
    assert [c.value for c in building[1]] == [
        "№", "Наименование", "L (m)", "H (m)", "A (m²)", "Слоеве", "U (W/m²K)", "Q (W)", "Дял (%)"]
    assert [c.value for c in layers[1]][:3] == ["Преграда", "Слой", "Материал"]

    failures = []
    checked = 0
    for line in figures_path.read_text(encoding="utf-8").splitlines():
        sheet, row, column, value = line.split("\t", 3)
        cell = book[sheet].cell(row=int(row), column=int(column))
        try:
            expected = float(value)
        except ValueError:
            expected = value if value else None
        if isinstance(expected, float):
            stored = (expected, float("%.16g" % expected))
            if not isinstance(cell.value, (int, float)) or float(cell.value) not in stored:
                failures.append(f"{sheet}!{cell.coordinate}: {cell.value!r}, expected {value}")
        elif cell.value != expected:
            failures.append(f"{sheet}!{cell.coordinate}: {cell.value!r}, expected {expected!r}")
        checked += 1

    # The forms of the details window: A to 2 decimals, U to 3, θ to 1, out of range as a power of ten.
    formats = {
        ("Сграда", "E2"): "0.00", ("Сграда", "G2"): "0.000", ("Слоеве", "D2"): "0.00##",
        ("Слоеве", "F2"): "0.000", ("Слоеве", "G2"): "0.0", ("Сграда", "E4"): "0.00E+00",
    }
    for (sheet, where), number_format in formats.items():
        if book[sheet][where].number_format != number_format:
            failures.append(f"{sheet}!{where}: format {book[sheet][where].number_format}")
    total_row = building.max_row
    if building.cell(row=total_row, column=1).value != "Общо загуби на мощност (kW):":
        failures.append(f"total row {total_row}: {building.cell(row=total_row, column=1).value!r}")

    if failures or checked < 100:
        print("\n".join(failures) or f"only {checked} cells")
        return False
    print(f"{checked} cells equal to the program's figures")
    return True


def main():
    directory, writer = Path(sys.argv[1]), sys.argv[2:]
    plain = dict(os.environ, LC_ALL="C.UTF-8")
    if len(writer) > 1:
        sys.exit(0 if check(writer, directory / "c", plain) else 1)
    # The Bulgarian locale made here from Debian's locale sources, as a machine set up in
    # Bulgarian has it.
    locales = directory / "locales"
    locales.mkdir(parents=True, exist_ok=True)
    subprocess.run(["localedef", "-i", "bg_BG", "-f", "UTF-8", str(locales / "bg_BG.UTF-8")],
                   check=True)
    bulgarian = dict(os.environ, LOCPATH=str(locales), LC_ALL="bg_BG.UTF-8")
    results = [check(writer, directory / "c", plain), check(writer, directory / "bg", bulgarian)]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
