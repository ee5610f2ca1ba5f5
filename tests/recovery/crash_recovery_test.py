#!/usr/bin/env python3
"""Crash recovery of the real program, driven as a user would with xdotool on screens of its own.

Each session adds and removes partitions and is killed with SIGKILL at a random moment; the next
start must offer the building, and the results list it recovers must be one the session showed at
some moment of its last two seconds, never a torn or an older one. Then a recovery file cut short,
which is reported and kept aside, and one of a program still running, which is not offered.

    crash_recovery_test.py BREVANDO CONTROL_CENTRES PARTITION_BLOCKS

BREVANDO_CRASH_SESSIONS (default 100) and BREVANDO_CRASH_SCREENS (default 10) may be set.
"""

import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BREVANDO, CENTRES, BLOCKS = sys.argv[1:4]
SESSIONS = int(os.environ.get("BREVANDO_CRASH_SESSIONS", "100"))
SCREENS = int(os.environ.get("BREVANDO_CRASH_SCREENS", "10"))
SEED = int(os.environ.get("BREVANDO_CRASH_SEED", str(random.randrange(1 << 30))))
# What the recovered building may lag behind the kill, by the promise the program makes.
PROMISE = 2.0
MAIN_TITLE = "^ Brevando$"
QUESTION_TITLE = "^Brevando$"
BAD_FILE_TITLE = "^Грешка във файла:$"


def centres():
    """The controls' centres and boxes in the window's pixels, from the program's own layout."""
    places = {}
    for name, numbers in re.findall(r"(\w+)=\(([-\d ]+)\)", subprocess.check_output([CENTRES], text=True)):
        places[name] = [int(n) for n in numbers.split()]
    return places


PLACES = centres()
LIST2_TOP = (PLACES["LIST2"][0], PLACES["LIST2_BOX"][1] + 8)


def block_lines(lengths):
    """Each length's block of lines, as the model computes it."""
    out = subprocess.check_output([BLOCKS] + [str(n) for n in lengths], text=True)
    return dict(zip(lengths, [b.strip("\n").split("\n") for b in out.split("=\n")[:-1]]))


class Screen:
    """An Xvfb display of its own, for one session at a time."""

    def __init__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-dpi", "96",
             "-nolisten", "tcp"], pass_fds=[write], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as display:
            self.display = ":" + display.readline().strip()

    def close(self):
        # Ended, not killed, so that it takes its lock file and socket with it: an Xvfb starting
        # meanwhile on a display of a killed one races another for its lock.
        self.xvfb.terminate()
        try:
            self.xvfb.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.xvfb.kill()
            self.xvfb.wait()


class Session:
    """The program on a screen, with a home of its own for its recovery folder and settings."""

    def __init__(self, screen, home):
        self.screen = screen
        self.home = home
        self.env = dict(os.environ, DISPLAY=screen.display, QT_QPA_PLATFORM="xcb",
                        XDG_DATA_HOME=str(home / "data"), XDG_CONFIG_HOME=str(home / "config"),
                        XDG_RUNTIME_DIR=str(home / "runtime"))
        (home / "runtime").mkdir(mode=0o700, parents=True, exist_ok=True)
        self.recovery = home / "data" / "Brevando" / "recovery"

    def start(self):
        self.program = subprocess.Popen([BREVANDO], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=open(self.home / "stderr", "ab"))
        return self.program

    def xdotool(self, *arguments, check=True):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=check,
                              capture_output=True, text=True).stdout

    def windows(self, title):
        return self.xdotool("search", "--onlyvisible", "--name", title, check=False).split()

    def wait_for(self, title, seconds, program=None):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not (program and program.poll() is not None):
            found = self.windows(title)
            if found:
                return found[0]
            time.sleep(0.05)
        return None

    def main_window(self):
        window = self.wait_for(MAIN_TITLE, 30, self.program)
        for pause in (1, 3):
            said = (self.home / "stderr").read_text(errors="replace")
            if window is not None or "could not connect to display" not in said:
                break
            # Now and then the X server turns connections away for a moment while the screens are
            # busy: not the program's doing, so it is started again, a little later.
            (self.home / "stderr").unlink()
            time.sleep(pause)
            self.start()
            window = self.wait_for(MAIN_TITLE, 30, self.program)
        if window is None:
            shown = [self.xdotool("getwindowname", w, check=False).strip()
                     for w in self.windows(".*")]
            said = (self.home / "stderr").read_text(errors="replace")[-2000:]
            raise AssertionError(f"the window did not show within 30 s; shown: {shown}; the "
                                 f"program {self.program.poll()} said: {said}")
        geometry = self.xdotool("getwindowgeometry", "--shell", window)
        place = dict(line.split("=") for line in geometry.split())
        self.corner = (int(place["X"]), int(place["Y"]))
        return self.program

    def at(self, point):
        return [str(self.corner[0] + point[0]), str(self.corner[1] + point[1])]

    def click(self, control):
        return ["mousemove", *self.at(PLACES[control]), "click", "1"]

    def caught_up(self):
        """Returns once the program has read all input sent so far: it owns the X selection of
        the text selected in a field, and answers for it only after the events before."""
        asked = subprocess.run(["xclip", "-o", "-selection", "primary"], env=self.env,
                               capture_output=True, timeout=10)
        if asked.returncode != 0:
            raise AssertionError("the program no longer holds the selection")

    def answer(self, window):
        """Takes the default button of a message box, as Enter does."""
        self.xdotool("windowfocus", "--sync", window, "key", "Return")
        deadline = time.monotonic() + 10
        while window in self.windows(".*") and time.monotonic() < deadline:
            time.sleep(0.05)

    def results(self):
        """Every line of the results list, through the clipboard: a click on the top line gives
        the list the focus, a Ctrl+click after the double-click time takes the selection away, so
        that Ctrl+C copies all."""
        below = (LIST2_TOP[0], LIST2_TOP[1] + 2)
        self.xdotool("mousemove", *self.at(LIST2_TOP), "click", "1")
        time.sleep(0.6)
        self.xdotool("keydown", "ctrl", "mousemove", *self.at(below), "click", "1",
                     "keyup", "ctrl", "key", "ctrl+c")
        for attempt in range(1, 6):
            copied = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                                    env=self.env, capture_output=True, text=True)
            if copied.returncode == 0:
                return copied.stdout.replace("\r", "").split("\n") if copied.stdout else []
            time.sleep(0.2 * attempt)
        raise AssertionError("nothing came from the clipboard")


def kill(program):
    program.send_signal(signal.SIGKILL)
    program.wait()


def drive(session, rng):
    """Adds and removes partitions until the kill. Gives the moment of the kill, the partitions
    added and the states the list went through: each with when the input that made it began to
    go out and when the input of the next one did (never, for the last)."""
    session.start()
    program = session.main_window()
    session.xdotool(*session.click("TEXT2"), "type", "2.5")
    session.xdotool("click", "--repeat", "2", "--delay", "50", "1")
    session.caught_up()
    states = [([], float("-inf"))]
    kill_at = time.monotonic() + rng.uniform(0.3, 5.0)
    killed = []

    def killer():
        time.sleep(max(0.0, kill_at - time.monotonic()))
        killed.append(time.monotonic())
        kill(program)

    timer = threading.Thread(target=killer)
    timer.start()
    length = 0
    top_line = 0
    try:
        while not killed:
            lengths = list(states[-1][0])
            if not lengths or rng.random() < 0.65:
                length += 1
                # xdotool types every word after "type": each text ends its command.
                session.xdotool(*session.click("TEXT1"), "key", "End", "BackSpace", "BackSpace",
                                "BackSpace", "type", str(length))
                session.xdotool(*session.click("TEXT3"), "type", "10")
                session.xdotool(*session.click("COMMAND4"))
                last = session.click("COMMAND1")
                lengths.append(length)
            else:
                # Two places on the top lines in turn, so that two removals make no double click.
                top_line ^= 1
                point = (LIST2_TOP[0], LIST2_TOP[1] + 13 * top_line)
                last = ["mousemove", *session.at(point), "click", "1", "key", "Home",
                        "Delete"]
                lengths.pop(0)
            session.caught_up()
            states.append((lengths, time.monotonic()))
            session.xdotool(*last)
            session.caught_up()
            time.sleep(rng.uniform(0, 0.15))
    except (subprocess.CalledProcessError, AssertionError, subprocess.TimeoutExpired):
        if not killed:
            raise
    timer.join()
    kill_time = killed[0]
    began = [b for _, b in states if b < kill_time]
    return kill_time, length, [(lengths, next_began) for (lengths, _), next_began in
                               zip(states, began[1:] + [float("inf")])]


def crash_session(screen, base, number, rng):
    """One session killed at random; the next start's recovered list, against the session's."""
    session = Session(screen, base / f"session-{number}")
    kill_time, added, states = drive(session, rng)
    valid = [(lengths, max(0.0, kill_time - superseded)) for lengths, superseded in states
             if superseded > kill_time - PROMISE]
    blocks = block_lines(list(range(1, added + 1)))
    session.start()
    try:
        program = session.main_window()
        must_ask = all(lengths for lengths, _ in valid)
        question = session.wait_for(QUESTION_TITLE, 15 if must_ask else 2)
        bad = session.windows(BAD_FILE_TITLE)
        if bad:
            return f"session {number}: the recovery file was damaged", None
        if question is None:
            recovered = []
        else:
            session.answer(question)
            recovered = session.results()
        for lengths, age in reversed(valid):  # the newest that fits
            if recovered == [line for n in lengths for line in blocks[n]]:
                return None, age
        shown = [valid_lengths for valid_lengths, _ in valid]
        found = [int(n) for n in re.findall(r"L = (\d+) m", "\n".join(recovered))]
        return (f"session {number}: recovered the partitions {found}, but in its last "
                f"{PROMISE} s the session showed only {shown}"), None
    finally:
        kill(session.program)
        shutil.rmtree(session.home, ignore_errors=True)


def with_one_partition(session):
    """Starts the program, enters one partition and gives the program once its recovery file is
    there, or None."""
    session.start()
    program = session.main_window()
    # xdotool types every word after "type": each text ends its command.
    for field, text in (("TEXT1", "7"), ("TEXT2", "2.5"), ("TEXT3", "10")):
        session.xdotool(*session.click(field), "type", text)
    session.xdotool(*session.click("COMMAND4"), *session.click("COMMAND1"))
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        if list(session.recovery.glob("*.brevando")):
            return program
        time.sleep(0.05)
    kill(program)
    return None


def damaged_file(screen, base):
    """A recovery file cut short is reported as a bad building file and kept aside, whole as it
    was, and nothing is recovered."""
    session = Session(screen, base / "damaged")
    program = with_one_partition(session)
    if program is None:
        return "no recovery file after a change"
    kill(program)
    recovery = next(session.recovery.glob("*.brevando"))
    cut = recovery.read_bytes()[:-40]
    recovery.write_bytes(cut)
    session.start()
    try:
        program = session.main_window()
        box = session.wait_for(BAD_FILE_TITLE, 15)
        if box is None:
            return "a truncated recovery file was not reported"
        if session.windows(QUESTION_TITLE):
            return "a truncated recovery file was offered"
        session.answer(box)
        kept = list((session.recovery / "damaged").glob("*.brevando"))
        if [k.read_bytes() for k in kept] != [cut]:
            return f"the damaged file was not kept aside whole: {kept}"
        # A building shown would be unsaved, and so written within the promise.
        time.sleep(PROMISE)
        if session.windows(QUESTION_TITLE) or list(session.recovery.glob("*.brevando")):
            return "something was recovered from a damaged file"
        return None
    finally:
        kill(session.program)


def still_running(screen, base):
    """A second program leaves the building of one that runs alone; once that one is killed, the
    next start offers it."""
    session = Session(screen, base / "running")
    first = with_one_partition(session)
    if first is None:
        return "no recovery file after a change"
    second = session.start()
    try:
        time.sleep(3)
        if session.windows(QUESTION_TITLE):
            return "the building of a program still running was offered"
    finally:
        kill(second)
    kill(first)
    third = session.start()
    try:
        third = session.main_window()
        if session.wait_for(QUESTION_TITLE, 15) is None:
            return "the building of the killed program was not offered"
        return None
    finally:
        kill(third)


def main():
    print(f"seed {SEED}: {SESSIONS} sessions on {SCREENS} screens")
    base = Path(tempfile.mkdtemp(prefix="brevando-crash-"))
    screens = [Screen() for _ in range(SCREENS)]
    free = list(screens)
    lock = threading.Lock()

    def on_a_screen(job, *arguments):
        with lock:
            screen = free.pop()
        try:
            return job(screen, base, *arguments)
        except Exception as error:  # noqa: BLE001 - a session's failure is reported with the rest
            return f"{job.__name__} {arguments[:1]}: {error!r}"
        finally:
            with lock:
                free.append(screen)

    started = time.monotonic()
    failures = []
    ages = []
    try:
        with ThreadPoolExecutor(SCREENS) as pool:
            checks = [pool.submit(on_a_screen, damaged_file), pool.submit(on_a_screen, still_running)]
            sessions = [pool.submit(on_a_screen, crash_session, n, random.Random(SEED + n))
                        for n in range(SESSIONS)]
            failures += [f for f in (c.result() for c in checks) if f]
            for outcome in (s.result() for s in sessions):
                failure, age = (outcome, None) if isinstance(outcome, str) else outcome
                if failure:
                    failures.append(failure)
                else:
                    ages.append(age)
    finally:
        for screen in screens:
            screen.close()
        shutil.rmtree(base, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    if ages:
        print(f"recovered states at most {max(ages):.2f} s older than the kill, mean "
              f"{sum(ages) / len(ages):.2f} s ({len(ages)} sessions)")
    print(f"{SESSIONS + 2 - len(failures)} passed, {len(failures)} failed "
          f"in {time.monotonic() - started:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
