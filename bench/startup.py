#!/usr/bin/env python3
"""Start-up benchmark: on a virtual screen, starts each program and the bare Qt
window with the same controls many times, in turns, and measures the time
from launch until the window is mapped and first painted (the first damage
X reports on it), and the peak memory (VmHWM). Prints the medians and the
ratios against the bare window.

    startup.py BIN_DIR [RUNS] [PROGRAM ...]
"""
import ctypes
import ctypes.util
import os
import select
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell", "tests"))
from displays import start_xvfb  # noqa: E402
from smoke import press_close_box  # noqa: E402

with open(os.path.join(os.path.dirname(__file__), "..", "programs.txt"), encoding="utf-8") as listing:
    PROGRAMS = [line.strip() for line in listing if line.strip() and not line.lstrip().startswith("#")]
CREATE_NOTIFY, MAP_NOTIFY = 16, 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3


def load(name, fallback):
    return ctypes.cdll.LoadLibrary(ctypes.util.find_library(name) or fallback)


class Screen:
    """A watcher of the root window: new top-level windows, their mapping and
    their first paint."""

    def __init__(self, display):
        self.x11 = load("X11", "libX11.so.6")
        self.damage = load("Xdamage", "libXdamage.so.1")
        x = self.x11
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                      ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        # A window may be gone before it is watched; its error is no failure.
        self._ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        x.XSetErrorHandler(self._ignore_errors)
        self.display_name = display
        self.dpy = x.XOpenDisplay(display.encode())
        self.root = x.XDefaultRootWindow(self.dpy)
        x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.dpy, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        x.XSync(self.dpy, 0)
        self.fd = x.XConnectionNumber(self.dpy)

    def events(self, timeout):
        words = (ctypes.c_ulong * 24)()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.x11.XPending(self.dpy):
                self.x11.XNextEvent(self.dpy, words)
                # Every event starts type, serial, send_event, display; the
                # window (or drawable) fields follow at words 4 and 5.
                yield time.perf_counter(), words[0] & 0xFFFFFFFF, words[4], words[5]
            select.select([self.fd], [], [], 0.01)

    def launch_until_painted(self, command, env):
        start = time.perf_counter()
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        tops, mapped = set(), None
        for now, kind, first, second in self.events(timeout=20):
            if kind == CREATE_NOTIFY and first == self.root:
                tops.add(second)
                self.damage.XDamageCreate(self.dpy, second, DAMAGE_REPORT_NON_EMPTY)
            elif kind == MAP_NOTIFY and second in tops and mapped is None:
                mapped = second
            elif kind == self.damage_notify and first == mapped:
                return process, mapped, now - start
        process.kill()
        raise RuntimeError(f"{command[0]}: no painted window")


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def measure(screen, command, env):
    process, window, seconds = screen.launch_until_painted(command, env)
    time.sleep(0.2)  # the peak of a window that has settled, before it closes
    peak = peak_memory_kib(process.pid)
    press_close_box(screen.display_name, window)
    if process.wait(timeout=20) != 0:
        raise RuntimeError(f"{command[0]} ended with {process.returncode}")
    return seconds, peak


def main():
    bin_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    programs = sys.argv[3:] or PROGRAMS
    server, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    try:
        screen = Screen(display)
        print(f"{'program':<18} {'start ms':>9} {'bare ms':>8} {'ratio':>6} {'peak MiB':>9} {'bare MiB':>9} {'ratio':>6}")
        for program in programs:
            ours, bare = [], []
            for _ in range(runs):  # in turns, so both see the same machine
                ours.append(measure(screen, [os.path.join(bin_dir, program)], env))
                bare.append(measure(screen, [os.path.join(bin_dir, "bare_" + program)], env))
            t, tb = (statistics.median(r[0] for r in s) * 1000 for s in (ours, bare))
            m, mb = (statistics.median(r[1] for r in s) / 1024 for s in (ours, bare))
            print(f"{program:<18} {t:9.1f} {tb:8.1f} {t / tb:6.2f} {m:9.1f} {mb:9.1f} {m / mb:6.2f}", flush=True)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
