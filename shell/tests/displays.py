#!/usr/bin/env python3
"""The virtual screens the smoke tests, the benchmarks and the screenshots run
the programs on: Xvfb, which picks a free display itself (-displayfd), and a
headless Weston, each in a private runtime folder.

    displays.py xvfb WIDTHxHEIGHTxDEPTH -- COMMAND...   runs COMMAND with DISPLAY set
    displays.py weston WIDTHxHEIGHT SCALE -- COMMAND...  runs COMMAND under Weston (in an Xvfb)
"""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20


def start_xvfb(screen="1024x768x24"):
    """Starts Xvfb on a free display; gives the server process and the display."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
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


class Weston:
    """A headless Weston with its desktop shell (which draws no decorations for
    its clients), on a socket in a runtime folder of its own, so parallel tests
    never meet. Given an X display, Weston runs in a window there instead, as
    big as the screen: keys sent to that display (xdotool) reach its clients
    as a real keyboard's do."""

    def __init__(self, x_display=None, size=(1280, 1024), scale=1):
        self.runtime_dir = tempfile.mkdtemp(prefix="weston-")
        os.chmod(self.runtime_dir, 0o700)
        self.socket = "wayland-smoke"
        self.log = open(os.path.join(self.runtime_dir, "weston.log"), "w+")
        backend = ["--backend=headless-backend.so"]
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)
        if x_display:
            backend = ["--backend=x11-backend.so", "--use-pixman", f"--width={size[0]}", f"--height={size[1]}",
                       f"--scale={scale}"]
            env["DISPLAY"] = x_display
        self.server = subprocess.Popen(
            ["weston", *backend, "--no-config", "--idle-time=0", f"--socket={self.socket}"],
            env=env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        path = os.path.join(self.runtime_dir, self.socket)
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            if self.server.poll() is not None:
                raise RuntimeError("weston ended: " + self.log_text())
            try:
                with socket.socket(socket.AF_UNIX) as probe:
                    probe.connect(path)
                return
            except OSError:
                time.sleep(0.05)
        self.stop()
        raise RuntimeError("weston did not start")

    def env(self, base):
        """The environment of a client: Qt's Wayland platform, and no X display to fall back on."""
        env = dict(base, XDG_RUNTIME_DIR=self.runtime_dir, WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland")
        env.pop("DISPLAY", None)
        if "ASAN_OPTIONS" in env and "fast_unwind_on_malloc" not in env["ASAN_OPTIONS"]:
            # Qt's Wayland platform keeps objects of libraries (Mesa's EGL driver)
            # unloaded before the leak check; only the full unwinder reaches the
            # frames that name them for the suppressions.
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        return env

    def log_text(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()[-2000:]

    def stop(self):
        if self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
        self.log.close()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


def main():
    if len(sys.argv) >= 6 and sys.argv[1] == "weston" and sys.argv[4] == "--":
        width, height = (int(n) for n in sys.argv[2].split("x"))
        return run_under_weston((width, height), int(sys.argv[3]), sys.argv[5:])
    if len(sys.argv) < 5 or sys.argv[1] != "xvfb" or sys.argv[3] != "--":
        print(__doc__, file=sys.stderr)
        return 2
    server, display = start_xvfb(sys.argv[2])
    try:
        return subprocess.call(sys.argv[4:], env=dict(os.environ, DISPLAY=display))
    finally:
        server.terminate()
        server.wait()


def run_under_weston(size, scale, command):
    """Weston in a window of an Xvfb of its own, so that it has a keyboard
    whose focus its windows take as they open."""
    server, display = start_xvfb(f"{size[0]}x{size[1]}x24")
    weston = None
    try:
        weston = Weston(x_display=display, size=(size[0] // scale, size[1] // scale), scale=scale)
        return subprocess.call(command, env=weston.env(os.environ))
    finally:
        if weston:
            weston.stop()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
