#!/usr/bin/python3
"""What Orca speaks for every control of the real program, from Orca's own output.

Starts Orca without a speech server on the session bus it runs in, starts the program, tabs through
every control with the keyboard until the focus comes round again, and reads what Orca spoke from
its debug log ("SPEECH OUTPUT"): after each Tab, the text that came until the next Tab. Every
control's spoken text must be its own, none spoken twice, and must name the control: every word of
its accessible name, and for the chooser its label. Exits 77 (skipped) where Orca is not installed.
Usage: fields_spoken_test.py PROGRAM
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from atspi_session import (Heard, application, enable_accessibility, program_environment, pump,
                           until, window_of)

SKIPPED = 77
# What a control's accessible name leaves unsaid: Qt on X11 names the editable chooser by its text.
SPOKEN_LABELS = {"Въздух                       - 0.022 W/m.K": "Избери материал:"}


def speech(log):
    """What Orca spoke, in order, once the program's frame came up."""
    spoken = [re.sub(r"\{'established'.*$", "", line.split("SPEECH OUTPUT: ", 1)[1]).strip()
              for line in log.splitlines() if "SPEECH OUTPUT: " in line]
    spoken = [text[1:-1] if text[:1] == "'" and text[-1:] == "'" else text for text in spoken]
    return spoken[spoken.index("Brevando frame."):]


def after_each_tab(spoken):
    """The texts spoken after each Tab, one per Tab, each joined into one."""
    said = []
    for text in spoken:
        if text.strip() == "tab":
            said.append([])
        elif said:
            said[-1].append(text)
    return [" ".join(texts) for texts in said]


def stop(process, seconds):
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    program = sys.argv[1]
    if not shutil.which("orca"):
        print("SKIPPED: Orca is not installed (scripts/setup.sh installs it: apt-get install orca)")
        sys.exit(SKIPPED)
    enable_accessibility()
    focused = []
    heard = Heard(("object:state-changed:focused",))
    scratch = tempfile.mkdtemp()
    log = os.path.join(scratch, "orca.log")
    orca = subprocess.Popen(["orca", f"--debug-file={log}"], env=dict(os.environ, HOME=scratch),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process = None
    try:
        until(lambda: application(name="orca"), "Orca on the accessibility bus")
        # Orca listens to the programs' events a moment after it joins the bus.
        pump(2)
        process = subprocess.Popen([program], env=program_environment())
        window_of(process.pid, seconds=60)
        pump(1)
        # The controls that took the focus, by name, from Tab to Tab until the first comes again.
        for _ in range(40):
            start = len(heard.events)
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            until(lambda: [event for event in heard.since(start)
                           if event[0] == "object:state-changed:focused" and event[3] == "1"],
                  "the focus moving on Tab")
            pump(0.8)
            name = [event for event in heard.since(start) if event[3] == "1"][-1][1]
            if name in focused:
                break
            focused.append(name)
    finally:
        if process:
            stop(process, 20)
        # Orca writes its log as it leaves.
        started = time.monotonic()
        stop(orca, 30)
        print(f"Orca left in {time.monotonic() - started:.1f} s")
    with open(log, encoding="utf-8", errors="replace") as text:
        said = after_each_tab(speech(text.read()))
    shutil.rmtree(scratch, ignore_errors=True)
    failures = []
    for control, spoken in zip(focused, said):
        print(f"{control!r}: Orca spoke {spoken!r}")
        words = [word for word in re.split(r"[\s()]+", control) if word]
        missing = [word for word in words if word not in spoken]
        label = SPOKEN_LABELS.get(control)
        if label and label not in spoken:
            missing.append(label)
        if missing:
            failures.append(f"{control!r}: {missing} not spoken")
        if said.count(spoken) > 1:
            failures.append(f"{control!r}: {spoken!r} spoken for another control too")
    if len(said) < len(focused):
        failures.append(f"{len(focused)} controls took the focus, Orca spoke after {len(said)} Tabs")
    if len(focused) < 10:
        failures.append(f"only {len(focused)} controls reached by Tab: {focused}")
    if failures:
        sys.exit("FAIL:\n" + "\n".join(failures))
    print(f"fields spoken: passed, {len(focused)} controls")


if __name__ == "__main__":
    main()
