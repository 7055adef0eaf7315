#!/usr/bin/env python3
"""Reading a program through the accessibility bus as a screen reader does:
what the bus tests share. pyatspi is imported where it is used, since it may
only be imported once the test has set up its display and its session bus.
"""
import time

WAIT = 8  # seconds for one window, box or value to appear


class Problems(list):
    def check(self, condition, message):
        if not condition:
            self.append(message)
        return condition

    def report(self, name, most=None):
        """Each problem (the first `most` of them), then the program's verdict: the script's exit code."""
        for problem in self[:most]:
            print(f"FAIL: {problem}")
        print(f"{name}: {'ok' if not self else f'{len(self)} problems'}")
        return 1 if self else 0


def pump(seconds=0.0):
    """Lets the bus's events reach the listeners."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(find, what, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = find()
        except Exception:  # noqa: BLE001 - objects come and go while a window opens
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise RuntimeError(f"timed out waiting for {what}")
        pump(0.05)


def role_name(role):
    import pyatspi
    return pyatspi.role.ROLE_NAMES.get(role, str(role))


def interfaces(accessible):
    return set(accessible.get_interfaces())


def shown(accessible):
    """What a screen reader reads as a control's value: its text, else its name."""
    if "Text" in interfaces(accessible):
        return accessible.queryText().getText(0, -1)
    return accessible.name


def descendants(root):
    """The controls under root in the order of the tree; the cells of a grid and
    the items of a list are the view's content, read with it."""
    import pyatspi
    for child in root:
        if child is None:
            continue
        yield child
        if child.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST):
            yield from descendants(child)


def find_all(root, role, name=None):
    return [c for c in descendants(root) if c.getRole() == role and (name is None or c.name == name)]


def find_one(root, role, name):
    found = find_all(root, role, name)
    if len(found) != 1:
        raise RuntimeError(f"{len(found)} controls with role {role_name(role)} and name {name!r}")
    return found[0]


def press(button):
    actions = button.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        raise RuntimeError(f"the button {button.name!r} offers no Press action, only {names}")
    actions.doAction(names.index("Press"))


def find_application(pid, program):
    """The program's application on the bus, once it shows a window there."""
    import pyatspi

    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None
    return wait_for(find, f"{program} on the accessibility bus", timeout=15)


def end_with_salir(window, process, problems, prefix=""):
    """Salir pressed through the bus, which must end the program with exit code 0."""
    import pyatspi
    press(find_one(window, pyatspi.ROLE_PUSH_BUTTON, "Salir"))
    code = process.wait(timeout=WAIT)
    problems.check(code == 0, f"{prefix}exit code {code} after Salir")


def end_running_and_quiet(window, process, problems, errors):
    """The program still running at the end, Salir ends it (end_with_salir),
    and it printed nothing into errors, the file of its standard error."""
    problems.check(process.poll() is None, "the program ended")
    if process.poll() is None:
        end_with_salir(window, process, problems)
    errors.seek(0)
    printed = errors.read()
    problems.check(printed == "", f"the program printed {printed[:2000]!r}")


def top_level(app, role, name, holding=None):
    """A showing window of the program (a box, a prompt) with that role and name
    and, when asked, a control named holding."""
    import pyatspi

    def find():
        for window in app:
            if (window is not None and window.getRole() == role and window.name == name and
                    window.getState().contains(pyatspi.STATE_SHOWING) and
                    (holding is None or any(c.name == holding for c in descendants(window)))):
                return window
        return None
    return wait_for(find, f"the {role_name(role)} {name!r}" + (f" holding {holding!r}" if holding else ""))
