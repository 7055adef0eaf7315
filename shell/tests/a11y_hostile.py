#!/usr/bin/env python3
"""Asks a real program, through the accessibility bus, what a faulty or hostile
client of the session may: every call that takes an index or an offset, of
every interface (Table, Table cell, Accessible, Component, Selection, Action,
Value, Text, the properties), with the indices just outside its range and far
outside it (-1, count, count+1, 1000, -2^31), on its grid or list (empty and
with a row), on its window and on its open chart; and the calls Qt's bridge
would never answer. Each must be answered (a reply or an error) within a
second, the program must still run after each, and it must print nothing:
no warning of Qt's, no word of the bus guard missing.

    a11y_hostile.py PROGRAM

Run in a private session bus on a screen of its own, as a11y_bus.py is.
"""
import os
import subprocess
import sys
import tempfile
import time

from atspi_reading import (Problems, descendants, end_running_and_quiet, find_application, find_one, interfaces,
                           press, pump, top_level, wait_for)
from private_session import test_on_own_screen

OUTER_LIMIT = 60
INNER_LIMIT = 50
INSIDE = "A11Y_HOSTILE_INSIDE"
ASKED_WITHIN = 1.0

pyatspi = None
Gio = GLib = None

INT_MIN = -2**31


def out_of_range(count):
    """The indices around and far from a range of count."""
    return sorted({-1, count, count + 1, 1000, INT_MIN})


class Bus:
    """Raw calls to the program on the accessibility bus, as any client of the
    session may make them, with arguments no library would send."""

    def __init__(self, frame, process):
        address = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal",
                                  "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                 capture_output=True, text=True, check=True).stdout.strip()
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        self.name = frame.app.bus_name
        self.process = process
        self.asked = 0
        self.slowest = 0.0

    def ask(self, problems, accessible_path, interface, member, signature, *values):
        """One call; a problem if it is not answered at once or the program ended."""
        what = f"{interface}.{member}{values} on {accessible_path}"
        began = time.monotonic()
        answer = error = None
        try:
            body = GLib.Variant(f"({signature})", values) if signature else None
            answer = self.connection.call_sync(self.name, accessible_path, interface, member, body, None,
                                               Gio.DBusCallFlags.NO_AUTO_START, int(ASKED_WITHIN * 4000), None)
        except GLib.Error as failure:
            error = failure.message
        took = time.monotonic() - began
        self.asked += 1
        self.slowest = max(self.slowest, took)
        if problems.check(self.process.poll() is None, f"the program ended ({self.process.poll()}) on {what}"):
            problems.check(error is None or "Timeout" not in error and "NoReply" not in error,
                           f"{what}: no answer ({error})")
            problems.check(took < ASKED_WITHIN, f"{what}: answered in {took:.2f} s")
        return answer, error


def atspi(interface):
    return f"org.a11y.atspi.{interface}"


def ask_of_table(bus, problems, table):
    """Every index of Table, and of Selection and the children, out of range."""
    view = table.queryTable()
    rows, columns, children = view.nRows, view.nColumns, table.childCount
    path = table.path
    print(f"  {table.name!r}: {rows} rows, {columns} columns, {children} children")
    ask = lambda member, signature, *values: bus.ask(problems, path, atspi("Table"), member, signature, *values)  # noqa: E731
    for bad_row in out_of_range(rows):
        for member in ("GetAccessibleAt", "GetIndexAt", "GetRowExtentAt", "GetColumnExtentAt", "IsSelected"):
            ask(member, "ii", bad_row, 0)
        for member in ("GetRowDescription", "GetRowHeader", "IsRowSelected", "AddRowSelection",
                       "RemoveRowSelection"):
            ask(member, "i", bad_row)
    for bad_column in out_of_range(columns):
        for member in ("GetAccessibleAt", "GetIndexAt", "GetRowExtentAt", "GetColumnExtentAt", "IsSelected"):
            ask(member, "ii", 0, bad_column)
        for member in ("GetColumnDescription", "GetColumnHeader", "IsColumnSelected", "AddColumnSelection",
                       "RemoveColumnSelection"):
            ask(member, "i", bad_column)
    for bad in out_of_range(rows * columns):
        ask("GetRowColumnExtentsAtIndex", "i", bad)
    for bad in out_of_range(children):
        ask("GetRowAtIndex", "i", bad)
        ask("GetColumnAtIndex", "i", bad)
        for member in ("GetSelectedChild", "SelectChild", "DeselectSelectedChild", "IsChildSelected",
                       "DeselectChild"):
            bus.ask(problems, path, atspi("Selection"), member, "i", bad)
    # The calls that once ended the programs, as they were found.
    ask("GetColumnExtentAt", "ii", INT_MIN, 10**9)
    ask("GetRowExtentAt", "ii", 4, -1740578631)
    ask("IsSelected", "ii", -1, 4)
    # A property read as the call of its name, with the property's own
    # arguments for its indices.
    for name in ("RowColumnExtentsAtIndex", "IsSelected", "RowHeader", "NRows"):
        bus.ask(problems, path, "org.freedesktop.DBus.Properties", "Get", "ss", atspi("Table"), name)
    bus.ask(problems, path, "org.freedesktop.DBus.Properties", "GetAll", "s", atspi("Table"))
    # A cell read as a table, and asked what no cell answers.
    cell = next((c for c in table if c is not None and "TableCell" in interfaces(c)), None)
    if cell is not None:
        bus.ask(problems, cell.path, atspi("Table"), "GetRowColumnExtentsAtIndex", "i", 0)
        bus.ask(problems, cell.path, "org.freedesktop.DBus.Properties", "Get", "ss", atspi("Table"), "NRows")
        bus.ask(problems, cell.path, atspi("TableCell"), "GetRowColumnSpan", "")
        bus.ask(problems, cell.path, atspi("TableCell"), "GetRowHeaderCells", "")
        bus.ask(problems, cell.path, "org.freedesktop.DBus.Properties", "Get", "ss", atspi("TableCell"), "Nothing")
        # Written past what the program checks, padded to any offset.
        writes = (("SetTextContents", "s", ("x",)), ("InsertText", "isi", (2**31 - 1, "x", 1)),
                  ("PasteText", "i", (2**31 - 1,)))
        for member, signature, values in writes:
            bus.ask(problems, cell.path, atspi("EditableText"), member, signature, *values)


def ask_of_any(bus, problems, accessible):
    """The children, the component and the actions of any object, out of range."""
    path = accessible.path
    for bad in out_of_range(accessible.childCount):
        bus.ask(problems, path, atspi("Accessible"), "GetChildAtIndex", "i", bad)
    if "Component" in interfaces(accessible):
        for bad_type in (3, 1000, 2**32 - 1):
            bus.ask(problems, path, atspi("Component"), "GetExtents", "u", bad_type)
            bus.ask(problems, path, atspi("Component"), "GetPosition", "u", bad_type)
            bus.ask(problems, path, atspi("Component"), "Contains", "iiu", 0, 0, bad_type)
            bus.ask(problems, path, atspi("Component"), "GetAccessibleAtPoint", "iiu", 0, 0, bad_type)
        for far in (INT_MIN, 2**31 - 1):
            bus.ask(problems, path, atspi("Component"), "GetAccessibleAtPoint", "iiu", far, far, 0)
            bus.ask(problems, path, atspi("Component"), "Contains", "iiu", far, far, 1)
    if "Action" in interfaces(accessible):
        for bad in out_of_range(accessible.queryAction().nActions):
            for member in ("GetName", "GetDescription", "GetLocalizedName", "GetKeyBinding", "DoAction"):
                bus.ask(problems, path, atspi("Action"), member, "i", bad)
    if "Value" in interfaces(accessible):
        for value in (float("nan"), float("inf"), -1e308, 1e308):
            bus.ask(problems, path, "org.freedesktop.DBus.Properties", "Set", "ssv", atspi("Value"),
                    "CurrentValue", GLib.Variant("d", value))


def ask_of_text(bus, problems, edit):
    """What Qt's bridge would never answer of a text, and the newer piece call."""
    path = edit.path
    for granularity in range(5):
        for offset in (-1, 0, 2**31 - 1, INT_MIN):
            bus.ask(problems, path, atspi("Text"), "GetStringAtOffset", "iu", offset, granularity)
    bus.ask(problems, path, atspi("Text"), "GetStringAtOffset", "iu", 0, 1000)
    bus.ask(problems, path, atspi("Text"), "GetBoundedRanges", "iiiiuuu", 0, 0, 100, 100, 0, 0, 0)
    for bad in out_of_range(edit.queryText().characterCount):
        bus.ask(problems, path, atspi("Text"), "GetCharacterExtents", "iu", bad, 0)
    bus.ask(problems, path, atspi("Text"), "GetCharacterExtents", "iu", 0, 1000)


def open_chart(app, frame, problems):
    """F11 on the window: its chart, or None for a window without one."""
    subprocess.run(["xdotool", "search", "--name", f"^{frame.name}$", "windowfocus", "--sync"], check=True,
                   stdout=subprocess.DEVNULL)
    wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), f"the window {frame.name!r} to be active")
    subprocess.run(["xdotool", "key", "--clearmodifiers", "F11"], check=True)
    try:
        return top_level(app, pyatspi.ROLE_FRAME, f"Gráfica - {frame.name}")
    except RuntimeError:
        problems.append("F11 opened no chart")
        return None


def ask_everything(app, frame, bus, problems):
    for table in [c for c in descendants(frame) if "Table" in interfaces(c)]:
        ask_of_table(bus, problems, table)
    for accessible in [frame] + [c for c in descendants(frame)]:
        ask_of_any(bus, problems, accessible)
    edit = next(c for c in descendants(frame) if c.getRole() == pyatspi.ROLE_TEXT)
    ask_of_text(bus, problems, edit)


def answer_box(app, role, button, text=None):
    """The box the window opened: its edit answered with text, then button."""
    box = wait_for(lambda: next((w for w in app if w is not None and w.getRole() == role
                                 and w.getState().contains(pyatspi.STATE_SHOWING)), None), "a box")
    if text is not None:
        edit = next(c for c in descendants(box) if c.getRole() == pyatspi.ROLE_TEXT)
        edit.queryEditableText().setTextContents(text)
        wait_for(lambda: edit.queryText().getText(0, -1) == text, f"{text!r} in the box")
    press(find_one(box, pyatspi.ROLE_PUSH_BUTTON, button))
    wait_for(lambda: not box.getState().contains(pyatspi.STATE_SHOWING), "the box to close")


def fill(app, frame):
    """A row or an item in the grid or list, through the window's own edits
    and boxes."""
    if frame.name == "Operaciones Basicas en un Arreglo":
        press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Insertar"))
        answer_box(app, pyatspi.ROLE_DIALOG, "Aceptar", "5")
        answer_box(app, pyatspi.ROLE_DIALOG, "Aceptar", "0")
        answer_box(app, pyatspi.ROLE_ALERT, "Aceptar")
        pump(0.3)
        return True
    def type_into(name, text):
        edit = find_one(frame, pyatspi.ROLE_TEXT, name)
        edit.queryEditableText().setTextContents(text)
        wait_for(lambda: edit.queryText().getText(0, -1) == text, f"{text!r} in {name!r}")
    if frame.name == "Alumnos":
        type_into("Nombre", "Ana")
        type_into("Nota", "8.5")
    elif frame.name == "Regresion Lineal":
        type_into("x", "1")
        type_into("y", "3")
    else:
        return False
    press(find_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Agregar"))
    pump(0.3)
    return True


def run_program(program):
    global pyatspi, Gio, GLib
    name = os.path.basename(program)
    subprocess.run(["dbus-update-activation-environment", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"],
                   check=True)
    import pyatspi as reading
    from gi.repository import Gio as gio, GLib as glib
    pyatspi, Gio, GLib = reading, gio, glib
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    with tempfile.TemporaryFile("w+") as errors:
        process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stderr=errors)
        try:
            app = find_application(process.pid, name)
            frame = wait_for(lambda: next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME),
                                          None), "its window")
            problems = Problems()
            bus = Bus(frame, process)
            # The guard stands before Qt's bridge within a second of its start,
            # or the program says it does not; nothing guarded is asked then.
            pump(1.0)
            errors.seek(0)
            said = errors.read()
            if not problems.check("bus guard" not in said, f"the bus guard did not stand before Qt's bridge: {said!r}"):
                for problem in problems:
                    print(f"FAIL: {problem}")
                return 1
            # Empty, as it opens; then with a row where the window adds one.
            ask_everything(app, frame, bus, problems)
            if fill(app, frame):
                ask_everything(app, frame, bus, problems)
            # The registry's call that Qt's bridge keeps without a reply.
            bus.ask(problems, "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties", "Set", "ssv",
                    atspi("Application"), "Id", GLib.Variant("i", 7))
            chart = open_chart(app, frame, problems)
            if chart is not None:
                ask_of_any(bus, problems, chart)
                for child in descendants(chart):
                    ask_of_any(bus, problems, child)
                subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], check=True)
                pump(0.3)
            print(f"  {bus.asked} calls, slowest {bus.slowest * 1000:.0f} ms")
            end_running_and_quiet(frame, process, problems, errors)
            return problems.report(name, most=40)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    sys.exit(test_on_own_screen(__doc__, __file__, INSIDE, run_program, INNER_LIMIT, OUTER_LIMIT, "a11y-hostile-"))
