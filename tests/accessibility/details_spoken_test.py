#!/usr/bin/python3
"""What a screen reader hears of the details window, over AT-SPI on the session bus it runs in.

Computes the worked partition in the real program, opens its details by a double click on the
results list, and checks what a screen reader is told: a window named after its partition that
comes up active, a table whose first column is headed "Място / слой", and Tab that leaves the table
for the buttons, each focus heard. Usage: details_spoken_test.py PROGRAM
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import results_spoken_test as spoken  # noqa: E402
from results_spoken_test import Atspi, named, press, until  # noqa: E402

TITLE = "Преграда 1 — подробно"


def focused_since(heard, start):
    names = []
    for kind, name, _, _ in heard.since(start):
        if kind == "object:state-changed:focused" and (not names or names[-1] != name):
            names.append(name)
    return names


def main():
    program = sys.argv[1]
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                    "string:IsEnabled", "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
    heard = spoken.Heard()
    process = subprocess.Popen([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        app = until(lambda: spoken.application(process.pid), "the program on the accessibility bus")
        frame = until(lambda: named(app, Atspi.Role.FRAME, "Brevando"), 'a frame "Brevando"')
        subprocess.run(["xdotool", "search", "--sync", "--pid", str(process.pid), "--name",
                        "^ Brevando$", "windowfocus", "--sync"], check=True, timeout=spoken.TIMEOUT)
        until(lambda: named(frame, Atspi.Role.PUSH_BUTTON, "Пресметни"), "the window's controls")
        for field, text in (("Дължина (метри)", "5"), ("Височина/Ширина (метри)", "2.5"),
                            ("Дебелина (Сантиметри)", "25")):
            Atspi.EditableText.set_text_contents(named(frame, Atspi.Role.TEXT, field), text)
        press(named(frame, Atspi.Role.PUSH_BUTTON, "Въведи Слоя..."))
        until(lambda: named(frame, Atspi.Role.LABEL, " 1"), "one layer entered")
        press(named(frame, Atspi.Role.PUSH_BUTTON, "Пресметни"))
        results = named(frame, Atspi.Role.LIST, "Загуби от всяка преграда")
        until(lambda: results.get_child_count() >= 7, "the block in the results list")

        # A double click on the block's loss line, where the screen shows it.
        line = results.get_child_at_index(results.get_child_count() - 1)
        box = Atspi.Component.get_extents(line, Atspi.CoordType.SCREEN)
        x, y = box.x + min(box.width // 2, 40), box.y + box.height // 2
        start = len(heard.events)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2",
                        "--delay", "80", "1"], check=True, timeout=spoken.TIMEOUT)
        window = until(lambda: named(app, Atspi.Role.DIALOG, TITLE), f'a window "{TITLE}"')
        until(lambda: any(kind == "window:activate" and name == TITLE
                          for kind, name, _, _ in heard.since(start)), "the window told active")
        print(f"heard: window {TITLE!r}, {window.get_role_name()}")

        table = named(window, Atspi.Role.TABLE, "Слоеве, съпротивления и температури")
        assert table is not None, "no table"
        heading = Atspi.Table.get_column_description(table, 0)
        assert heading == "Място / слой", repr(heading)
        print(f"heard: the first column {heading!r}")

        # The window opens with the focus in its name field; Tab goes to the table, then out of it.
        field = until(lambda: named(window, Atspi.Role.TEXT, "Наименование:"), "the name field")
        until(lambda: field.get_state_set().contains(Atspi.StateType.FOCUSED), "the name focused")
        start = len(heard.events)
        for _ in range(3):
            subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=spoken.TIMEOUT)
            spoken.pump(0.3)
        wanted = ["Слоеве, съпротивления и температури", "Печат на преградата...", "Затвори"]
        until(lambda: focused_since(heard, start)[-3:] == wanted, f"the focus on {wanted} by Tab")
        print(f"heard by Tab: {focused_since(heard, start)}")
    finally:
        process.terminate()
        process.wait(timeout=spoken.TIMEOUT)
    print("details spoken: passed")


if __name__ == "__main__":
    main()
