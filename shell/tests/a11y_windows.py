#!/usr/bin/env python3
"""Starts a real program with the accessibility bus on three desktops (X11
without a window manager, X11 with openbox, and Wayland: Weston in a window
of the X display, so that xdotool's keys reach it as a keyboard's do) and
checks, through the bus as a screen reader reads it and with real keys:

- its window is a frame named by its caption, and no name in it carries
  leading or trailing blanks;
- F11 from an edit opens the chart, a frame named "Gráfica - <caption>"
  and nothing more, holding a chart (a picture) with a description (beside
  the window where a window manager or nothing places it), and after Escape
  the keys typed at once land in that edit;
- its error box (and array_operations' prompt) is an alert (a dialog) named
  by its title;
- Salir ends it with exit code 0.

    a11y_windows.py PROGRAM

Like a11y_bus.py it runs itself again inside a private session bus and
kills every process it started when it ends or its time is up.
"""
import os
import subprocess
import sys
import time

from displays import Weston, start_xvfb
from atspi_reading import Problems, descendants, end_with_salir, find_one, press, shown, top_level, wait_for
from private_session import run_within, test_one_program

OUTER_LIMIT = 110
INNER_LIMIT = 100
SCREEN = (1280, 1024)
INSIDE = "A11Y_WINDOWS_INSIDE"

pyatspi = None  # imported once the session bus is set

# Per program: its caption, and the button that ends in its error box once
# every edit holds "x" (array_operations: the prompt first, cancelled).
PROGRAMS = {
    "student_grades": ("Alumnos", "Agregar", None),
    "array_operations": ("Operaciones Basicas en un Arreglo", "Insertar", "Insercion"),
    "linear_regression": ("Regresion Lineal", "Agregar", None),
    "complex_numbers": ("Numeros Complejos", "Calcular", None),
    "plane_points": ("Puntos del Plano Cartesiano", "Calcular", None),
}


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class Desktop:
    """On the one Xvfb of the run: nothing else, openbox, or Weston in a
    window as large as the screen; keys are typed on that display. (One X
    server for the whole run: the bus's registry lives as long as its display.)"""

    def __init__(self, kind, display):
        self.kind = kind
        self.display = display
        self.manager = None
        self.weston = None
        if kind == "openbox":
            self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.x_env(), stdin=subprocess.DEVNULL,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(0.5)
        elif kind == "weston":
            self.weston = Weston(x_display=display, size=SCREEN)

    def x_env(self):
        return dict(os.environ, DISPLAY=self.display)

    def program_env(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        for scaling in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ACCESSIBILITY"):
            env.pop(scaling, None)
        if self.weston:
            return self.weston.env(env)
        return dict(env, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")

    def keys(self, *keys):
        """Typed 30 ms apart, as a fast typist types them."""
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "30", *keys], env=self.x_env(), check=True)

    def places_windows_itself(self):
        return self.weston is not None

    def stop(self):
        if self.weston:
            self.weston.stop()
        if self.manager:
            self.manager.terminate()
            self.manager.wait()


def check_names(root, problems, where):
    for control in [root, *descendants(root)]:
        name = control.name or ""
        problems.check(name == name.strip(), f"{where}: the {control.getRoleName()} {name!r} is named with blanks")


def check_chart_by_f11(app, window, caption, edit, desktop, problems):
    """F11 from the edit opens the chart; Escape closes it and the keys typed
    right after it land in the edit."""
    what = f"{desktop.kind}, the edit {edit.name!r}"
    before = shown(edit)
    edit.queryComponent().grabFocus()
    wait_for(lambda: edit.getState().contains(pyatspi.STATE_FOCUSED), f"{what} to have the focus")
    desktop.keys("F11")
    chart = top_level(app, pyatspi.ROLE_FRAME, f"Gráfica - {caption}")
    wait_for(lambda: any(c.getState().contains(pyatspi.STATE_FOCUSED) for c in descendants(chart)),
             f"{what}: the keyboard in the chart")
    pictures = [c for c in descendants(chart) if c.getRole() == pyatspi.ROLE_CHART]
    problems.check(len(pictures) == 1, f"{what}: the chart window holds {len(pictures)} charts, not one")
    picture = pictures[0] if pictures else chart
    opened = f"{chart.name!r} holding the chart {picture.name!r} ({picture.description!r})"
    problems.check(picture.description != "", f"{what}: the chart has no description")
    problems.check(chart.description == "", f"{what}: the window says {chart.description!r} beside its title")
    check_names(chart, problems, f"{what}: the chart")
    if not desktop.places_windows_itself():
        placed, beside = extents(chart), extents(window)
        problems.check(placed[0] >= 0 and placed[1] >= 0 and placed[0] + placed[2] <= SCREEN[0] and
                       placed[1] + placed[3] <= SCREEN[1], f"{what}: the chart at {placed} is not whole on the screen")
        problems.check(not overlap(placed, beside), f"{what}: the chart at {placed} covers the window at {beside}")
    desktop.keys("Escape", "7")
    try:
        wait_for(lambda: shown(edit) == before + "7", f"{what}: the 7 typed after Escape")
    except RuntimeError:
        problems.append(f"{what}: the 7 typed right after Escape did not reach the edit (it reads {shown(edit)!r})")
    problems.check(not showing(chart), f"{what}: Escape left the chart open")
    problems.check(edit.getState().contains(pyatspi.STATE_FOCUSED), f"{what}: the focus is not back in the edit")
    edit.queryEditableText().setTextContents(before)
    print(f"  {what}: F11 opened {opened}; Escape, then 7")


def check_boxes(app, window, program, desktop, problems):
    _, button, prompt = PROGRAMS[program]
    for edit in (c for c in descendants(window) if c.getRole() == pyatspi.ROLE_TEXT):
        edit.queryEditableText().setTextContents("x")
    press(find_one(window, pyatspi.ROLE_PUSH_BUTTON, button))
    if prompt:
        dialog = top_level(app, pyatspi.ROLE_DIALOG, prompt)
        print(f"  {desktop.kind}: the prompt is a dialog named {dialog.name!r}")
        press(find_one(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancelar"))
    box = top_level(app, pyatspi.ROLE_ALERT, program)
    check_names(box, problems, f"{desktop.kind}: the error box")
    print(f"  {desktop.kind}: the error box is an alert named {box.name!r}")
    press(find_one(box, pyatspi.ROLE_PUSH_BUTTON, "Aceptar"))
    wait_for(lambda: not showing(box), "the error box to close")
    for edit in (c for c in descendants(window) if c.getRole() == pyatspi.ROLE_TEXT):
        edit.queryEditableText().setTextContents("")


def run_on(desktop, program):
    name = os.path.basename(program)
    caption = PROGRAMS[name][0]
    problems = Problems()
    process = subprocess.Popen([program], env=desktop.program_env(), stdin=subprocess.DEVNULL)
    try:
        on_bus = lambda: next((a for a in pyatspi.Registry.getDesktop(0)  # noqa: E731
                               if a is not None and a.get_process_id() == process.pid and a.childCount > 0), None)
        try:
            app = wait_for(on_bus, f"{name} on the bus", timeout=15)
        except RuntimeError:
            if process.poll() is None:
                raise
            # It ended before it showed (under a full machine's load it has
            # once failed to reach a display just started): once more.
            print(f"{desktop.kind}: {name} ended at start with exit code {process.returncode}; starting it again")
            process = subprocess.Popen([program], env=desktop.program_env(), stdin=subprocess.DEVNULL)
            app = wait_for(on_bus, f"{name} on the bus", timeout=15)
        window = top_level(app, pyatspi.ROLE_FRAME, caption)
        print(f"{desktop.kind}: {window.getRoleName()} {window.name!r}")
        check_names(window, problems, f"{desktop.kind}: the window")
        edits = [c for c in descendants(window) if c.getRole() == pyatspi.ROLE_TEXT]
        problems.check(edits, f"{desktop.kind}: the window has no edit")
        # Every edit where nothing else moves the windows; the first elsewhere.
        for edit in edits if desktop.kind == "x11" else edits[:1]:
            check_chart_by_f11(app, window, caption, edit, desktop, problems)
        check_boxes(app, window, name, desktop, problems)
        end_with_salir(window, process, problems, f"{desktop.kind}: ")
    except Exception as error:  # noqa: BLE001 - any failure is the test's failure
        problems.append(f"{desktop.kind}: {error}")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return problems


def run_program(program):
    global pyatspi
    name = os.path.basename(program)
    if name not in PROGRAMS:
        print(f"no use is known for {name}")
        return 2
    import pyatspi as atspi
    pyatspi = atspi
    problems = Problems()
    server, display = start_xvfb(f"{SCREEN[0]}x{SCREEN[1]}x24")
    try:
        # The bus's helpers (the registry) need this display and this session bus.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                        "XDG_RUNTIME_DIR"], env=dict(os.environ, DISPLAY=display), check=True)
        for kind in ("x11", "openbox", "weston"):
            desktop = Desktop(kind, display)
            try:
                problems += run_on(desktop, program)
            finally:
                desktop.stop()
    finally:
        server.terminate()
        server.wait()
    for problem in problems:
        print(f"FAIL: {problem}")
    print(f"{name}: {'ok' if not problems else f'{len(problems)} problems'}")
    return 1 if problems else 0


def inside(program):
    return run_within(run_program, program, INNER_LIMIT)


def main():
    return test_one_program(__doc__, __file__, INSIDE, inside, OUTER_LIMIT, "a11y-windows-")


if __name__ == "__main__":
    sys.exit(main())
