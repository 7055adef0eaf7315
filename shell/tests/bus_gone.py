#!/usr/bin/env python3
"""Starts a real program on Xvfb with the accessibility bus, ends that bus
under it, and types into its window: the program keeps working and says once,
in one line on stderr, that the bus is gone (not once per key).

    bus_gone.py PROGRAM

Runs itself again inside a private session bus, as the other bus tests do.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

from private_session import test_on_own_screen

OUTER_LIMIT = 40
INNER_LIMIT = 35
INSIDE = "BUS_GONE_INSIDE"
BUS_GONE_LINE = "se perdió el bus de accesibilidad: los lectores de pantalla ya no leen este programa"


def on_the_bus(pid):
    import pyatspi
    return any(app is not None and app.get_process_id() == pid and app.childCount > 0
               for app in pyatspi.Registry.getDesktop(0))


def bus_daemons():
    """The accessibility bus of this session: its launcher and its daemon."""
    found = subprocess.run(["pgrep", "-s", "0", "-f", "at-spi-bus-launcher|accessibility.conf|at-spi2-registryd"],
                           capture_output=True, text=True).stdout.split()
    return [int(pid) for pid in found]


def run_program(program):
    subprocess.run(["dbus-update-activation-environment", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"],
                   check=True)
    import pyatspi
    # A listener, as a screen reader has: the program's bridge then hands
    # every key to the bus before it takes it.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    with tempfile.TemporaryFile(mode="w+") as errors:
        process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stderr=errors)
        try:
            deadline = time.monotonic() + 15
            while not on_the_bus(process.pid):
                if time.monotonic() > deadline:
                    print("FAIL: the program never came onto the accessibility bus")
                    return 1
                time.sleep(0.1)
            daemons = bus_daemons()
            if not daemons:
                print("FAIL: no accessibility bus found to end")
                return 1
            for pid in daemons:
                os.kill(pid, signal.SIGKILL)
            time.sleep(0.5)
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)],
                           capture_output=True, timeout=10)
            for _ in range(3):
                subprocess.run(["xdotool", "type", "--delay", "20", "1234567890" * 3], check=True)
            time.sleep(0.5)
            alive = process.poll() is None
            errors.seek(0)
            lines = [line for line in errors.read().splitlines() if line.strip()]
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
    print(f"after the bus went, 90 keys: the program {'runs' if alive else 'ended'}; stderr {lines[:5]}"
          f"{' ...' if len(lines) > 5 else ''} ({len(lines)} lines)")
    wanted = [f"{os.path.basename(program)}: {BUS_GONE_LINE}"]
    ok = alive and lines == wanted
    if not ok:
        print(f"FAIL: wanted the program running and stderr {wanted}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(test_on_own_screen(__doc__, __file__, INSIDE, run_program, INNER_LIMIT, OUTER_LIMIT, "bus-gone-"))
