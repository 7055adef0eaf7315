#!/usr/bin/env python3
"""What the tests that start real programs on a bus share: running a script
again inside a session bus of its own (dbus-run-session), with a runtime
folder of its own and in a process group of its own, so that parallel runs
never share a bus and the buses, the screens and the programs all go when it
ends, however it ends.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
# What the outer session would lend the inner one: the inner one sets its own.
INHERITED = ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY")


def reap_orphans():
    deadline = time.monotonic() + 2
    while time.monotonic() < deadline:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            time.sleep(0.02)


def run_privately(script, argv, inside, limit, prefix):
    """Runs `script argv` again with the variable `inside` set to "1", in a
    private session; gives its exit code, or 1 when it is stopped or runs past
    `limit` seconds."""
    # Whatever the session leaves orphaned (the buses' daemons) becomes this
    # process's child, to be killed with its group and reaped here.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    runtime = tempfile.mkdtemp(prefix=prefix)
    # No sound server in the session: an address where none listens, so a
    # chart's first tone finds none and libpulse starts none in its place.
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, PULSE_SERVER=f"unix:{runtime}/no-sound-server",
               **{inside: "1"})
    for variable in INHERITED + ("PULSE_SINK",):
        env.pop(variable, None)
    session = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(script), *argv],
                               env=env, start_new_session=True, stdin=subprocess.DEVNULL)

    def stop(*_):
        raise KeyboardInterrupt
    signal.signal(signal.SIGTERM, stop)
    try:
        deadline = time.monotonic() + limit
        # Waits without reaping: while the leader is not reaped its group id
        # cannot name anyone else's processes.
        while os.waitid(os.P_PID, session.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None:
            if time.monotonic() > deadline:
                print(f"FAIL: not done in {limit} s")
                break
            time.sleep(0.05)
    except KeyboardInterrupt:
        print("FAIL: stopped")
    finally:
        try:
            os.killpg(session.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        session.wait()
        reap_orphans()
        shutil.rmtree(runtime, ignore_errors=True)
    return session.returncode if session.returncode >= 0 else 1


def run_within(run, program, limit):
    """Inside the private session: run(program), stopped after `limit`
    seconds; gives its exit code, 1 for any failure."""
    def out_of_time(*_):
        raise TimeoutError(f"not done in {limit} s")
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(limit)
    try:
        return run(program)
    except Exception as error:  # noqa: BLE001 - any failure is the test's failure
        print(f"FAIL: {error}")
        return 1
    finally:
        signal.alarm(0)


def run_on_own_screen(run, program, limit):
    """As run_within, on a virtual screen of its own."""
    from displays import start_xvfb

    server, display = start_xvfb()
    os.environ["DISPLAY"] = display
    try:
        return run_within(run, program, limit)
    finally:
        server.kill()
        server.wait()


def test_on_own_screen(doc, script, inside_variable, run, inner_limit, outer_limit, prefix):
    """test_one_program, where run(program) runs on a virtual screen of its
    own within inner_limit (run_on_own_screen)."""
    return test_one_program(doc, script, inside_variable,
                            lambda program: run_on_own_screen(run, program, inner_limit), outer_limit, prefix)


def test_one_program(doc, script, inside_variable, inside, limit, prefix):
    """The main of a test of the one program its command line names: run
    again in a private session (run_privately), where inside(program) runs."""
    if len(sys.argv) != 2:
        print(doc)
        return 2
    if os.environ.get(inside_variable) == "1":
        return inside(sys.argv[1])
    return run_privately(script, sys.argv[1:], inside_variable, limit, prefix)
