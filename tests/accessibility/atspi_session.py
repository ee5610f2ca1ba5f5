"""What the AT-SPI tests share: the session's accessibility switched on as a screen reader does,
the program found on the bus, and waiting with the events flowing."""
import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 20
HEARD = []  # every event heard, shown when a step fails


def program_environment():
    """The program's environment on the test's X display, with data and settings of its own: no
    recovered building of another run asks first."""
    home = tempfile.mkdtemp()
    atexit.register(shutil.rmtree, home, ignore_errors=True)
    return dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=home + "/data",
                XDG_CONFIG_HOME=home + "/config")


def enable_accessibility():
    """What a screen reader does when it starts: accessibility on, for every program of the
    session."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                    "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                   check=True, stdout=subprocess.DEVNULL)


class Heard:
    """The events of these kinds that reach the listener: (kind, source name, source role,
    text)."""

    def __init__(self, kinds):
        self.events = HEARD
        self.listener = Atspi.EventListener.new(self.hear)
        for kind in kinds:
            self.listener.register(kind)

    def hear(self, event):
        source = event.source
        if event.type.startswith("object:state-changed"):
            data = str(event.detail1)  # "1" when the state is set, "0" when it goes
        else:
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


def until(condition, what, seconds=TIMEOUT):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        pump(0.1)
    for event in HEARD[-15:]:
        print("heard:", event, file=sys.stderr)
    sys.exit(f"FAIL: {what} within {seconds} s")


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


def application(pid=None, name=None):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is None:
            continue
        if (pid is not None and app.get_process_id() == pid) or (name and app.get_name() == name):
            return app
    return None


def window_of(program_pid, frame_name="Brevando", seconds=TIMEOUT):
    """The program's frame, once its controls are on the bus, with the keyboard: the X server runs
    no window manager, and the window is given the keyboard as one would. A program built with
    the sanitizers, beside a screen reader, on a loaded machine may take seconds more to come."""
    app = until(lambda: application(pid=program_pid), "the program on the accessibility bus",
                seconds)
    frame = until(lambda: named(app, Atspi.Role.FRAME, frame_name), f'a frame "{frame_name}"')
    subprocess.run(["xdotool", "search", "--sync", "--pid", str(program_pid), "--name",
                    "^ Brevando$", "windowfocus", "--sync"], check=True, timeout=TIMEOUT)
    until(lambda: named(frame, Atspi.Role.PUSH_BUTTON, "Пресметни"), "the window's controls")
    return app, frame
