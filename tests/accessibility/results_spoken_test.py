#!/usr/bin/python3
"""What a screen reader hears from the real program, over AT-SPI on the session bus it runs in.

Enables accessibility on the bus as a screen reader does, starts the program on the X display,
listens to the events a screen reader listens to, and works the window through AT-SPI: fields
filled, each button focused and pressed (xdotool gives the window the keyboard, as the X server
has no window manager). After "Пресметни" the focused button must announce the
new loss, again for an equal loss; after "Сумирай всичко" the total under its caption; while a
partition is being changed in place, "Пресметни" describes which; a warning box must come up as an
alert with its text. The results list must be heard gaining each line appended and losing each
line cleared, and its blank lines must be separators without a name. Usage: results_spoken_test.py
PROGRAM
"""
import os
import re
import subprocess
import sys

from atspi_session import (TIMEOUT, Atspi, Heard, descendants, enable_accessibility, named,
                           program_environment, pump,
                           until, window_of)


def press(button):
    Atspi.Component.grab_focus(button)
    until(lambda: button.get_state_set().contains(Atspi.StateType.FOCUSED),
          f'the focus on "{button.get_name()}"')
    Atspi.Action.do_action(button, 0)


def told(heard, start, source, pattern):
    """The text of a description change on source, heard since start, that matches pattern."""
    for kind, name, _, text in heard.since(start):
        if kind.endswith("accessible-description") and name == source and re.fullmatch(pattern, text):
            return text
    return None


def lines_told(heard, start, change):
    """How many lines the results list was heard to gain or lose since start."""
    return sum(1 for kind, name, _, _ in heard.since(start)
               if kind == f"object:children-changed:{change}" and name == RESULTS)


RESULTS = "Загуби от всяка преграда"


def main():
    program = sys.argv[1]
    enable_accessibility()
    heard = Heard(("object:property-change:accessible-description",
                   "object:property-change:accessible-name", "object:state-changed:focused",
                   "window:activate", "object:state-changed:showing",
                   "object:children-changed:add", "object:children-changed:remove"))
    process = subprocess.Popen([program], env=program_environment())
    try:
        app, frame = window_of(process.pid)
        results = named(frame, Atspi.Role.LIST, RESULTS)
        assert results is not None, "no list of results"

        def fill(field, text):
            Atspi.EditableText.set_text_contents(named(frame, Atspi.Role.TEXT, field), text)

        fill("Дължина (метри)", "5")
        fill("Височина/Ширина (метри)", "2.5")
        enter = named(frame, Atspi.Role.PUSH_BUTTON, "Въведи Слоя...")
        calculate = named(frame, Atspi.Role.PUSH_BUTTON, "Пресметни")
        loss = r"Загуби:\s+\d+ W"
        for round in ("first", "equal"):
            fill("Дебелина (Сантиметри)", "25")
            press(enter)
            until(lambda: named(frame, Atspi.Role.LABEL, " 1"), "one layer entered")
            start = len(heard.events)
            before = results.get_child_count()
            press(calculate)
            text = until(lambda: told(heard, start, "Пресметни", loss), f"the {round} loss told")
            added = results.get_child_count() - before
            until(lambda: lines_told(heard, start, "add") == added, f"{added} lines told added")
            # The blank lines between the figures are separators without a name.
            kinds = {(line.get_role(), line.get_name().strip() == "")
                     for line in map(results.get_child_at_index, range(results.get_child_count()))}
            assert kinds == {(Atspi.Role.SEPARATOR, True), (Atspi.Role.LIST_ITEM, False)}, kinds
            assert all(results.get_child_at_index(row).get_name() != " "
                       for row in range(results.get_child_count())), "a line named by a blank"
            last = results.get_child_at_index(results.get_child_count() - 1).get_name()
            assert text == last, f"told {text!r}, the list ends with {last!r}"
            assert calculate.get_state_set().contains(Atspi.StateType.FOCUSED)
            print(f"heard on the focused button: {text}")

        start = len(heard.events)
        press(named(frame, Atspi.Role.PUSH_BUTTON, "Сумирай всичко"))
        total = until(lambda: told(heard, start, "Сумирай всичко",
                                   r"Общо загуби на мощност: \d+(\.\d+)? kW"), "the total told")
        print(f"heard on the focused button: {total}")

        # "Промени преградата" (F2) on a line of the first block: "Пресметни" says which partition it
        # replaces, and tells the loss of the block it puts in its place.
        # The results list is reached with Tab, as a user of a screen reader reaches it.
        for _ in range(20):
            start = len(heard.events)
            subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=TIMEOUT)
            pump(0.3)
            if any(kind.endswith("focused") and name == "Загуби от всяка преграда"
                   for kind, name, _, _ in heard.since(start)):
                break
        subprocess.run(["xdotool", "key", "--delay", "100", "Down", "F2"], check=True,
                       timeout=TIMEOUT)
        change = until(lambda: "преграда 1" in (calculate.get_description() or "")
                       and calculate.get_description(), "the change described on Пресметни")
        print(f"described on Пресметни: {change}")
        start = len(heard.events)
        press(calculate)
        text = until(lambda: told(heard, start, "Пресметни", loss), "the changed loss told")
        print(f"heard on the focused button: {text}")

        # Clearing the results tells every line gone.
        start = len(heard.events)
        lines = results.get_child_count()
        press(named(frame, Atspi.Role.PUSH_BUTTON, "Изчисти всички резултати"))
        until(lambda: lines_told(heard, start, "remove") == lines, f"{lines} lines told removed")
        print(f"heard the results list lose its {lines} lines")

        # No layer: the warning box comes up as an alert, with the focus on its button.
        start = len(heard.events)
        press(calculate)
        alert = until(lambda: named(app, Atspi.Role.ALERT, "Грешка:")
                      or named(app, Atspi.Role.DIALOG, "Грешка:"), "the warning box")
        words = " ".join(node.get_name() for node in descendants(alert))
        assert "'Един' слой от преградата!" in words, words
        print(f"warning box: {words}")
        buttons = [node for node in descendants(alert) if node.get_role() == Atspi.Role.PUSH_BUTTON]
        assert len(buttons) == 1, f"{len(buttons)} buttons in the warning box"
        Atspi.Action.do_action(buttons[0], 0)
        # A screen reader beside the test (scripts/screen-reader.sh) asks the program about the
        # last events after they came; the program stays for it this many seconds.
        pump(float(os.environ.get("BREVANDO_LINGER", "0")))
    finally:
        process.terminate()
        process.wait(timeout=TIMEOUT)
    print("results spoken: passed")


if __name__ == "__main__":
    main()
