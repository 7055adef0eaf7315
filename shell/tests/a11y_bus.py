#!/usr/bin/env python3
"""Starts a real program on Xvfb with the accessibility bus (AT-SPI, what Orca
reads), does one calculation or add in its window through that bus, reads every
control's role, name and shown value as a screen reader does, prints them, asks
an edit what no screen reader would (offsets far outside its text, a pasted
NUL), and closes the program with its Salir button, which must end it with
exit code 0.

    a11y_bus.py PROGRAM

The program's file name chooses what is done in its window. The script runs
itself again inside a private session bus (dbus-run-session) with a private
runtime folder, so parallel runs never share a bus, and at the end, or when the
time is up, kills every process it started.
"""
import os
import subprocess
import sys
import time
from collections import namedtuple

from atspi_reading import (WAIT, Problems, descendants, end_with_salir, find_all, find_application, find_one,
                           interfaces, press, pump, role_name, shown, top_level, wait_for)
from private_session import test_on_own_screen

# The whole run, start-up of the buses included; the inner limit leaves the
# outer one time to report and sweep.
OUTER_LIMIT = 30
INNER_LIMIT = 25
INSIDE = "A11Y_BUS_INSIDE"

# The keys that open a context menu: the Menu key comes from the X server as
# X11 sends it, a context menu event from the keyboard before the key itself.
# An entry with a key of its own is named with the key after a tab, as Qt
# names its own editing entries.
MENU_KEYS = ("shift+F10", "Menu")
COPY_ENTRY = "Copiar\tControl+C"
CHART_ENTRY = "Gráfica…\tF11"

pyatspi = None  # imported once DISPLAY and the session bus are set
PROGRAM = PROGRAM_ENV = None  # the program under test and its environment


def control_at(root, group, left, top):
    """The control at a designed position inside a named group box: this Qt's
    bus carries no object names, and the result labels share their captions'
    names until they are named by what they show."""
    def corner(accessible):
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x, extents.y
    panel = find_one(root, pyatspi.ROLE_PANEL, group)
    origin = corner(panel)
    at = [c for c in panel if c is not None and corner(c) == (origin[0] + left, origin[1] + top)]
    if len(at) != 1:
        raise RuntimeError(f"{len(at)} controls at {left}, {top} in {group!r}")
    return at[0]


def labelled_by(accessible):
    """The names of the controls that a screen reader reads as this one's labels."""
    return [relation.getTarget(i).name for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def grid_rows(table):
    """A grid as a screen reader walks it: each row's header, then its cells."""
    view = table.queryTable()
    rows = []
    for r in range(view.nRows):
        header = view.getRowHeader(r)
        cells = [shown(view.getAccessibleAt(r, c)) for c in range(view.nColumns)]
        rows.append([header.name if header is not None else ""] + cells)
    return rows


def grid_headers(table):
    view = table.queryTable()
    return [(view.getColumnHeader(c).name if view.getColumnHeader(c) is not None else "")
            for c in range(view.nColumns)]


def list_items(view):
    return [shown(item) for item in view if item is not None]


# ---- acting as a user of a screen reader does ----

def type_into(edit, text):
    edit.queryEditableText().setTextContents(text)
    wait_for(lambda: shown(edit) == text, f"{text!r} in the edit {edit.name!r}")


def answer_prompt(app, caption, prompt, text):
    box = top_level(app, pyatspi.ROLE_DIALOG, caption, holding=prompt)
    edit = find_one(box, pyatspi.ROLE_TEXT, prompt)
    print(f"  prompt {caption!r}: edit named {edit.name!r}, answered {text!r}")
    type_into(edit, text)
    press(find_one(box, pyatspi.ROLE_PUSH_BUTTON, "Aceptar"))


def acknowledge_message(app, title, text):
    box = top_level(app, pyatspi.ROLE_ALERT, title, holding=text)
    read = [c.name for c in descendants(box) if c.getRole() == pyatspi.ROLE_LABEL and c.name]
    print(f"  message box {title!r} reads {read}")
    press(find_one(box, pyatspi.ROLE_PUSH_BUTTON, "Aceptar"))
    wait_for(lambda: not box.getState().contains(pyatspi.STATE_SHOWING), f"the box {title!r} to close")


class Announcements:
    """What a screen reader hears when a value changes: the bus's events for
    changed text and changed names, kept with their source; and the
    notifications a window sends of what a handler did (a notification that
    becomes showing, which a screen reader reads out)."""
    KINDS = ("object:text-changed", "object:property-change:accessible-name", "object:state-changed:showing")

    def __init__(self):
        self.events = []
        self.focus = []  # what took the keyboard, as (role, name), in order
        pyatspi.Registry.registerEventListener(self._heard, *self.KINDS)
        pyatspi.Registry.registerEventListener(self._focused, "object:state-changed:focused")

    def _focused(self, event):
        if event.detail1:
            self.focus.append((event.source.getRole(), event.source.name))

    def _heard(self, event):
        # A name change carries the source, not the name: a reader reads the
        # name when it hears the event, so that is kept.
        data = event.any_data if isinstance(event.any_data, str) else event.source.name
        self.events.append((event.source, event.type, data))

    def clear(self):
        pump()
        self.events.clear()

    def require(self, control, what, value, problems):
        """An event from control that brings the value it now shows."""
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            pump(0.05)
            if any(source == control and data == value for source, _, data in self.events):
                break
        heard = [(kind, data) for source, kind, data in self.events if source == control]
        print(f"  events from {what}: {heard}")
        problems.check(any(data == value for _, data in heard),
                       f"{what}: no text-changed or accessible-name event bringing {value!r} (heard {heard})")

    def notices(self):
        def is_notification(source):
            try:
                return source.getRole() == pyatspi.ROLE_NOTIFICATION
            except Exception:  # noqa: BLE001 - a box that showed and is gone
                return False
        return [data for source, kind, data in self.events
                if kind == "object:state-changed:showing" and is_notification(source)]

    def require_notice(self, text, problems):
        """The notification of the handler just done, telling text, once; None
        for none at all (a handler that spoke through a box)."""
        deadline = time.monotonic() + (2 if text else 0.5)
        while time.monotonic() < deadline and not self.notices():
            pump(0.05)
        pump(0.1)
        told = self.notices()
        print(f"  notifications: {told}")
        wanted = [text] if text else []
        problems.check(told == wanted, f"the handler's notification told {told}, not {wanted}")


def keys(*names):
    """Keys on the keyboard, to the window that has it."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def clipboard():
    """The display's clipboard, held by this process while it sets it (the
    program asks for its text while the bus is pumped)."""
    os.environ["NO_AT_BRIDGE"] = "1"  # this process is no application on the bus
    import gi
    gi.require_version("Gtk", "3.0")
    gi.require_version("Gdk", "3.0")
    from gi.repository import Gdk, Gtk
    Gtk.init_check()
    return Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD)


def paste(text):
    """Ctrl+V, to the control that has the keyboard, with text on the clipboard."""
    clipboard().set_text(text, -1)
    pump(0.1)
    keys("ctrl+v")
    # Nothing is asked of the program until it has the text: it waits for it
    # from this process, which answers only while it pumps.
    pump(0.5)


def copied():
    """The clipboard's text, as the program put it there."""
    pump(0.1)
    return clipboard().wait_for_text()


def paste_refused(app, frame, heard, text, box, grid, problems):
    """A paste the window refuses whole: its box, and the grid as it was."""
    before = grid_rows(grid)
    heard.clear()
    paste(text)
    acknowledge_message(app, os.path.basename(PROGRAM), box)
    heard.require_notice(None, problems)
    problems.check(grid_rows(grid) == before, f"after a refused paste the grid reads {grid_rows(grid)}, not {before}")


def focus_by_tab(frame, before, heard):
    """From the edit named before, Tab: the keyboard to the view after it."""
    edit = find_one(frame, pyatspi.ROLE_TEXT, before)
    actions = edit.queryAction()
    actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("SetFocus"))
    wait_for(lambda: edit.getState().contains(pyatspi.STATE_FOCUSED), f"the keyboard in {before!r}")
    pump(0.2)
    heard.focus.clear()
    keys("Tab")
    wait_for(lambda: heard.focus and heard.focus[-1][0] in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM),
             "a current cell", timeout=3)


def keyboard_to(frame):
    """The window asks for the keyboard, as a click on it would: with no
    window manager, one window closing hands it to no other."""
    subprocess.run(["xdotool", "search", "--name", f"^{frame.name}$", "windowfocus", "--sync"], check=True,
                   stdout=subprocess.DEVNULL)
    wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), f"the window {frame.name!r} to be active")


def copy_all_and_paste_afresh(frame, view, before, heard, read, problems):
    """"Copiar todo" from the view's menu, heard; the copy pasted into the
    program's grid in a fresh window reads as this one does."""
    shown_here = read(find_one(frame, pyatspi.ROLE_TABLE, view))
    heard.clear()
    keys("shift+F10")
    wait_for(lambda: any(r == pyatspi.ROLE_MENU_ITEM for r, _ in heard.focus), "the menu", timeout=3)
    keys("Down", "Return")
    heard.require_notice(f"Copiado: {len([r for r in shown_here if any(r)])} filas", problems)
    text = copied()
    print(f"  Copiar todo put {text!r} on the clipboard")
    process = subprocess.Popen([PROGRAM], env=PROGRAM_ENV, stdin=subprocess.DEVNULL)
    try:
        app = find_application(process.pid, os.path.basename(PROGRAM))
        fresh = wait_for(lambda: next((w for w in app if w is not None and w.name == frame.name), None),
                         "the fresh window")
        focus_by_tab(fresh, before, heard)
        paste(text)
        grid = find_one(fresh, pyatspi.ROLE_TABLE, view)
        wait_for(lambda: read(grid) == shown_here, "the pasted table in the fresh window", timeout=3)
        print(f"  pasted into a fresh window, its grid reads {read(grid)}")
        press(find_one(fresh, pyatspi.ROLE_PUSH_BUTTON, "Salir"))
        process.wait(timeout=WAIT)
    except RuntimeError as error:
        problems.check(False, f"the copy pasted into a fresh window: {error}")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    keyboard_to(frame)


def menu_on_button(frame, caption, heard, problems):
    """Tab from the view that has the keyboard to the button after it; Shift+F10
    and the Menu key there open its menu, Gráfica… current."""
    heard.focus.clear()
    keys("Tab")
    wait_for(lambda: (pyatspi.ROLE_PUSH_BUTTON, caption) in heard.focus, f"the keyboard on {caption!r}", timeout=3)
    pump(0.2)
    menus_open_with(caption, CHART_ENTRY, heard, problems)


def menus_open_with(where, current, heard, problems):
    """Shift+F10 and the Menu key on the control that has the keyboard each
    open its menu with the entry current, which is said to have the keyboard."""
    for key in MENU_KEYS:
        heard.focus.clear()
        keys(key)
        wait_for(lambda: any(r == pyatspi.ROLE_MENU_ITEM for r, _ in heard.focus), f"a menu on {where!r}",
                 timeout=3)
        entry = next(n for r, n in heard.focus if r == pyatspi.ROLE_MENU_ITEM)
        print(f"  {key} on {where!r}: the menu opened with {entry!r} current")
        problems.check(entry == current, f"the menu of {where!r} opened by {key} with {entry!r} current, "
                       f"not {current!r}")
        keys("Escape")
        pump(0.2)


def enter_by_tab(frame, before, view, cell, heard, problems):
    """Tab from the edit named before into the view: the view takes the
    keyboard and then its current cell is said to have it, the cell that
    shows cell; Shift+F10 and the Menu key there open the menu with Copiar
    current, as the row the keyboard is on is there to copy."""
    edit = find_one(frame, pyatspi.ROLE_TEXT, before)
    actions = edit.queryAction()
    actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("SetFocus"))
    wait_for(lambda: edit.getState().contains(pyatspi.STATE_FOCUSED), f"the keyboard in {before!r}")
    cell_roles = (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM)
    pump(0.2)
    heard.focus.clear()
    keys("Tab")
    wait_for(lambda: heard.focus and heard.focus[-1][0] in cell_roles, f"a current cell of {view!r}", timeout=3)
    print(f"  Tab into {view!r}: the keyboard went to {[(role_name(r), n) for r, n in heard.focus]}")
    problems.check(heard.focus[-1][1] == cell, f"the current cell of {view!r} is {heard.focus[-1][1]!r}, not {cell!r}")
    menus_open_with(view, COPY_ENTRY, heard, problems)


def focused_child(parent):
    return next((c for c in parent if c is not None and c.getState().contains(pyatspi.STATE_FOCUSED)), None)


def walk_chart(app, caption, title, steps, heard, problems):
    """F11 opens the window's chart, its picture (a chart named title) with the
    keyboard; then each step, a key or a use of the window through the bus,
    leaves the focus on the element of the picture named so, at its place
    ("2 de 3"): moved there, with the bus told, or kept there at an end of
    the walk, with "Primero" or "Último" told. Escape closes the chart."""
    frame = top_level(app, pyatspi.ROLE_FRAME, caption)
    keyboard_to(frame)
    heard.focus.clear()
    keys("F11")
    chart = top_level(app, pyatspi.ROLE_FRAME, f"Gráfica - {caption}")
    picture = find_one(chart, pyatspi.ROLE_CHART, title)
    wait_for(lambda: picture.getState().contains(pyatspi.STATE_FOCUSED), f"the chart {title!r} to have the keyboard")
    print(f"  F11: the chart {picture.name!r} ({picture.description!r}) took the keyboard")
    for act, name, place in steps:
        before = focused_child(picture)
        stays = before is not None and (before.name, before.description) == (name, place)
        if callable(act):
            act()
        elif stays:
            # At an end: the focus stays, the element is not said again, and
            # the window tells which end it is.
            heard.clear()
            heard.focus.clear()
            keys(act)
            heard.require_notice("Último" if act in ("Right", "Down", "End") else "Primero", problems)
            problems.check(not heard.focus, f"after {act} at the end of the chart the focus moved to {heard.focus}")
        else:
            heard.focus.clear()
            keys(act)
            try:
                wait_for(lambda: (pyatspi.ROLE_FILLER, name) in heard.focus, f"{name!r} to take the focus", timeout=3)
            except RuntimeError:
                problems.append(f"after {act} in the chart, the focus went to {heard.focus}, not to {name!r}")
                continue
        element = wait_for(lambda: focused_child(picture), "an element of the chart with the focus")
        said = (element.name, element.description)
        print(f"  {act if not callable(act) else act.__name__:<10} in the chart: the focus on {said}")
        problems.check(said == (name, place), f"the chart's focus is on {said}, not on {(name, place)}")
    keys("Escape")
    wait_for(lambda: not chart.getState().contains(pyatspi.STATE_SHOWING), "Escape to close the chart")


# ---- the windows ----
# Each use does one calculation or add as a user would, checks what a screen
# reader reads of its results, and gives back the result labels, which alone
# may have no name (when they show nothing).

def student_grades(app, frame, heard, problems):
    type_into(find_one(frame, pyatspi.ROLE_TEXT, "Nombre"), "Ana")
    type_into(find_one(frame, pyatspi.ROLE_TEXT, "Nota"), "8.5")
    heard.clear()
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Agregar"))
    heard.require_notice("Alumnos, fila 1: Nombre Ana; Nota 8.5. Foco en Nombre", problems)
    grid = find_one(frame, pyatspi.ROLE_TABLE, "Alumnos")
    wait_for(lambda: grid_rows(grid)[:1] == [["1", "Ana", "8.5"]], "the row 1, Ana, 8.5 in the grid")
    problems.check(grid_headers(grid) == ["Nombre", "Nota"], f"grid headers read {grid_headers(grid)}")
    problems.check(grid_rows(grid) == [["1", "Ana", "8.5"], ["", "", ""]], f"grid reads {grid_rows(grid)}")
    enter_by_tab(frame, "Nota", "Alumnos", "Ana", heard, problems)
    # Three students from a spreadsheet, Ctrl+V on the grid, in one note.
    heard.clear()
    paste("Luis\t7\nBea\t6.5\r\nCarla\t9\n")
    heard.require_notice("Pegadas 3 filas", problems)
    pasted = [["1", "Ana", "8.5"], ["2", "Luis", "7"], ["3", "Bea", "6.5"], ["4", "Carla", "9"], ["", "", ""]]
    problems.check(grid_rows(grid) == pasted, f"after the paste the grid reads {grid_rows(grid)}")
    paste_refused(app, frame, heard, "Dan\t5\nEva\tx", "Línea 2: 'x' no es un valor de punto flotante válido",
                  grid, problems)
    paste_refused(app, frame, heard, "".join(f"A{i}\t{i}\n" for i in range(101)),
                  "No se pueden agregar más de 100 alumnos", grid, problems)
    menu_on_button(frame, "Agregar", heard, problems)
    focus_by_tab(frame, "Nota", heard)
    copy_all_and_paste_afresh(frame, "Alumnos", "Nota", heard, grid_rows, problems)
    # A name's own blanks are data: read as stored, only the headers trimmed.
    type_into(find_one(frame, pyatspi.ROLE_TEXT, "Nombre"), " x")
    type_into(find_one(frame, pyatspi.ROLE_TEXT, "Nota"), "5")
    heard.clear()
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Agregar"))
    heard.require_notice("Alumnos, fila 5: Nombre  x; Nota 5. Foco en Nombre", problems)
    wait_for(lambda: grid_rows(grid)[4:5] == [["5", " x", "5"]], "the row 5, ' x', 5 in the grid")
    problems.check(grid_rows(grid) == pasted[:4] + [["5", " x", "5"], ["", "", ""]],
                   f"grid reads {grid_rows(grid)}")

    def add(name, grade):
        type_into(find_one(frame, pyatspi.ROLE_TEXT, "Nombre"), name)
        type_into(find_one(frame, pyatspi.ROLE_TEXT, "Nota"), grade)
        press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Agregar"))
        wait_for(lambda: [row[1] for row in grid_rows(grid)].count(name) == 1, f"{name} in the grid")

    # The chart walked bar by bar; an add while it has the keyboard: the chart
    # follows, and its focus stays on Luis.
    def add_zoe():
        add("Zoe", "4")
    # After the bars, the class's mean line and its summary row, each heard
    # whole with the grid's numbers; both follow the add.
    summary5 = ("5 alumnos; media 7.19999980926514; mediana 7; nota más baja 5 ( x); nota más alta 9 (Carla); "
                "desviación estándar 1.43526995182037")
    summary6 = ("6 alumnos; media 6.66666650772095; mediana 6.75; nota más baja 4 (Zoe); nota más alta 9 (Carla); "
                "desviación estándar 1.77169096469879")
    walk_chart(app, "Alumnos", "Notas por alumno", [
        ("Right", "Ana: 8.5", "1 de 7"), ("Right", "Luis: 7", "2 de 7"), ("End", summary5, "7 de 7"),
        ("Left", "Media: 7.19999980926514", "6 de 7"), ("Home", "Ana: 8.5", "1 de 7"), ("Right", "Luis: 7", "2 de 7"),
        (add_zoe, "Luis: 7", "2 de 8"), ("End", summary6, "8 de 8"), ("Right", summary6, "8 de 8"),
        ("Left", "Media: 6.66666650772095", "7 de 8"), ("Left", "Zoe: 4", "6 de 8"), ("Home", "Ana: 8.5", "1 de 8"),
        ("Down", "Luis: 7", "2 de 8")], heard, problems)
    return []


def array_operations(app, frame, heard, problems):
    # Insertar at position 0 of the empty array: two prompts and a message, a
    # whole use of the window's boxes, where a fill would need a prompt per element.
    heard.clear()
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Insertar"))
    answer_prompt(app, "Insercion", "Dato a insertar", "5")
    answer_prompt(app, "Insercion", "posicion a Insertar", "0")
    acknowledge_message(app, "array_operations", "Dato insertado")
    heard.require_notice(None, problems)
    items = find_one(frame, pyatspi.ROLE_LIST, "Elementos")
    problems.check(list_items(items) == ["5"], f"list reads {list_items(items)}, not ['5']")
    enter_by_tab(frame, "Numero de Elementos", "Elementos", "5", heard, problems)
    # Numbers one per line or per cell, appended after the one there.
    heard.clear()
    paste("1\t3\n0.5\n")
    heard.require_notice("Pegadas 3 líneas", problems)
    problems.check(list_items(items) == ["5", "1", "3", "0.5"], f"after the paste the list reads {list_items(items)}")
    return []


def linear_regression(app, frame, heard, problems):
    x, y = find_one(frame, pyatspi.ROLE_TEXT, "x"), find_one(frame, pyatspi.ROLE_TEXT, "y")
    grid = find_one(frame, pyatspi.ROLE_TABLE, "Puntos")
    for number, (px, py) in enumerate([("1", "3"), ("2", "5")], start=1):
        type_into(x, px)
        type_into(y, py)
        press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Agregar"))
        wait_for(lambda: len(grid_rows(grid)) > number and grid_rows(grid)[number - 1][0] == str(number),
                 f"point {number} in the grid")
    equation = find_one(frame, pyatspi.ROLE_TEXT, "Ecuacion")
    heard.clear()
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Calcular"))
    wait_for(lambda: shown(equation), "the equation")
    problems.check(shown(equation) == "Y = 2 X + 1", f"equation reads {shown(equation)!r}")
    heard.require(equation, "Ecuacion", "Y = 2 X + 1", problems)
    heard.require_notice("Ecuacion: Y = 2 X + 1", problems)
    problems.check(grid_rows(grid) == [["1", "1", "3"], ["2", "2", "5"], ["", "", ""]],
                   f"grid reads {grid_rows(grid)}")
    enter_by_tab(frame, "y", "Puntos", "1", heard, problems)
    # Cleared, then three points from a spreadsheet, Ctrl+V on the grid, and Calcular.
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Limpiar"))
    wait_for(lambda: not shown(equation), "the equation cleared")
    focus_by_tab(frame, "y", heard)
    heard.clear()
    paste("x\ty\n1\t1\n2\t4\n3\t7\n")
    heard.require_notice("Pegadas 3 filas", problems)
    pasted = [["1", "1", "1"], ["2", "2", "4"], ["3", "3", "7"], ["", "", ""]]
    problems.check(grid_rows(grid) == pasted, f"after the paste the grid reads {grid_rows(grid)}")
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Calcular"))
    wait_for(lambda: shown(equation) == "Y = 3 X -2", "the equation of the pasted points")
    focus_by_tab(frame, "y", heard)
    paste_refused(app, frame, heard, "4\t10\n5", "Línea 2: No se ingresaron completamente los datos",
                  grid, problems)
    paste_refused(app, frame, heard, "".join(f"{i}\t{i}\n" for i in range(101)),
                  "No se pueden agregar más de 100 puntos", grid, problems)
    menu_on_button(frame, "Agregar", heard, problems)
    focus_by_tab(frame, "y", heard)
    copy_all_and_paste_afresh(frame, "Puntos", "y", heard, grid_rows, problems)
    # A sheet's decimal comma in a window with a decimal point: refused, saying
    # which separator this window expects.
    focus_by_tab(frame, "y", heard)
    paste_refused(app, frame, heard, "4\t8,5",
                  "Línea 1: '8,5' no es un valor de punto flotante válido; se espera el punto decimal: 8.5",
                  grid, problems)
    forecast_heard(app, frame, heard, problems)
    # No line: the box says why, for one point and for every x equal, and the
    # equation stays as it was.
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Limpiar"))
    wait_for(lambda: not shown(equation), "the equation cleared")
    for y, reason in (("1", "Se necesitan al menos dos puntos distintos"),
                      ("5", "Todas las x son iguales: la recta sería vertical")):
        type_into(find_one(frame, pyatspi.ROLE_TEXT, "x"), "4")
        type_into(find_one(frame, pyatspi.ROLE_TEXT, "y"), y)
        press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Agregar"))
        wait_for(lambda: [row[2] for row in grid_rows(grid)].count(y) == 1, f"the point (4, {y}) in the grid")
        heard.clear()
        press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Calcular"))
        acknowledge_message(app, os.path.basename(PROGRAM), reason)
        heard.require_notice(None, problems)
        problems.check(shown(equation) == "", f"after {reason!r} the equation reads {shown(equation)!r}")
    return []


def forecast_heard(app, frame, heard, problems):
    """F11, then Tab from the chart to its field x: a number typed there gives
    the line's y (Y = 3 X -2 at 10 is 28), shown beside it and heard."""
    keyboard_to(frame)
    keys("F11")
    chart = top_level(app, pyatspi.ROLE_FRAME, "Gráfica - Regresion Lineal")
    picture = find_one(chart, pyatspi.ROLE_CHART, "Puntos y recta de regresión")
    wait_for(lambda: picture.getState().contains(pyatspi.STATE_FOCUSED), "the chart to have the keyboard")
    field = find_one(chart, pyatspi.ROLE_TEXT, "x")
    keys("Tab")
    wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), "Tab to reach the field x")
    heard.clear()
    keys("1", "0")
    heard.require_notice("y = 28", problems)
    wait_for(lambda: shown(field) == "10", "10 in the field x")
    answers = [c.name for c in descendants(chart) if c.getRole() == pyatspi.ROLE_LABEL and c.name.startswith("y =")]
    problems.check(answers == ["y = 28"], f"the chart's answer reads {answers}, not ['y = 28']")
    problems.check(field.description == "y = 28", f"the field x is described {field.description!r}")
    print(f"  x 10 in the chart: {answers}, heard")
    keys("Escape")
    wait_for(lambda: not chart.getState().contains(pyatspi.STATE_SHOWING), "Escape to close the chart")


def complex_numbers(app, frame, heard, problems):
    reals = find_all(frame, pyatspi.ROLE_TEXT, "Parte Real")
    imaginaries = find_all(frame, pyatspi.ROLE_TEXT, "Parte Imaginaria")
    if not problems.check(len(reals) == 2 and len(imaginaries) == 2, "not two edits of each part"):
        return []
    for edit, text in zip([reals[0], imaginaries[0], reals[1], imaginaries[1]], ["1", "2", "3", "4"]):
        type_into(edit, text)
    results = {"Suma": "4 + 6i", "Resta": "-2-2i", "Multiplicación": "-5 + 10i",
               "Division": "0.439999997615814 + 0.0799999982118607i"}
    edits = {name: find_one(frame, pyatspi.ROLE_TEXT, name) for name in results}
    heard.clear()
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Calcular"))
    wait_for(lambda: shown(edits["Division"]), "the quotient")
    for name, value in results.items():
        problems.check(shown(edits[name]) == value, f"{name} reads {shown(edits[name])!r}, not {value!r}")
        heard.require(edits[name], name, value, problems)
    heard.require_notice("; ".join(f"{name}: {value}" for name, value in results.items()), problems)
    return []


def plane_points(app, frame, heard, problems):
    xs, ys = find_all(frame, pyatspi.ROLE_TEXT, "x"), find_all(frame, pyatspi.ROLE_TEXT, "y")
    if not problems.check(len(xs) == 2 and len(ys) == 2, "not two edits named x and two named y"):
        return []
    for edit, text in zip([xs[0], ys[0], xs[1], ys[1]], ["0", "1", "1", "3"]):
        type_into(edit, text)
    labels = {"Distancia": (control_at(frame, "Resultados", 112, 24), "2.23606797749979"),
              "Ecuación": (control_at(frame, "Resultados", 112, 64), "Y = 2x +1")}
    heard.clear()
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Calcular"))
    pump(0.3)
    for caption, (label, value) in labels.items():
        what = f"the result beside {caption!r}"
        problems.check(label.getRole() == pyatspi.ROLE_LABEL, f"{what} has the role {label.getRoleName()}")
        problems.check(label.name == value, f"{what} is named {label.name!r}, not by what it shows, {value!r}")
        if "Text" in interfaces(label):
            text = label.queryText().getText(0, -1)
            problems.check(text == value, f"{what}: its text reads {text!r}, not {value!r}")
        problems.check(caption in labelled_by(label) or caption in label.description,
                       f"{what} is not labelled by {caption!r} (labelled by {labelled_by(label)}, "
                       f"description {label.description!r})")
        heard.require(label, what, value, problems)
    heard.require_notice("Distancia: 2.23606797749979; Ecuación: Y = 2x +1", problems)
    # After the line, the midpoint, slope and angle, heard.
    measures = "punto medio (0.5; 2); pendiente 2; ángulo 63.434948822922°"
    walk_chart(app, "Puntos del Plano Cartesiano", "Dos puntos del plano", [
        ("Right", "P1 (0; 1)", "1 de 5"), ("Right", "P2 (1; 3)", "2 de 5"), ("Right", "d = 2.23606797749979", "3 de 5"),
        ("Right", "Y = 2x +1", "4 de 5"), ("Right", measures, "5 de 5"), ("Home", "P1 (0; 1)", "1 de 5"),
        ("End", measures, "5 de 5"), ("Left", "Y = 2x +1", "4 de 5"),
        ("Left", "d = 2.23606797749979", "3 de 5")], heard, problems)
    return [label for label, _ in labels.values()]


Window = namedtuple("Window", "caption edits buttons use")
WINDOWS = {
    "student_grades": Window("Alumnos", ["Nombre", "Nota"],
                       ["Agregar", "Orden Alfabetico", "Orden de Mérito", "Salir"], student_grades),
    "array_operations": Window("Operaciones Basicas en un Arreglo", ["Numero de Elementos"],
                         ["Ingresar", "Buscar", "Ordenar", "Salir", "Eliminar", "Modificar", "Insertar", "Limpiar"],
                         array_operations),
    "linear_regression": Window("Regresion Lineal", ["x", "y", "Ecuacion"],
                          ["Agregar", "Calcular", "Limpiar", "Salir"], linear_regression),
    "complex_numbers": Window("Numeros Complejos",
                        ["Parte Real", "Parte Imaginaria", "Parte Real", "Parte Imaginaria",
                         "Suma", "Resta", "Multiplicación", "Division"],
                        ["Calcular", "Nuevo", "Salir"], complex_numbers),
    "plane_points": Window("Puntos del Plano Cartesiano", ["x", "y", "x", "y"], ["Calcular", "Limpiar", "Salir"],
                     plane_points),
}

# What a control of these windows is to a screen reader; a widget that shows as
# anything else (a filler, an unknown) is not told apart by its user.
CONTROL_ROLES = {"label", "text", "entry", "push button", "table", "list", "panel", "grouping"}


def read_window(frame, result_labels):
    """Prints every control as a screen reader reads it and checks each has a
    role and a name (an empty result label excepted)."""
    problems = Problems()
    print(f"{frame.getRoleName()} {frame.name!r}")
    for control in descendants(frame):
        depth = 0
        parent = control.parent
        while parent is not None and parent != frame:
            depth, parent = depth + 1, parent.parent
        role, name, value = control.getRoleName(), control.name, shown(control)
        extra = []
        if labelled_by(control):
            extra.append(f"labelled by {labelled_by(control)}")
        if control.description:
            extra.append(f"description {control.description!r}")
        if control in result_labels:
            extra.insert(0, "result")
        notes = "  " + "; ".join(extra) if extra else ""
        print(f"{'  ' * (depth + 1)}{role:<12} name {name!r:<28} value {value!r}{notes}")
        if control.getRole() == pyatspi.ROLE_TABLE:
            print(f"{'  ' * (depth + 2)}headers {grid_headers(control)}")
            for row in grid_rows(control):
                print(f"{'  ' * (depth + 2)}row {row[0]!r}: {row[1:]}")
        elif control.getRole() == pyatspi.ROLE_LIST:
            print(f"{'  ' * (depth + 2)}items {list_items(control)}")
        problems.check(role in CONTROL_ROLES, f"{name!r} has the role {role!r}")
        is_empty_result = control.getRole() == pyatspi.ROLE_LABEL and control in result_labels and value == ""
        problems.check(name != "" or is_empty_result, f"a {role} without a name")
    return problems


# ---- asking for every piece of every text ----

ASKED_WITHIN = 1.0  # seconds for one answer: well under it, or the program hangs


def ask_every_question(frame):
    """Every boundary question, at, before and after every offset of every
    text the window offers (an edit holding a name, the results), the end
    included: each answered at once with a piece of the text where it says it
    is, the line being the whole text."""
    from gi.repository import Atspi
    problems = Problems()
    edit = next(c for c in descendants(frame) if c.getRole() == pyatspi.ROLE_TEXT)
    type_into(edit, "Ana María")
    texts = [c for c in descendants(frame) if "Text" in interfaces(c) and shown(c)]
    # A question that is never answered fails at once instead of waiting for D-Bus's 25 s.
    Atspi.set_timeout(int(ASKED_WITHIN * 2000), -1)
    boundaries = {"char": pyatspi.TEXT_BOUNDARY_CHAR, "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
                  "word end": pyatspi.TEXT_BOUNDARY_WORD_END, "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
                  "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END, "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
                  "line end": pyatspi.TEXT_BOUNDARY_LINE_END}
    slowest = 0.0
    asked = 0
    for control in texts:
        text = control.queryText()
        whole = text.getText(0, -1)
        for offset in range(len(whole) + 1):
            for boundary_name, boundary in boundaries.items():
                for side, ask in (("at", text.getTextAtOffset), ("before", text.getTextBeforeOffset),
                                  ("after", text.getTextAfterOffset)):
                    what = f"{control.name or whole!r}: {boundary_name} {side} {offset}"
                    began = time.monotonic()
                    try:
                        piece, start, end = ask(offset, boundary)
                    except Exception as error:  # noqa: BLE001 - an unanswered question is the failure
                        # Said now: a program that hangs fails whatever is asked of it next.
                        print(f"FAIL: {what}: no answer ({error})")
                        problems.append(f"{what}: no answer")
                        return problems
                    took = time.monotonic() - began
                    slowest, asked = max(slowest, took), asked + 1
                    problems.check(took < ASKED_WITHIN, f"{what}: answered in {took:.2f} s")
                    problems.check(0 <= start <= end <= len(whole) and piece == whole[start:end],
                                   f"{what}: {piece!r} {start}-{end} is not that piece of {whole!r}")
                    if side == "at" and boundary_name.startswith("line"):
                        problems.check((piece, start, end) == (whole, 0, len(whole)),
                                       f"{what}: the line is {piece!r} {start}-{end}, not the whole text")
    print(f"  {asked} questions about {len(texts)} texts {[shown(c) for c in texts]}, slowest {slowest * 1000:.0f} ms")
    problems.check(any(c.getRole() == pyatspi.ROLE_TEXT for c in texts), "no edit holding a text was asked")
    # Still answering.
    problems.check(frame.name != "" and frame.childCount > 0, "the window no longer answers")
    return problems


# ---- asking what no screen reader would: any offset, in any order ----

def paste_nul(edit):
    """Serves "12", NUL, "34" as the clipboard's text (five bytes, as GTK's own
    clipboard text would stop at the NUL), and pastes it into the edit with
    Ctrl+V: the bus reads "12\u240034"."""
    problems = Problems()
    import gi
    gi.require_version("Gtk", "3.0")
    from gi.repository import Gdk, Gtk
    Gtk.init([])
    clipboard = Gdk.atom_intern("CLIPBOARD", False)
    owner = Gtk.Invisible()
    targets = [Gdk.atom_intern(name, False) for name in ("UTF8_STRING", "text/plain;charset=utf-8")]
    for target in targets:
        Gtk.selection_add_target(owner, clipboard, target, 0)
    owner.connect("selection-get", lambda widget, data, info, when: data.set(data.get_target(), 8, b"12\x0034"))
    Gtk.selection_owner_set(owner, clipboard, Gdk.CURRENT_TIME)
    type_into(edit, "")
    keys("ctrl+v")
    wanted = "12\u240034"
    try:
        wait_for(lambda: shown(edit) == wanted, f"{wanted!r} pasted", timeout=3)
    except RuntimeError:
        pass
    print(f"  pasted '12', NUL, '34': the bus reads {shown(edit)!r}")
    problems.check(shown(edit) == wanted, f"a pasted NUL reads {shown(edit)!r} on the bus, not {wanted!r}")
    Gtk.selection_owner_set(None, clipboard, Gdk.CURRENT_TIME)
    owner.destroy()
    return problems


def timed(problems, what, ask):
    """Asks once; the answer must come within ASKED_WITHIN."""
    began = time.monotonic()
    try:
        answer = ask()
    except Exception as error:  # noqa: BLE001 - an unanswered question is the failure
        problems.append(f"{what}: no answer ({error})")
        return None
    took = time.monotonic() - began
    problems.check(took < ASKED_WITHIN, f"{what}: answered in {took:.2f} s")
    return answer


def ask_hostile_questions(frame, process):
    """What any client of the session may ask of an edit: a selection reaching
    to -2^31 (which once left the caret there, and the next keys crashed the
    program), ranges far past the text, an insertion at 2^31-1 or of a length
    far beyond its text, the characters of accented text and a caret put past
    the end. Each is answered within a second, inside the text, and the edit
    still takes keys."""
    from gi.repository import Atspi
    problems = Problems()
    Atspi.set_timeout(int(ASKED_WITHIN * 2000), -1)
    edit = next(c for c in descendants(frame)
                if c.getRole() == pyatspi.ROLE_TEXT and c.getState().contains(pyatspi.STATE_EDITABLE))
    text, editable = edit.queryText(), edit.queryEditableText()
    actions = edit.queryAction()
    actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("SetFocus"))
    wait_for(lambda: edit.getState().contains(pyatspi.STATE_FOCUSED), f"the keyboard in {edit.name!r}")

    type_into(edit, "123456")
    timed(problems, "setSelection(0, 6, -2^31)", lambda: text.setSelection(0, 6, -2**31))
    caret = timed(problems, "the caret", lambda: text.caretOffset)
    problems.check(caret is not None and 0 <= caret <= 6, f"after setSelection(0, 6, -2^31) the caret is {caret}")
    keys("x", "BackSpace", "7")
    pump(0.3)
    problems.check(process.poll() is None, f"the program ended ({process.poll()}) on x, BackSpace after it")
    if process.poll() is not None:
        return problems
    wait_for(lambda: shown(edit) == "7", "the keys x, BackSpace, 7 replacing the selection 0-6", timeout=3)
    print(f"  setSelection(0, 6, -2^31): caret {caret}, then x BackSpace 7 leave {shown(edit)!r}")

    # Calls short of their arguments, which a well-behaved client never sends.
    address = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             capture_output=True, text=True, check=True).stdout.strip()
    for call in ("Text.GetRangeExtents", "Text.SetSelection", "Text.GetText", "EditableText.InsertText",
                 "Accessible.GetChildAtIndex", "Component.GetExtents", "Action.DoAction"):
        sent = subprocess.run(["dbus-send", f"--bus={address}", f"--dest={edit.app.bus_name}", "--print-reply",
                               "--reply-timeout=2000", edit.path, f"org.a11y.atspi.{call}"],
                              capture_output=True, text=True, timeout=10)
        problems.check(process.poll() is None, f"the program ended ({process.poll()}) on {call} without arguments")
        if process.poll() is not None:
            return problems
        problems.check("InvalidArgs" in sent.stderr, f"{call} without arguments answered {sent.stderr.strip()!r}")

    type_into(edit, "hola")
    for start, end in ((0, 10**9), (-2**31, 5), (0, 2**31 - 1), (2**31 - 1, 0), (-2**31, 2**31 - 1)):
        extents = timed(problems, f"getRangeExtents({start}, {end})",
                        lambda: text.getRangeExtents(start, end, pyatspi.DESKTOP_COORDS))
        if extents is not None:
            problems.check(tuple(extents)[2] < 1000, f"getRangeExtents({start}, {end}) is {tuple(extents)}")
    for offset in (-2**31, -1, 5, 2**31 - 1):
        moved = timed(problems, f"setCaretOffset({offset})", lambda: text.setCaretOffset(offset))
        problems.check(moved is False, f"setCaretOffset({offset}) on 'hola' answered {moved}")
    moved = timed(problems, "setCaretOffset(2)", lambda: text.setCaretOffset(2))
    problems.check(moved is True and text.caretOffset == 2, f"setCaretOffset(2) answered {moved}")

    timed(problems, "insertText(2^31-1, 'x', 1)", lambda: editable.insertText(2**31 - 1, "x", 1))
    problems.check(shown(edit) == "holax", f"insertText(2^31-1, 'x', 1) on 'hola' left {shown(edit)!r}")
    timed(problems, "insertText(2, 'xyz', 2^31-1)", lambda: editable.insertText(2, "xyz", 2**31 - 1))
    problems.check(shown(edit) == "hoxyzlax", f"insertText(2, 'xyz', 2^31-1) on 'holax' left {shown(edit)!r}")

    spanish = "Muñoz Peña €"
    type_into(edit, spanish)
    characters = [timed(problems, f"getCharacterAtOffset({i})", lambda: text.getCharacterAtOffset(i))
                  for i in range(len(spanish))]
    problems.check(characters == [ord(c) for c in spanish],
                   f"the characters of {spanish!r} read {characters}, not {[ord(c) for c in spanish]}")
    print(f"  getCharacterAtOffset over {spanish!r}: {characters}")

    # A NUL pasted from the clipboard: the edit keeps it, and the bus reads it
    # as a visible mark, never cut there.
    problems += paste_nul(edit)

    long_text = "8" * 32000
    type_into(edit, long_text)
    extents = timed(problems, "getRangeExtents over 32,000 characters",
                    lambda: text.getRangeExtents(0, 32000, pyatspi.DESKTOP_COORDS))
    problems.check(extents is not None and tuple(extents)[2] > 0, f"32,000 characters measure {extents}")
    type_into(edit, "")
    problems.check(process.poll() is None and frame.name != "", "the window no longer answers")
    return problems


def run_program(program):
    global pyatspi
    name = os.path.basename(program)
    if name not in WINDOWS:
        print(f"no use is known for {name}")
        return 2
    window = WINDOWS[name]
    # The helpers the buses start (the registry) need this display and this
    # session bus too, or they would start a session bus of their own.
    subprocess.run(["dbus-update-activation-environment", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"],
                   check=True)
    try:
        import pyatspi as atspi
    except ImportError as error:
        raise RuntimeError(f"{sys.executable} cannot import pyatspi (Debian's python3-pyatspi): {error}")
    pyatspi = atspi
    heard = Announcements()  # before the program starts, so its bridge sends these events from the start
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    for scaling in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ACCESSIBILITY"):
        env.pop(scaling, None)  # the result labels are found at their designed positions
    global PROGRAM, PROGRAM_ENV
    PROGRAM, PROGRAM_ENV = program, env  # a second window of it, opened afresh
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL)
    try:
        app = find_application(process.pid, name)
        frame = wait_for(lambda: next((w for w in app if w is not None and w.name == window.caption), None),
                         f"the window {window.caption!r}")
        problems = Problems()
        problems.check(app.name == name, f"the application is named {app.name!r} on the bus")
        result_labels = window.use(app, frame, heard, problems)
        pump(0.2)
        problems += ask_every_question(frame)
        problems += read_window(frame, result_labels)
        problems += ask_hostile_questions(frame, process)
        edits = [c.name for c in descendants(frame) if c.getRole() == pyatspi.ROLE_TEXT]
        problems.check(sorted(edits) == sorted(window.edits), f"the edits are named {edits}, not {window.edits}")
        buttons = [c.name for c in descendants(frame) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        problems.check(sorted(buttons) == sorted(window.buttons),
                       f"the buttons are named {buttons}, not {window.buttons}")

        end_with_salir(frame, process, problems)
        return problems.report(name)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


if __name__ == "__main__":
    sys.exit(test_on_own_screen(__doc__, __file__, INSIDE, run_program, INNER_LIMIT, OUTER_LIMIT, "a11y-bus-"))
