#!/usr/bin/env python3
"""Fills array_operations' list of 100 through its prompts (Ingresar) and
empties it again (Limpiar), cycle after cycle, with the accessibility bus on
and a listener on it as a screen reader listens; then opens and closes its
boxes (a message, an error box), cycle after cycle. The program's resident
memory must stay flat: after a warm-up, it grows less than a small bound a
cycle over the cycles after it. Each prompt and box is answered from the
keyboard as a user answers it (a digit, Return), the keys sent once it holds
the keyboard; the count, the buttons and the list are read and used through
the bus. The program must print nothing and end with Salir.

    a11y_prompts_soak.py PROGRAM

Run in a private session bus on a screen of its own, as a11y_bus.py is.
"""
import ctypes
import os
import subprocess
import sys
import tempfile
import time

from atspi_reading import WAIT, Problems, end_running_and_quiet, find_application, find_one, press, pump, wait_for
from private_session import test_on_own_screen

OUTER_LIMIT = 110
INNER_LIMIT = 100
INSIDE = "A11Y_PROMPTS_SOAK_INSIDE"
ELEMENTS = 100
CYCLES = 32
AT_LEAST = 30  # cycles, where a loaded machine runs fewer in the time given
WARM_UP = 10
# Boxes a cycle, half messages, half error boxes: each opened by Ingresar's
# Press, which clicks in 0.1 s.
BOXES = 20
BOX_CYCLES = 12
BOX_WARM_UP = 4
# Resident growth a cycle allowed over the cycles after the warm-up: what
# each box once left behind (its icons' pixmaps: 380 KiB a cycle of prompts,
# 40 KiB a cycle of boxes) is above it; a flat run grows under 1 KiB a cycle.
BOUND_KIB = 24
SPENT_AT_MOST = 40  # seconds for the cycles of prompts

pyatspi = None


class Keyboard:
    """Keys typed into the window that holds the X keyboard (XTEST), and that
    window, asked of the X server directly: a prompt in a few milliseconds."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong),
                                          ctypes.POINTER(ctypes.c_int)]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x.XOpenDisplay(os.environ["DISPLAY"].encode())
        if not self.display:
            raise RuntimeError("no X display")

    def focus(self):
        window, revert = ctypes.c_ulong(), ctypes.c_int()
        self.x.XGetInputFocus(self.display, ctypes.byref(window), ctypes.byref(revert))
        return window.value

    def type(self, *keysyms):
        for keysym in keysyms:
            code = self.x.XKeysymToKeycode(self.display, keysym)
            self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
            self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x.XSync(self.display, 0)

    def close(self):
        self.x.XCloseDisplay(self.display)


XK_1 = 0x31
XK_RETURN = 0xFF0D
RETYPED_AFTER = 0.5
CLIENT_IDS = 0x1FFFFF  # the part of a window's id that its X client picks


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def answer(keyboard, main_window, answered, what, *keys):
    """Answers the next window of the program (a prompt, a box) as soon as it
    holds the keyboard, with keys, as a user types them."""
    deadline = time.monotonic() + WAIT
    while True:
        now = keyboard.focus()
        # A window of the program's own X client (between two prompts the
        # root may hold the keyboard), neither its window nor one answered.
        if now & ~CLIENT_IDS == main_window & ~CLIENT_IDS and now != main_window and now not in answered:
            break
        if time.monotonic() > deadline:
            raise RuntimeError(f"{what} never took the keyboard")
        pump()
    answered.add(now)
    # Keys that reach a window before it is ready for them are typed again.
    while keyboard.focus() == now:
        keyboard.type(*keys)
        retyped = time.monotonic() + RETYPED_AFTER
        while keyboard.focus() == now and time.monotonic() < retyped:
            pump()
        if time.monotonic() > deadline:
            raise RuntimeError(f"{what} never closed")


def growth_checked(problems, what, resident, warm_up):
    """The growth a cycle after the warm-up, checked against the bound."""
    print(f"  {what}: {len(resident)} cycles, resident KiB: {resident}")
    if not problems.check(len(resident) > warm_up + 1, f"{what}: only {len(resident)} cycles"):
        return
    measured = resident[warm_up:]
    growth = (measured[-1] - measured[0]) / (len(measured) - 1)
    print(f"  {what}: after {warm_up} cycles, {growth:.1f} KiB a cycle")
    problems.check(growth < BOUND_KIB, f"{what}: resident memory grew {growth:.1f} KiB a cycle over"
                   f" {len(measured)} cycles")


def run_program(program):
    global pyatspi
    subprocess.run(["dbus-update-activation-environment", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"],
                   check=True)
    import pyatspi as reading
    pyatspi = reading
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    heard = [0]

    def listen(event):
        heard[0] += 1
    # What a screen reader listens to, so that the bridge tells all of it.
    events = ("window:activate", "window:deactivate", "focus:", "object:state-changed", "object:text-changed",
              "object:children-changed", "object:property-change", "object:text-caret-moved")
    pyatspi.Registry.registerEventListener(listen, *events)
    keyboard = Keyboard()
    with tempfile.TemporaryFile("w+") as errors:
        process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stderr=errors)
        try:
            app = find_application(process.pid, "the program")
            frame = wait_for(lambda: next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME),
                                          None), "its window")
            problems = Problems()
            count = find_one(frame, pyatspi.ROLE_TEXT, "Numero de Elementos")
            listed = find_one(frame, pyatspi.ROLE_LIST, "Elementos")
            fill, empty = (find_one(frame, pyatspi.ROLE_PUSH_BUTTON, name) for name in ("Ingresar", "Limpiar"))
            # The window, as the X server knows it.
            main_window = int(subprocess.run(["xdotool", "search", "--name", f"^{frame.name}$"],
                                             capture_output=True, text=True, check=True).stdout.split()[0])

            def type_count(text):
                count.queryEditableText().setTextContents(text)
                wait_for(lambda: count.queryText().getText(0, -1) == text, f"the count {text!r}")

            # The prompts: the list filled through 100 of them, then emptied
            # (Limpiar empties the count too).
            resident = []
            began = time.monotonic()
            for cycle in range(CYCLES):
                type_count(str(ELEMENTS))
                press(fill)
                answered = set()
                for number in range(ELEMENTS):
                    answer(keyboard, main_window, answered, f"prompt {number + 1} of cycle {cycle + 1}", XK_1,
                           XK_RETURN)
                wait_for(lambda: listed.childCount == ELEMENTS, f"{ELEMENTS} elements listed")
                press(empty)
                wait_for(lambda: listed.childCount == 0, "the list emptied")
                pump(0.05)
                resident.append(resident_kib(process.pid))
                if time.monotonic() - began > SPENT_AT_MOST:
                    break
            print(f"  {time.monotonic() - began:.1f} s for the prompts, {heard[0]} events heard")
            problems.check(len(resident) >= AT_LEAST, f"only {len(resident)} cycles in {SPENT_AT_MOST} s")
            growth_checked(problems, "prompts", resident, WARM_UP)

            # The boxes: a count out of range (a message, its OK) and one that
            # is no number (an error box, its sign and its OK), each closed
            # by Return.
            resident = []
            began = time.monotonic()
            for cycle in range(BOX_CYCLES):
                answered = set()
                for text in ("101", "x"):
                    type_count(text)
                    for number in range(BOXES // 2):
                        press(fill)
                        answer(keyboard, main_window, answered, f"box {text!r} {number + 1} of cycle {cycle + 1}",
                               XK_RETURN)
                pump(0.05)
                resident.append(resident_kib(process.pid))
            print(f"  {time.monotonic() - began:.1f} s for the boxes")
            growth_checked(problems, "boxes", resident, BOX_WARM_UP)
            end_running_and_quiet(frame, process, problems, errors)
            return problems.report(os.path.basename(program))
        finally:
            keyboard.close()
            if process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    sys.exit(test_on_own_screen(__doc__, __file__, INSIDE, run_program, INNER_LIMIT, OUTER_LIMIT, "a11y-prompts-"))
