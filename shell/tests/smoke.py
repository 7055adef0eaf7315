#!/usr/bin/env python3
"""Starts a real program under Xvfb, waits for its window, closes it and
checks that the process ends with exit code 0.

    smoke.py PROGRAM CAPTION WAY [WAY ...]

Each way of closing runs in a fresh process. A way is a sequence of steps
separated by ",": "close-box" sends the window the WM_DELETE_WINDOW message
that a window manager sends when its close box is pressed; "keys:KEYS" types
keys (xdotool's key names, blank-separated, 30 ms apart as a fast typist or a
repeating key sends them) into whatever has the focus, a box the program
opened included; "box" checks that a box of the program is showing, "nobox"
that none is. So "keys:alt+c,box,keys:Return,close-box" makes an error box,
sees it, closes it, then closes the window.

No window manager runs, so nothing but the program itself gives its window
the keyboard back after a box closes; a step such as
"keys:Return,keys:BackSpace 7 alt+a,nobox,keys:alt+a,box" shows that it did:
keys lost at the root window would leave no box at the last step, and keys
landing in another field would make an error box at the "nobox".
"""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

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


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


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


def run_once(program, caption, way, display):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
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


def main():
    program, caption, *ways = sys.argv[1:]
    server, display = start_xvfb()
    failures = 0
    try:
        for way in ways or ["close-box"]:
            problem = run_once(program, caption, way, display)
            print(f"{os.path.basename(program)} closed by {way}: {'ok' if problem is None else problem}")
            failures += problem is not None
    finally:
        server.terminate()
        server.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
