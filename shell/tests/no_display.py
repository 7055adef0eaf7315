#!/usr/bin/env python3
"""Starts a program where no display can be opened: with DISPLAY and
WAYLAND_DISPLAY empty, with a display named that is not there, on Wayland with
a compositor that is not there, and on a platform Qt does not have. Each time
the program must write one line to stderr saying what is missing, and exit with
code 1 (not abort, which would leave a core dump).

    no_display.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    name = os.path.basename(program)
    base = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_SOCKET")}
    runtime = tempfile.mkdtemp(prefix="no-display-")
    base["XDG_RUNTIME_DIR"] = runtime
    cases = [
        ("no display at all", {}, "no se puede abrir la pantalla (DISPLAY y WAYLAND_DISPLAY vacías)"),
        ("an X display that is not there", {"DISPLAY": ":97"}, "no se puede abrir la pantalla «:97» (DISPLAY)"),
        ("a compositor that is not there", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-97"},
         "no se puede abrir la pantalla «wayland-97» (WAYLAND_DISPLAY)"),
        ("a platform Qt does not have", {"QT_QPA_PLATFORM": "ninguna"},
         "no se puede abrir la pantalla (la plataforma «ninguna» de QT_QPA_PLATFORM no arranca)"),
    ]
    failures = 0
    for what, extra, said in cases:
        run = subprocess.run([program], env=dict(base, **extra), stdin=subprocess.DEVNULL, capture_output=True,
                             text=True, timeout=30)
        lines = run.stderr.splitlines()
        wanted = [f"{name}: {said}"]
        ok = run.returncode == 1 and lines == wanted
        print(f"{'ok' if ok else 'FAIL'}: {what}: exit code {run.returncode}, stderr {lines}")
        if not ok:
            print(f"  wanted exit code 1 and stderr {wanted}")
            failures += 1
    os.rmdir(runtime)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
