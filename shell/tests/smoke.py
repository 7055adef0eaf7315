#!/usr/bin/env python3
"""Starts a real program, waits for its window, closes it and checks that the
process ends with exit code 0: on Xvfb, and under a headless Wayland
compositor.

    smoke.py QT_PLUGIN_DIR PROGRAM CAPTION WAY [WAY ...]

On Xvfb each way of closing runs in a fresh process. A way is a sequence of
steps separated by ",": "close-box" sends the window the WM_DELETE_WINDOW
message that a window manager sends when its close box is pressed;
"keys:KEYS" types keys (xdotool's key names, blank-separated, 30 ms apart as a
fast typist or a repeating key sends them) into whatever has the focus, a box
the program opened included; "box" checks that a box of the program is
showing, "nobox" that none is. So "keys:alt+c,box,keys:Return,close-box" makes
an error box, sees it, closes it, then closes the window. Every way runs again
with a broken icon theme, and the close box with XDG_DATA_DIRS empty.

No window manager runs, so nothing but the program itself gives its window
the keyboard back after a box closes; a step such as
"keys:Return,keys:BackSpace 7 alt+a,nobox,keys:alt+a,box" shows that it did:
keys lost at the root window would leave no box at the last step, and keys
landing in another field would make an error box at the "nobox".

Under Weston, which draws no decorations and lets no outside program close a
window, the smoke-close plugin in QT_PLUGIN_DIR closes it as the compositor's
close request would, once it is shown; the Wayland protocol log must show the
window's title, its app id (the desktop entry's name) and a frame.
"""
import ctypes
import ctypes.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from displays import Weston, start_xvfb

TIMEOUT = 20


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def press_close_box(display, window):
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        raise RuntimeError("cannot open display " + display)
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)


def find_window(display, pid):
    env = dict(os.environ, DISPLAY=display)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                               capture_output=True, text=True)
        if found.stdout.split():
            return int(found.stdout.split()[-1])
        time.sleep(0.05)
    raise RuntimeError("no window appeared")


def run_once(program, caption, way, display, env):
    env = dict(env, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL)
    try:
        window = find_window(display, process.pid)
        name = subprocess.run(["xdotool", "getwindowname", str(window)], env=env, capture_output=True,
                              text=True).stdout.strip()
        if name != caption:
            return f"window caption is {name!r}, expected {caption!r}"
        time.sleep(0.3)  # let the window finish mapping before it is asked to close
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], env=env, check=True)
        for index, step in enumerate(way.split(","), start=1):
            if step == "close-box":
                press_close_box(display, window)
            elif step in ("box", "nobox"):
                shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)], env=env,
                                       capture_output=True, text=True).stdout.split()
                if step == "box" and len(shown) < 2:
                    return f"no box is showing after step {index}"
                if step == "nobox" and len(shown) > 1:
                    return f"a box is showing after step {index}"
                continue
            elif step.startswith("keys:"):
                subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "30", *step[5:].split()], env=env,
                               check=True)
            else:
                return f"unknown step {step!r}"
            time.sleep(0.4)  # a box opens or closes
            if process.poll() is not None and step != way.split(",")[-1]:
                return f"ended early, after {step!r}, with exit code {process.returncode}"
        code = process.wait(timeout=TIMEOUT)
        return None if code == 0 else f"exit code {code}"
    except Exception as error:  # noqa: BLE001 - any failure is the test's failure
        return str(error)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def broken_icon_theme(folder, program):
    """A data folder whose hicolor theme has a broken index and broken pictures
    under the names the program and its boxes may look up."""
    theme = os.path.join(folder, "icons", "hicolor")
    for sub in ("48x48/apps", "48x48/status", "scalable/apps"):
        os.makedirs(os.path.join(theme, sub))
    with open(os.path.join(theme, "index.theme"), "w") as index:
        index.write("[Icon Theme\nDirectories=48x48/apps,\x00\nInherits=hicolor\n")
    for name in (f"48x48/apps/{program}.png", "48x48/status/dialog-error.png",
                 "48x48/status/dialog-information.png"):
        with open(os.path.join(theme, name), "wb") as picture:
            picture.write(b"\x89PNG\r\n\x1a\nnot a picture")
    with open(os.path.join(theme, f"scalable/apps/{program}.svg"), "w") as picture:
        picture.write("<svg")
    return folder


def run_on_wayland(program, caption, plugins, weston, env):
    """Under Weston: shown, closed by a close request, exit code 0."""
    env = dict(weston.env(env), QT_PLUGIN_PATH=plugins, QT_QPA_GENERIC_PLUGINS="smokeclose",
               WAYLAND_DEBUG="client")
    with tempfile.TemporaryFile("w+", errors="replace") as log:
        process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        try:
            code = process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            return "did not close"
        log.seek(0)
        text = log.read()
    if f'smokeclose: shown "{caption}"' not in text:
        return "its window was never shown: " + text[-500:]
    # The toplevel's surface, title and app id, and a buffer committed to it.
    toplevel = re.search(r"get_xdg_surface\(new id xdg_surface@\d+, (wl_surface@\d+)\)", text)
    if not toplevel:
        return "no toplevel surface in the protocol log"
    surface = toplevel.group(1)
    name = os.path.basename(program)
    if not re.search(r'xdg_toplevel@\d+\.set_app_id\("' + re.escape(name) + r'"\)', text):
        return f"the window's app id is not {name!r}: " + "; ".join(re.findall(r"set_app_id\([^)]*\)", text))
    if not re.search(r'xdg_toplevel@\d+\.set_title\("' + re.escape(caption) + r'"\)', text):
        return f"the window's title is not {caption!r}"
    if not re.search(re.escape(surface) + r"\.attach\(wl_buffer@\d+.*?" + re.escape(surface) + r"\.commit\(\)", text,
                     re.S):
        return "no frame reached the compositor"
    return None if code == 0 else f"exit code {code}"


def main():
    plugins, program, caption, *ways = sys.argv[1:]
    ways = ways or ["close-box"]
    scratch = tempfile.mkdtemp(prefix="smoke-")
    empty = os.path.join(scratch, "empty")
    os.mkdir(empty)
    broken = broken_icon_theme(os.path.join(scratch, "broken"), os.path.basename(program))
    plain = dict(os.environ)
    no_data_dirs = dict(os.environ, XDG_DATA_DIRS="", XDG_DATA_HOME=empty)
    broken_theme = dict(os.environ, XDG_DATA_DIRS=broken, XDG_DATA_HOME=broken)
    runs = [(f"closed by {way}", way, plain) for way in ways]
    runs += [(f"with a broken icon theme, closed by {way}", way, broken_theme) for way in ways]
    runs += [("with XDG_DATA_DIRS empty, closed by close-box", "close-box", no_data_dirs)]
    failures = 0

    def report(what, problem):
        nonlocal failures
        print(f"{os.path.basename(program)} {what}: {'ok' if problem is None else problem}", flush=True)
        failures += problem is not None

    try:
        server, display = start_xvfb()
        try:
            for what, way, env in runs:
                report(f"on Xvfb {what}", run_once(program, caption, way, display, env))
        finally:
            server.terminate()
            server.wait()
        weston = Weston()
        try:
            for what, env in (("", plain), (" with XDG_DATA_DIRS empty", no_data_dirs)):
                report(f"under Weston{what}, closed by the compositor",
                       run_on_wayland(program, caption, plugins, weston, env))
        finally:
            weston.stop()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
