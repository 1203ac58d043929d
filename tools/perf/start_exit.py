#!/usr/bin/env python3
"""Measures how long the game takes to show its main menu and to exit.

Starts the built executable in a real window of an Xvfb server of its own
(through tools/realwindow's driver), once past the tutorial so that later
launches open the menu, then launches it again over the same data folder
(a warm disk) a few times. The executable writes a timing trace when
HD_FRAME_TRACE names a file (engine/core/frame_trace.h); from it each launch
gives:

- start: from the process being started to the first frame of the menu scene
  on screen (the loading screen's wait of one second included);
- exit: from the close request (SIGTERM, the desktop's quit, which SDL turns
  into its quit request) to the end of the process; and, of that, the part
  after the frame loop ended (the trace's end line).

    python3 tools/perf/start_exit.py --app build/release/app/harrowdeck [--runs 5]
"""

import argparse
import json
import os
import select
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "realwindow"))

import driver  # noqa: E402
import harness  # noqa: E402
import screens  # noqa: E402

MENU_SCENE = "MenuScene"


def read_trace(path):
    """The trace's lines as (seconds on the monotonic clock, event, detail)."""
    lines = []
    if os.path.exists(path):
        with open(path) as trace:
            for line in trace:
                parts = line.split(maxsplit=2)
                if len(parts) >= 2:
                    lines.append((int(parts[0]) / 1e6, parts[1], parts[2].strip() if len(parts) > 2 else ""))
    return lines


def wait_for_end(process, timeout):
    """The monotonic time at which `process` ended, woken by the kernel when it does (a pidfd):
    Popen.wait with a timeout polls with sleeps growing to 50 ms, which the figure would carry."""
    pidfd = os.pidfd_open(process.pid)
    try:
        ready, _, _ = select.select([pidfd], [], [], timeout)
        ended = time.monotonic()
    finally:
        os.close(pidfd)
    if not ready:
        raise TimeoutError("the game did not end within %.0f s of the close request" % timeout)
    process.wait()
    return ended


def wait_for_line(path, event, detail=None, timeout=60.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for at, what, about in read_trace(path):
            if what == event and (detail is None or about == detail):
                return at
        time.sleep(0.01)
    raise TimeoutError("no %s %s in the trace within %.0f s" % (event, detail or "", timeout))


# The exit's steps the executable notes in the trace after its loop (engine/core/frame_trace.h).
EXIT_STEPS = ("end", "quit-delivered", "root-gone", "world-gone", "main-end")


def exit_steps(lines, requested, ended):
    """The time from the close request to each exit step and to the process's end, in ms."""
    parts, last = [], requested
    for step in EXIT_STEPS:
        at = next((t for t, what, _ in lines if what == step and t >= requested - 1), None)
        if at is not None:
            parts.append("%s +%.0f" % (step, 1000 * (at - last)))
            last = at
    parts.append("process end +%.0f" % (1000 * (ended - last)))
    return ", ".join(parts)


def launch(app_path, server, data_dir, shots, args, trace):
    env = {"HD_FRAME_TRACE": trace}
    return driver.App(app_path, server, shots, args=args, data_dir=data_dir, env=dict(os.environ, **env))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the harrowdeck executable")
    parser.add_argument("--runs", type=int, default=5, help="measured launches")
    parser.add_argument("--device", default="phone-portrait")
    args = parser.parse_args()
    if driver.missing_tools():
        print("needs " + ", ".join(driver.missing_tools()))
        return 77
    app_path = os.path.abspath(args.app)
    work = tempfile.mkdtemp(prefix="hd-start-exit-")
    data_dir = os.path.join(work, "data")
    os.makedirs(data_dir)
    with open(os.path.join(data_dir, "native_sdk.json"), "w") as out:
        json.dump(harness.NO_INTERSTITIALS, out)
    app_args = ["--device", args.device, "--language", "en", "--services", harness.OFFLINE]
    server = driver.XServer().start()
    try:
        # The first launch plays the tutorial: skipped, so that every later one opens the menu.
        first = launch(app_path, server, data_dir, os.path.join(work, "first"), app_args,
                       os.path.join(work, "first.trace"))
        first.start()
        screens.past_the_tutorial(first)
        first.stop()
        starts, exits, after_loop = [], [], []
        for run in range(args.runs):
            trace = os.path.join(work, "run%d.trace" % run)
            env = server.env(dict(os.environ, HD_FRAME_TRACE=trace))
            env.pop("SDL_VIDEODRIVER", None)
            env.setdefault("SDL_AUDIODRIVER", "dummy")
            started = time.monotonic()
            process = subprocess.Popen([app_path, "--data-dir", data_dir, *app_args], env=env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                menu = wait_for_line(trace, "shown", MENU_SCENE)
                time.sleep(1.0)  # the menu settles
                requested = time.monotonic()
                process.terminate()  # the desktop's quit: SIGTERM becomes SDL's quit request
                ended = wait_for_end(process, 30)
                last = wait_for_line(trace, "end", timeout=1)
            finally:
                if process.poll() is None:
                    process.kill()
                    process.wait()
            starts.append(menu - started)
            exits.append(ended - requested)
            after_loop.append(ended - last)
            print("run %d: start %.0f ms, exit %.0f ms (%.0f ms after the loop's end)"
                  % (run, 1000 * starts[-1], 1000 * exits[-1], 1000 * after_loop[-1]), flush=True)
            print("       exit steps: " + exit_steps(read_trace(trace), requested, ended), flush=True)
        for values in (starts, exits, after_loop):
            values.sort()
        print("median: start %.0f ms (to the first menu frame, the 1 s loading wait included), "
              "exit %.0f ms from the close request (%.0f ms after the loop's end)"
              % (1000 * starts[len(starts) // 2], 1000 * exits[len(exits) // 2],
                 1000 * after_loop[len(after_loop) // 2]))
    finally:
        server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
