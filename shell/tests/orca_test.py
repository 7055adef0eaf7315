#!/usr/bin/env python3
"""Hears the programs through a real screen reader, as a blind user does: on a
private virtual screen with its own session and accessibility buses, a window
manager (openbox), speech-dispatcher speaking into its dummy module and Orca
writing what it says into its debug log; each program is started, used from
the keyboard by a short script (typing, Tab, the buttons by Alt and their
letter, the context menus by Shift+F10 and the Menu key, each entry's place
asked with where-am-I) sent with xdotool, and after each step the phrases
Orca must have said are looked for in that log, and the false ones it must
not have said.

    orca_test.py PROGRAM...

Exits with 77, saying "skipped: Orca is not installed" (or what else is
missing), where the screen reader cannot be run; scripts/install-deps
screen-reader installs it. The script runs itself again inside a session bus of
its own (dbus-run-session) and a runtime folder of its own, and at the end, or
when the time is up, kills every process it started.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from collections import namedtuple

from displays import start_xvfb
from private_session import run_privately

SKIPPED = 77
OUTER_LIMIT = 170
INNER_LIMIT = 160
HEAR_WITHIN = 6      # seconds for the phrases of one step
QUIET = 0.35         # seconds without a word: Orca is done with a step
INSIDE = "ORCA_TEST_INSIDE"
ATSPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
NEEDED = [("orca", "Orca"), ("speech-dispatcher", "speech-dispatcher"), ("openbox", "openbox"),
          ("Xvfb", "Xvfb"), ("xdotool", "xdotool"), ("dbus-run-session", "dbus"),
          ("dbus-update-activation-environment", "dbus"), (ATSPI_LAUNCHER, "at-spi2-core")]

# One step of a script: what is sent ("keys:Tab alt+a", "type:Ana") and the
# lines Orca must say for it, each as Orca says it, without its final stop.
# What the program announces ("notification …") must be said exactly once,
# and so must every line of a step marked once. A step that moves into a
# field holding a value gives the value: it is said in one phrase only (not
# as selected before the field is named, and again with it), and the field
# left behind is not said to be unselected.
# A step marked ordered must say its lines in the order given; never lists
# what it must not say. On no step may Orca say a field's text was deleted as
# a selection or unselected (FALSE_NOTES): only the user deletes or unselects.
Step = namedtuple("Step", "send hear once value ordered never", defaults=[False, None, False, ()])
Script = namedtuple("Script", "caption steps")
FALSE_NOTES = ("Selection deleted", "Text unselected")

# The context menus, opened in the orders in which a user once met a silent
# entry: a control's menu again after another control's, by Shift+F10 and by
# the Menu key (xdotool sends it as the X server does: a context menu event
# from the keyboard, then the key). Each visit: the keys that reach the
# control, the key that opens its menu and the entry current then, and moves
# in the menu, each with the entry reached and its place as where-am-I
# (KP_Enter) gives it, once. An entry with a key is read with it. The grid's
# menu: Copiar, Copiar todo, Pegar filas; Borrar filas; Deshacer, Rehacer;
# Gráfica… (7); an edit's: Qt's seven, then Gráfica… (8).
Visit = namedtuple("Visit", "reach open first moves")
UNDO, CHART, COPY = "Deshacer\tControl+Z", "Gráfica…\tF11", "Copiar\tControl+C"
MENU_ORDERS = {
    "student_grades": [
        # From Nombre, holding a text: an edit's menu, then the grid's, then the edit's again.
        [Visit("", "shift+F10", UNDO, [("Up", CHART, "8 of 8")]),
         Visit("Tab Tab", "shift+F10", COPY, [("Up", CHART, "7 of 7"), ("Up", "Deshacer: Agregar\tControl+Z", "5 of 7")]),
         Visit("shift+Tab shift+Tab", "Menu", UNDO, [("Up", CHART, "8 of 8")])],
        # The grid's first, by the Menu key, then the edit's, then the grid's again.
        [Visit("Tab Tab", "Menu", COPY, [("Down", "Copiar todo", "2 of 7")]),
         # Its text, selected as Shift+Tab left it, has nothing more to select: Borrar is above.
         Visit("shift+Tab shift+Tab", "shift+F10", UNDO, [("Up", CHART, "8 of 8"), ("Up", "Borrar", "6 of 8")]),
         Visit("Tab Tab", "Menu", COPY, [("Up", CHART, "7 of 7")])],
    ],
}


def menu_steps(orders):
    """The steps of MENU_ORDERS: each visit's entries heard, each with its place."""
    steps = []
    for order in orders:
        for visit in order:
            if visit.reach:
                steps.append(Step(f"keys:{visit.reach}", []))
            steps.append(Step(f"keys:{visit.open}", [visit.first]))
            for move, entry, place in visit.moves:
                steps.append(Step(f"keys:{move}", [entry]))
                steps.append(Step("keys:KP_Enter", [entry, place], once=True))
            steps.append(Step("keys:Escape", []))
    return steps

SCRIPTS = {
    "student_grades": Script("Alumnos", [
        Step("type:Ana", []),
        Step("keys:Tab", ["Nota text"]),
        Step("type:12", []),
        Step("keys:shift+Tab", ["Nombre text", "Ana selected"], value="Ana"),  # the whole value on focus
        Step("keys:Tab", ["Nota text", "12 selected"], value="12"),
        Step("keys:alt+a", ["notification Alumnos, fila 1: Nombre Ana; Nota 12. Foco en Nombre"]),
        Step("type:Ana Maria", []),
        # By words to the end of the text, where Orca asks for the word at the
        # end, and the program goes on: the next Tab is heard. (Whether Orca
        # takes a move for one by words depends on which of the key and the
        # caret it hears first; the bus test asks every question for certain.)
        Step("keys:ctrl+Left", []),
        Step("keys:ctrl+Right", []),
        Step("keys:Tab", ["Nota text"]),
        Step("keys:Tab", ["table with 2 rows 2 columns", "Ana", "12"]),  # its current cell, read
        # The menu's first entry that can be chosen: the keyboard's row is there to copy.
        Step("keys:shift+F10", ["Copiar\tControl+C"]),
        Step("keys:Return", ["notification Copiado: fila 1"]),
        # A second student, then the chart walked bar by bar: each bar heard
        # by its name, grade and place; the picture and its description once.
        Step("keys:shift+Tab", []),
        Step("type:9", []),
        Step("keys:alt+a", ["notification Alumnos, fila 2: Nombre Ana Maria; Nota 9. Foco en Nombre"]),
        # The description ends with the chart's keys.
        Step("keys:F11", ["Gráfica - Alumnos frame", "Notas por alumno chart",
                          "2 alumnos: Ana 12; Ana Maria 9. Resumen: media 10.5; mediana 10.5; nota más baja 9 (Ana "
                          "Maria); nota más alta 12 (Ana); desviación estándar 1.5. Flechas: recorrer; Espacio: "
                          "escuchar; M: silencio"],
             once=True),
        # The session has no sound server: the first tone finds none, and the
        # window says so once.
        Step("keys:Right", ["Ana: 12", "1 de 4", "notification No hay salida de sonido: la gráfica se recorre en silencio"]),
        Step("keys:Right", ["Ana Maria: 9", "2 de 4"]),
        # Where-am-I on a bar: its name and its place, the place once.
        Step("keys:KP_Enter", ["Ana Maria: 9 2 de 4"], once=True, never=["2 de 4", "2 of 4"]),
        Step("keys:m", ["notification Sonido desactivado"]),
        Step("keys:m", ["notification Sonido activado"]),
        # After the bars, the class's mean and its summary.
        Step("keys:Right", ["Media: 10.5", "3 de 4"]),
        Step("keys:Right", ["2 alumnos; media 10.5; mediana 10.5; nota más baja 9 (Ana Maria); nota más alta 12 (Ana); "
                            "desviación estándar 1.5", "4 de 4"]),
        # An end of the walk: said, the element not said again.
        Step("keys:Right", ["notification Último"], never=["4 de 4"]),
        Step("keys:Home", ["Ana: 12", "1 de 4"]),
        Step("keys:Left", ["notification Primero"], never=["Ana: 12"]),
        Step("keys:Escape", ["Alumnos frame", "Nombre text"]),
        # Ctrl+C on the grid: one word of it, the screen reader's own.
        Step("keys:Tab Tab", ["table with 3 rows 2 columns"]),
        Step("keys:ctrl+c", ["Copied selection to clipboard"], once=True, never=["notification Copiado: fila 1"]),
        Step("keys:shift+Tab shift+Tab", ["Nombre text"]),
        Step("type:Eva", []),
    ] + menu_steps(MENU_ORDERS["student_grades"])),
    "array_operations": Script("Operaciones Basicas en un Arreglo", [
        Step("type:12", []),
        Step("keys:Tab", []),
        Step("keys:shift+Tab", ["12 selected"], value="12"),
        # A handler with a box is heard through its box, and says nothing more.
        Step("keys:alt+b", ["Buscar dialog"]),
        Step("type:5", []),
        Step("keys:Return", ["Dato no se encuentra", "Aceptar push button"]),
        Step("keys:Return", []),
        Step("keys:alt+l", ["notification Vaciado: Numero de Elementos, Elementos. Foco en Numero de Elementos"]),
        # A fill through the prompts (Alt+I moves between Ingresar and Insertar,
        # which share the letter): its values heard apart from each other.
        Step("type:3", []),
        Step("keys:alt+i", ["Ingresar push button"]),
        Step("keys:Return", ["Ingreso dialog"]),
        Step("type:4", []),
        Step("keys:Return", []),
        Step("type:-2", []),
        Step("keys:Return", []),
        Step("type:7.5", []),
        Step("keys:Return", ["notification Elementos: 4; -2; 7.5"]),
        # Again from Ingresar, which kept the keyboard; cancelled in its first
        # prompt, the fill has emptied the list: heard before the box that
        # says why it stopped.
        Step("keys:Return", ["Ingreso dialog"]),
        Step("keys:Escape", ["notification Vaciado: Elementos", "Aceptar push button"], ordered=True),
        Step("keys:Return", []),
    ]),
    "linear_regression": Script("Regresion Lineal", [
        Step("type:1", []),
        Step("keys:Tab", []),
        Step("type:3", []),
        Step("keys:alt+a", ["notification Puntos, fila 1: X 1; Y 3. Foco en Datos del Punto, x"]),
        Step("type:2", []),
        Step("keys:Tab", []),
        Step("type:5", []),
        Step("keys:shift+Tab", ["2 selected"], value="2"),
        Step("keys:alt+a", ["notification Puntos, fila 2: X 2; Y 5. Foco en Datos del Punto, x"]),
        Step("keys:alt+c", ["notification Ecuacion: Y = 2 X + 1"]),
        Step("keys:alt+l", ["notification Vaciado: Puntos, Datos del Punto, Ecuacion. Foco en Datos del Punto, x"]),
    ]),
    "complex_numbers": Script("Numeros Complejos", [
        Step("type:1", []),
        Step("keys:Tab", []),
        Step("type:2", []),
        Step("keys:Tab", []),
        Step("type:3", []),
        Step("keys:Tab", []),
        Step("type:4", []),
        Step("keys:alt+c", ["notification Suma: 4 + 6i; Resta: -2-2i; Multiplicación: -5 + 10i; "
                            "Division: 0.439999997615814 + 0.0799999982118607i"]),
        Step("keys:Tab", ["Suma text", "4 + 6i selected"], value="4 + 6i"),
        Step("keys:alt+n", ["notification Vaciado: Primer Complejo, Segundo Complejo, Resultados. "
                            "Foco en Primer Complejo, Parte Real"]),
    ]),
    "plane_points": Script("Puntos del Plano Cartesiano", [
        Step("type:1", []),
        Step("keys:Tab", []),
        Step("type:2", []),
        Step("keys:Tab", []),
        Step("type:4", []),
        Step("keys:Tab", []),
        Step("type:6", []),
        Step("keys:alt+c", ["notification Distancia: 5; Ecuación: Y = 1.33333337306976x +0.666666626930237"]),
        # The chart opened from the field: its window, its picture with its
        # description once, its last element; closed, the keyboard is back in the field.
        Step("keys:F11", ["Gráfica - Puntos del Plano Cartesiano frame", "Dos puntos del plano chart",
                          "P1 (1; 2), P2 (4; 6); distancia 5; punto medio (2.5; 4); pendiente 1.33333333333333; "
                          "ángulo 53.130102354156°; recta Y = 1.33333337306976x +0.666666626930237. "
                          "Flechas: recorrer; Espacio: escuchar; M: silencio"],
             once=True),
        # Its last element: the midpoint, the slope and the angle.
        Step("keys:End", ["punto medio (2.5; 4); pendiente 1.33333333333333; ángulo 53.130102354156°", "5 de 5"]),
        Step("keys:Left", ["Y = 1.33333337306976x +0.666666626930237", "4 de 5"]),
        Step("keys:Escape", ["Puntos del Plano Cartesiano frame", "y text"]),
        Step("keys:shift+Tab", ["4 selected"], value="4"),
        Step("keys:alt+l", ["notification Vaciado: Primer Punto, Segundo Punto, Resultados. Foco en Primer Punto, x"]),
        # The same x twice: the distance is shown, then the line fails; the
        # distance is heard before the box that says why.
        Step("type:2", []),
        Step("keys:Tab", []),
        Step("type:1", []),
        Step("keys:Tab", []),
        Step("type:2", []),
        Step("keys:Tab", []),
        Step("type:5", []),
        Step("keys:alt+c", ["notification Distancia: 4", "División de punto flotante por cero"], ordered=True),
        Step("keys:Return", []),
    ]),
}

SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*\{")


class Speech:
    """What Orca has said, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.read_to = 0
        self.lines = []

    def _read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.read_to)
                chunk = log.read()
        except FileNotFoundError:
            return False
        # Only whole lines: the last may still be being written.
        end = chunk.rfind(b"\n") + 1
        self.read_to += end
        for line in chunk[:end].decode("utf-8", errors="replace").splitlines():
            match = SPOKEN.search(line)
            if match:
                self.lines.append(match.group(1).strip())
        return end > 0

    def since(self, mark):
        return [line[:-1] if line.endswith(".") else line for line in self.lines[mark:]]

    def mark(self):
        self._read()
        return len(self.lines)

    def wait(self, mark, wanted, within=HEAR_WITHIN):
        """Until every wanted line has been said since mark and Orca has then
        been quiet a moment, or the time is up. Gives what was said."""
        deadline = time.monotonic() + within
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            if self._read():
                quiet_since = time.monotonic()
            heard = self.since(mark)
            if all(line in heard for line in wanted) and time.monotonic() - quiet_since >= QUIET:
                break
            time.sleep(0.05)
        return self.since(mark)


def start(command, env, log):
    return subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)


def xdotool(env, *args):
    subprocess.run(["xdotool", *args], env=env, check=True, stdout=subprocess.DEVNULL)


def send(env, what):
    kind, _, value = what.partition(":")
    if kind == "keys":
        # The modifiers held a moment around the key, as a hand does, so that
        # Orca hears them before the program acts on the key.
        for key in value.split():
            *held, pressed = key.split("+")
            if held:
                xdotool(env, "keydown", *held)
                time.sleep(0.05)
            xdotool(env, "key", pressed)
            if held:
                time.sleep(0.05)
                xdotool(env, "keyup", *reversed(held))
            time.sleep(0.1)
    else:
        xdotool(env, "type", "--delay", "40", "--", value)  # a value may start with "-"


def orca_runner(folder, log_path, orca):
    """Orca, with its debug log written line by line (it buffers it
    otherwise), and without its refusal to start beside another Orca of the
    same user: it looks for one with pgrep, though each of these sessions has
    buses of its own, so it is given a pgrep that finds none."""
    shim = os.path.join(folder, "bin")
    os.makedirs(shim)
    with open(os.path.join(shim, "pgrep"), "w", encoding="utf-8") as pgrep:
        pgrep.write("#!/bin/sh\nexit 1\n")
    os.chmod(os.path.join(shim, "pgrep"), 0o755)
    runner = os.path.join(folder, "run_orca.py")
    with open(runner, "w", encoding="utf-8") as script:
        script.write(f"""import builtins, runpy, sys
_open = builtins.open
def _line_buffered(file, mode="r", *args, **kwargs):
    if file == {log_path!r} and "w" in mode:
        return _open(file, mode, buffering=1, encoding="utf-8")
    return _open(file, mode, *args, **kwargs)
builtins.open = _line_buffered
sys.argv = [{orca!r}, "--debug-file={log_path}"]
runpy.run_path({orca!r}, run_name="__main__")
""")
    return shim, runner


def run_program(program, env, speech, logs):
    name = os.path.basename(program)
    script = SCRIPTS[name]
    problems = []
    mark = speech.mark()
    # The numbers are written with a point, as the phrases expect.
    process = start([program], dict(env, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb"), logs)
    try:
        # The window is announced as what it is: a frame, by its title.
        opened = f"{script.caption} frame"
        heard = speech.wait(mark, [opened], within=15)
        if opened not in heard:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)], env=env,
                                   capture_output=True, text=True).stdout.split()
            if found:
                xdotool(env, "windowactivate", found[-1])
            heard = speech.wait(mark, [opened], within=5)
        print(f"{name}: opened, Orca said {heard}")
        if opened not in heard:
            return [f"{name}: Orca never said the window's title as a frame ({opened!r})"]
        for step in script.steps:
            mark = speech.mark()
            send(env, step.send)
            heard = speech.wait(mark, step.hear)
            print(f"  {step.send:<22} Orca said {heard}")
            for line in step.hear:
                times = heard.count(line)
                if times == 0:
                    problems.append(f"{name}: after {step.send!r} Orca did not say {line!r}")
                elif (line.startswith("notification ") or step.once) and times > 1:
                    problems.append(f"{name}: after {step.send!r} Orca said {line!r} {times} times")
            if step.ordered and all(line in heard for line in step.hear):
                places = [heard.index(line) for line in step.hear]
                if places != sorted(places):
                    problems.append(f"{name}: after {step.send!r} Orca said {step.hear} in another order")
            for line in [*step.never, *FALSE_NOTES]:
                if line in heard:
                    problems.append(f"{name}: after {step.send!r} Orca said {line!r}, which is not so")
            if step.value is not None:
                saying = [line for line in heard if line == step.value or line.startswith(step.value + " ")]
                if len(saying) != 1:
                    problems.append(f"{name}: after {step.send!r} Orca said the value {step.value!r} in "
                                    f"{len(saying)} phrases, {saying}, not once")
            if process.poll() is not None:
                problems.append(f"{name}: ended after {step.send!r}")
                break
    finally:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    return problems


def inside(programs):
    def out_of_time(*_):
        raise TimeoutError(f"not done in {INNER_LIMIT} s")
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(INNER_LIMIT)
    folder = tempfile.mkdtemp(prefix="orca-test-")
    logs = open(os.path.join(folder, "processes.log"), "w+", encoding="utf-8")
    server, display = start_xvfb("1280x1024x24")
    problems = []
    try:
        for sub in ("config/speech-dispatcher", "data", "home"):
            os.makedirs(os.path.join(folder, sub))
        with open(os.path.join(folder, "config/speech-dispatcher/speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write('DefaultModule dummy\nAddModule "dummy" "sd_dummy" ""\n')
        log_path = os.path.join(folder, "orca-debug.log")
        shim, runner = orca_runner(folder, log_path, shutil.which("orca"))
        env = dict(os.environ, DISPLAY=display, HOME=os.path.join(folder, "home"),
                   XDG_CONFIG_HOME=os.path.join(folder, "config"), XDG_DATA_HOME=os.path.join(folder, "data"),
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0",
                   LC_ALL="C.UTF-8", LANG="C.UTF-8")
        for scaling in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORM"):
            env.pop(scaling, None)
        subprocess.run(["dbus-update-activation-environment", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                        "XDG_RUNTIME_DIR"], env=env, check=True)
        start([ATSPI_LAUNCHER, "--launch-immediately"], env, logs)
        start(["openbox"], env, logs)
        start(["speech-dispatcher", "-s", "-t", "0", "-C", os.path.join(folder, "config/speech-dispatcher")],
              env, logs)
        time.sleep(0.5)
        speech = Speech(log_path)
        start(["/usr/bin/python3", runner], dict(env, PATH=shim + os.pathsep + env["PATH"]), logs)
        said = speech.wait(0, ["Screen reader on"], within=20)
        if "Screen reader on" not in said:
            raise RuntimeError(f"Orca did not start (it said {said})")
        for program in programs:
            found = run_program(program, env, speech, logs)
            if found:
                # A real screen reader on a shared machine: one more try, from
                # a fresh start of the program, before a miss counts. What the
                # first try missed is printed either way.
                print("\n".join(f"first try: {problem}" for problem in found))
                found = run_program(program, env, speech, logs)
            problems += found
    except Exception as error:  # noqa: BLE001 - any failure is the test's failure
        problems.append(str(error))
    finally:
        signal.alarm(0)
        server.kill()
        server.wait()
        if problems:
            logs.seek(0)
            print("---- the processes said (end):\n" + logs.read()[-3000:])
        logs.close()
        shutil.rmtree(folder, ignore_errors=True)
    for problem in problems:
        print(f"FAIL: {problem}")
    print("ok" if not problems else f"{len(problems)} problems")
    return 1 if problems else 0


def missing_tools():
    missing = []
    for tool, package in NEEDED:
        found = os.access(tool, os.X_OK) if os.path.isabs(tool) else shutil.which(tool)
        if not found and package not in missing:
            missing.append(package)
    return missing


def outside(argv):
    return run_privately(__file__, argv, INSIDE, OUTER_LIMIT, "orca-run-")


def main():
    programs = sys.argv[1:]
    if not programs or any(os.path.basename(p) not in SCRIPTS for p in programs):
        print(__doc__)
        return 2
    if os.environ.get(INSIDE) == "1":
        return inside(programs)
    missing = missing_tools()
    if missing:
        what = "Orca is" if "Orca" in missing else ", ".join(missing) + (" is" if len(missing) == 1 else " are")
        print(f"skipped: {what} not installed (scripts/install-deps screen-reader installs it)")
        return SKIPPED
    return outside(programs)


if __name__ == "__main__":
    sys.exit(main())
