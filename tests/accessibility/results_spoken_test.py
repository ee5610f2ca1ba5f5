#!/usr/bin/python3
"""What a screen reader hears from the real program, over AT-SPI on the session bus it runs in.

Enables accessibility on the bus as a screen reader does, starts the program on the X display,
listens to the events a screen reader listens to, and works the window through AT-SPI: fields
filled, each button focused and pressed (xdotool gives the window the keyboard, as the X server
has no window manager). After "Пресметни" the focused button must announce the
new loss, again for an equal loss; after "Сумирай всичко" the total under its caption; a warning
box must come up as an alert with its text. Usage: results_spoken_test.py PROGRAM
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 20


class Heard:
    """The events that reach the listener: (kind, source name, source role, text)."""

    def __init__(self):
        self.events = HEARD
        self.listener = Atspi.EventListener.new(self.hear)
        for kind in ("object:property-change:accessible-description",
                     "object:property-change:accessible-name",
                     "object:state-changed:focused", "window:activate",
                     "object:state-changed:showing"):
            self.listener.register(kind)

    def hear(self, event):
        source = event.source
        data = event.any_data if isinstance(event.any_data, str) else repr(event.any_data)
        self.events.append((event.type, source.get_name(), source.get_role_name(), data))

    def since(self, start):
        return self.events[start:]


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        context.iteration(False)
        time.sleep(0.01)


HEARD = []  # every event heard, shown when a step fails


def until(condition, what):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        pump(0.1)
    for event in HEARD[-15:]:
        print("heard:", event, file=sys.stderr)
    sys.exit(f"FAIL: {what} within {TIMEOUT} s")


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is None:
            continue
        yield child
        # The list items of a long list are not walked.
        if child.get_role() != Atspi.Role.LIST:
            yield from descendants(child)


def named(root, role, name):
    for node in descendants(root):
        if node.get_role() == role and node.get_name() == name:
            return node
    return None


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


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


def main():
    program = sys.argv[1]
    # What a screen reader does when it starts: accessibility on, for every program of the session.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                    "string:IsEnabled", "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
    heard = Heard()
    # Data and settings of its own: no recovered building of another run asks first.
    home = tempfile.mkdtemp()
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=home + "/data",
                       XDG_CONFIG_HOME=home + "/config")
    process = subprocess.Popen([program], env=environment)
    try:
        app = until(lambda: application(process.pid), "the program on the accessibility bus")
        frame = until(lambda: named(app, Atspi.Role.FRAME, "Brevando"), 'a frame "Brevando"')
        # The X server runs no window manager: the window is given the keyboard as one would.
        subprocess.run(["xdotool", "search", "--sync", "--pid", str(process.pid), "--name",
                        "^ Brevando$", "windowfocus", "--sync"], check=True, timeout=TIMEOUT)
        until(lambda: named(frame, Atspi.Role.PUSH_BUTTON, "Пресметни"), "the window's controls")
        results = named(frame, Atspi.Role.LIST, "Загуби от всяка преграда")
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
            press(calculate)
            text = until(lambda: told(heard, start, "Пресметни", loss), f"the {round} loss told")
            last = results.get_child_at_index(results.get_child_count() - 1).get_name()
            assert text == last, f"told {text!r}, the list ends with {last!r}"
            assert calculate.get_state_set().contains(Atspi.StateType.FOCUSED)
            print(f"heard on the focused button: {text}")

        start = len(heard.events)
        press(named(frame, Atspi.Role.PUSH_BUTTON, "Сумирай всичко"))
        total = until(lambda: told(heard, start, "Сумирай всичко",
                                   r"Общо загуби на мощност: \d+(\.\d+)? kW"), "the total told")
        print(f"heard on the focused button: {total}")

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
        shutil.rmtree(home, ignore_errors=True)
    print("results spoken: passed")


if __name__ == "__main__":
    main()
