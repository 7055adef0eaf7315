#!/usr/bin/env python3
"""Starts a real program on Xvfb with the accessibility bus and changes its
table as a user of a screen reader does, from the keyboard: a cell changed in
place (F2, typing, Enter) read back through the bus as the stored float, a
text its add would refuse refused with the same box, a row removed with Supr,
and changes undone with Ctrl+Z and redone with Ctrl+Y, each heard in one
notification; then closes it with Salir, which must end it with exit code 0.

    a11y_table_changes.py PROGRAM

The program's file name chooses what is done (student_grades,
linear_regression, array_operations). Like a11y_bus.py, it runs itself again
in a private session bus and kills every process it started.
"""
import os
import subprocess
import sys

import a11y_bus as bus
from atspi_reading import Problems, end_with_salir, find_application, find_one, press, pump, shown, wait_for
from private_session import test_on_own_screen

OUTER_LIMIT = 40
INNER_LIMIT = 35
INSIDE = "A11Y_TABLE_CHANGES_INSIDE"
CONVERSION = "'{}' no es un valor de punto flotante válido"

pyatspi = None


def keys(*names):
    bus.keys(*names)
    pump(0.2)


def heard_after(heard, problems, told, *pressed):
    """Keys, and the one notification they bring."""
    heard.clear()
    keys(*pressed)
    heard.require_notice(told, problems)


def type_keys(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)
    pump(0.2)


def refused(app, heard, problems, view, read, typed, box):
    """F2 on the current cell, a text its add refuses, Enter: the add's box, and
    the view reads as before."""
    before = read(view)
    heard.clear()
    keys("F2")
    if typed:
        type_keys(typed)
    else:
        keys("BackSpace")
    keys("Return")
    bus.acknowledge_message(app, os.path.basename(bus.PROGRAM), box)
    heard.require_notice(None, problems)
    problems.check(read(view) == before, f"after {typed!r} was refused the view reads {read(view)}, not {before}")


def student_grades(app, frame, heard, problems):
    grid = find_one(frame, pyatspi.ROLE_TABLE, "Alumnos")
    for name, grade in (("Carla", "6"), ("Ana", "9.5"), ("Luis", "7")):
        bus.type_into(find_one(frame, pyatspi.ROLE_TEXT, "Nombre"), name)
        bus.type_into(find_one(frame, pyatspi.ROLE_TEXT, "Nota"), grade)
        press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Agregar"))
        wait_for(lambda: any(row[1] == name for row in bus.grid_rows(grid)), f"{name} in the grid")
    bus.focus_by_tab(frame, "Nota", heard)
    # Row 2's grade, typed anew in place: the bus reads the stored float.
    keys("Down", "Right")
    heard.clear()
    keys("F2")
    type_keys("5.6")
    keys("Return")
    heard.require_notice("Nota de la fila 2: 5.59999990463257", problems)
    wanted = [["1", "Carla", "6"], ["2", "Ana", "5.59999990463257"], ["3", "Luis", "7"], ["", "", ""]]
    problems.check(bus.grid_rows(grid) == wanted, f"after the change the grid reads {bus.grid_rows(grid)}")
    refused(app, heard, problems, grid, bus.grid_rows, "cinco", CONVERSION.format("cinco"))
    # Supr on row 2 of 3: the rows left numbered again, the empty row after them.
    heard_after(heard, problems, "Fila 2 borrada", "Delete")
    wanted = [["1", "Carla", "6"], ["2", "Luis", "7"], ["", "", ""]]
    problems.check(bus.grid_rows(grid) == wanted, f"after Supr the grid reads {bus.grid_rows(grid)}")
    # An ordering undone and redone.
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Orden de Mérito"))
    sorted_rows = [["1", "Luis", "7"], ["2", "Carla", "6"], ["", "", ""]]
    wait_for(lambda: bus.grid_rows(grid) == sorted_rows, "the merit order")
    bus.focus_by_tab(frame, "Nota", heard)
    heard_after(heard, problems, "Deshecho: Orden de Mérito; 2 alumnos", "ctrl+z")
    problems.check(bus.grid_rows(grid) == wanted, f"after Ctrl+Z the grid reads {bus.grid_rows(grid)}")
    heard_after(heard, problems, "Rehecho: Orden de Mérito; 2 alumnos", "ctrl+y")
    problems.check(bus.grid_rows(grid) == sorted_rows, f"after Ctrl+Y the grid reads {bus.grid_rows(grid)}")
    # Back to before the removal, and to before the change.
    heard_after(heard, problems, "Deshecho: Orden de Mérito; 2 alumnos", "ctrl+z")
    heard_after(heard, problems, "Deshecho: borrar la fila 2; 3 alumnos", "ctrl+z")
    heard_after(heard, problems, "Deshecho: cambiar la fila 2; 3 alumnos", "ctrl+z")
    wanted = [["1", "Carla", "6"], ["2", "Ana", "9.5"], ["3", "Luis", "7"], ["", "", ""]]
    problems.check(bus.grid_rows(grid) == wanted, f"undone, the grid reads {bus.grid_rows(grid)}")


def linear_regression(app, frame, heard, problems):
    grid = find_one(frame, pyatspi.ROLE_TABLE, "Puntos")
    for number, (x, y) in enumerate((("1", "3"), ("2", "5"), ("3", "8")), start=1):
        bus.type_into(find_one(frame, pyatspi.ROLE_TEXT, "x"), x)
        bus.type_into(find_one(frame, pyatspi.ROLE_TEXT, "y"), y)
        press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Agregar"))
        wait_for(lambda: len(bus.grid_rows(grid)) > number, f"point {number} in the grid")
    equation = find_one(frame, pyatspi.ROLE_TEXT, "Ecuacion")
    bus.focus_by_tab(frame, "y", heard)
    # The third y mistyped: mended in place; the equation waits for Calcular.
    keys("Down", "Down", "Right")
    heard.clear()
    keys("F2")
    type_keys("7")
    keys("Return")
    heard.require_notice("Y de la fila 3: 7", problems)
    refused(app, heard, problems, grid, bus.grid_rows, "", "No se ingresaron completamente los datos")
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Calcular"))
    wait_for(lambda: shown(equation) == "Y = 2 X + 1", "the line through the mended points")
    points = bus.grid_rows(grid)
    # Limpiar by mistake, then Ctrl+Z: every point back, and the same line.
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Limpiar"))
    wait_for(lambda: bus.grid_rows(grid) == [["", "", ""]], "the grid cleared")
    bus.focus_by_tab(frame, "y", heard)
    heard_after(heard, problems, "Deshecho: Limpiar; 3 puntos", "ctrl+z")
    problems.check(bus.grid_rows(grid) == points, f"after Ctrl+Z the grid reads {bus.grid_rows(grid)}, not {points}")
    problems.check(shown(equation) == "", f"the equation reads {shown(equation)!r} before Calcular")
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Calcular"))
    wait_for(lambda: shown(equation) == "Y = 2 X + 1", "the same line again")
    # Supr on row 2 of 3.
    bus.focus_by_tab(frame, "y", heard)
    keys("Down")
    heard_after(heard, problems, "Fila 2 borrada", "Delete")
    wanted = [["1", "1", "3"], ["2", "3", "7"], ["", "", ""]]
    problems.check(bus.grid_rows(grid) == wanted, f"after Supr the grid reads {bus.grid_rows(grid)}")


def array_operations(app, frame, heard, problems):
    items = find_one(frame, pyatspi.ROLE_LIST, "Elementos")
    bus.type_into(find_one(frame, pyatspi.ROLE_TEXT, "Numero de Elementos"), "3")
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Ingresar"))
    for i, value in enumerate(("7", "3", "7")):
        bus.answer_prompt(app, "Ingreso", f"elemento[{i}]:", value)
    wait_for(lambda: bus.list_items(items) == ["7", "3", "7"], "the three elements")
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Eliminar"))
    bus.answer_prompt(app, "Buscar", "Dato a eliminar : ", "7")
    bus.acknowledge_message(app, "array_operations", "Dato eliminado")
    wait_for(lambda: bus.list_items(items) == ["3", "7"], "the first 7 removed")
    bus.focus_by_tab(frame, "Numero de Elementos", heard)
    heard_after(heard, problems, "Deshecho: Eliminar; 3 elementos", "ctrl+z")
    problems.check(bus.list_items(items) == ["7", "3", "7"], f"after Ctrl+Z the list reads {bus.list_items(items)}")
    # The second element changed in place, as Modificar changes it.
    keys("Down")
    heard.clear()
    keys("F2")
    type_keys("0.1")
    keys("Return")
    heard.require_notice("Línea 2: 0.100000001490116", problems)
    problems.check(bus.list_items(items) == ["7", "0.100000001490116", "7"],
                   f"after the change the list reads {bus.list_items(items)}")
    refused(app, heard, problems, items, bus.list_items, "x", CONVERSION.format("x"))
    heard_after(heard, problems, "Línea 2 borrada", "Delete")
    problems.check(bus.list_items(items) == ["7", "7"], f"after Supr the list reads {bus.list_items(items)}")


USES = {"student_grades": ("Alumnos", student_grades), "linear_regression": ("Regresion Lineal", linear_regression),
        "array_operations": ("Operaciones Basicas en un Arreglo", array_operations)}


def run_program(program):
    global pyatspi
    name = os.path.basename(program)
    if name not in USES:
        print(f"no use is known for {name}")
        return 2
    caption, use = USES[name]
    subprocess.run(["dbus-update-activation-environment", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"],
                   check=True)
    import pyatspi as atspi
    pyatspi = bus.pyatspi = atspi
    heard = bus.Announcements()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    for scaling in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ACCESSIBILITY"):
        env.pop(scaling, None)
    bus.PROGRAM, bus.PROGRAM_ENV = program, env
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL)
    try:
        app = find_application(process.pid, name)
        frame = wait_for(lambda: next((w for w in app if w is not None and w.name == caption), None),
                         f"the window {caption!r}")
        problems = Problems()
        use(app, frame, heard, problems)
        end_with_salir(frame, process, problems)
        return problems.report(name)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


if __name__ == "__main__":
    sys.exit(test_on_own_screen(__doc__, __file__, INSIDE, run_program, INNER_LIMIT, OUTER_LIMIT, "a11y-changes-"))
