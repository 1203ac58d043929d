#!/usr/bin/env python3
"""Measures how much CPU the game burns while the player does nothing, and
while a card is dragged.

Starts the built executable in a real window of an Xvfb server of its own,
reaches a still main menu and then a table in play (a new game, one move made
by a tap, so that the game's clock runs), through the real-window driver's
clicks, and prints over a window of time at each: the CPU seconds the process
used (all its threads: /proc/<pid>/stat), the frames the loop ran and the
frames it presented (from the frame trace, engine/core/frame_trace.h); then
the same while a card is held and moved to and fro at 50 moves a second.

    python3 tools/perf/idle_cpu.py --app build/release/app/harrowdeck [--seconds 10]

With `--profile FOLDER` each measurement also runs `perf record -g` on the
process (menu.data, table.data, drag.data in FOLDER, for `perf report -i`);
the sampling costs the process a little, so take CPU figures from runs
without it. A Release build keeps no frame pointers: `--call-graph dwarf`
gives its stacks (larger records).

Use a release build for figures worth comparing; a sanitizer build works but
costs several times more per frame.
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "realwindow"))

import driver  # noqa: E402
import harness  # noqa: E402
import road  # noqa: E402
import screens  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
MOVES_PER_SECOND = 50
# How long the frame trace may hold a frame's line before writing it (FrameTrace::FrameLinesEveryUs).
FRAME_LINES_EVERY_S = 0.5


def cpu_seconds(pid):
    """User plus system CPU seconds of process `pid` so far, all its threads."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # Fields after the command: state is [0], utime [11], stime [12].
    return (int(fields[11]) + int(fields[12])) / TICKS


def memory_mb(pid):
    """The process's peak and current resident memory (VmHWM, VmRSS) and the current
    resident set's anonymous and file-mapped parts (RssAnon, RssFile), in MB."""
    values = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmHWM", "VmRSS", "RssAnon", "RssFile"):
                values[key] = int(rest.split()[0]) / 1024.0
    return tuple(values.get(key, 0.0) for key in ("VmHWM", "VmRSS", "RssAnon", "RssFile"))


MEMORY = "memory at the %s: peak %.0f MB, now %.0f MB resident (%.0f MB anonymous, %.0f MB mapped from files)"


class Frames:
    """The frame trace's frame lines: how many frames ran and were presented in a span of time."""

    def __init__(self, path):
        self.path = path

    def count(self, since, until):
        ran = shown = 0
        if not os.path.exists(self.path):
            return 0, 0
        with open(self.path) as trace:
            for line in trace:
                parts = line.split()
                if len(parts) < 2 or parts[1] != "frame":
                    continue
                at = int(parts[0]) / 1e6
                if since <= at < until:
                    ran += 1
                    shown += len(parts) > 2 and parts[2] == "shown"
        return ran, shown


def measure(app, frames, seconds, during=None, profile=None, call_graph="fp"):
    """CPU seconds of the app over `seconds` of wall time, the wall time, and the frames
    run and presented meanwhile; `during(t)` runs now and then with the time gone (input
    to send), else the script sleeps. With `profile` (a file name) perf samples the
    process meanwhile into that file, its stacks walked by `call_graph` (perf's
    --call-graph: "fp", or "dwarf" for a build without frame pointers)."""
    pid = app._process.pid
    recorder = None
    if profile:
        recorder = subprocess.Popen(["perf", "record", "-q", "--call-graph", call_graph, "-F", "2000", "-p", str(pid),
                                     "-o", profile], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    while True:
        gone = time.monotonic() - start
        if gone >= seconds:
            break
        if during:
            during(gone)
        else:
            time.sleep(min(0.5, seconds - gone))
    end = time.monotonic()
    used = cpu_seconds(pid) - start_cpu
    if recorder:
        recorder.send_signal(signal.SIGINT)
        recorder.wait()
    # A loop at the full rate writes its frame lines in batches, half a second apart at most.
    time.sleep(FRAME_LINES_EVERY_S + 0.1)
    ran, shown = frames.count(start, end)
    return used, end - start, ran, shown


def report(name, used, wall, ran, shown):
    print("%-16s %6.2f CPU s over %5.1f s = %5.2f %% of a core; %5.1f frames/s run, %5.1f presented"
          % (name, used, wall, 100.0 * used / wall, ran / wall, shown / wall), flush=True)


def header_changes(app, seconds=2.5):
    """Whether the header (the clock's numbers) changes within `seconds`."""
    first = app.grab()
    box = (0, 0, first.width, max(road.header_bottom(first), first.height // 12))
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        time.sleep(0.2)
        if app.grab().difference(first, *box) > 0:
            return True
    return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the harrowdeck executable")
    parser.add_argument("--seconds", type=float, default=10.0, help="the length of each measurement")
    parser.add_argument("--device", default="phone-portrait")
    parser.add_argument("--shots", default=None, help="keep the screens passed here (default: a temporary folder)")
    parser.add_argument("--profile", default=None, help="a folder for perf records of each measurement")
    parser.add_argument("--call-graph", default="fp",
                        help="how perf walks the stacks: fp (frame pointers) or dwarf (a Release build has none)")
    args = parser.parse_args()
    if args.profile:
        os.makedirs(args.profile, exist_ok=True)

    def profile(name):
        return os.path.join(args.profile, name + ".data") if args.profile else None

    if driver.missing_tools():
        print("needs " + ", ".join(driver.missing_tools()))
        return 77
    shots = args.shots or tempfile.mkdtemp(prefix="hd-idle-cpu-")
    trace = os.path.join(shots, "frames.trace")
    frames = Frames(trace)
    server = driver.XServer().start()
    env = dict(os.environ, HD_FRAME_TRACE=trace, HD_FRAME_TRACE_FRAMES="1")
    app = driver.App(os.path.abspath(args.app), server, shots, env=env,
                     args=["--device", args.device, "--language", "en", "--services", harness.OFFLINE])
    try:
        import json
        with open(os.path.join(app.data_dir, "native_sdk.json"), "w") as out:
            json.dump(harness.NO_INTERSTITIALS, out)
        app.start()
        menu = screens.past_the_tutorial(app)
        app.wait_still("menu-still")
        report("main menu", *measure(app, frames, args.seconds, profile=profile("menu"), call_graph=args.call_graph))
        print(MEMORY % ("menu", *memory_mb(app._process.pid)), flush=True)

        table = screens.new_game(app, menu)
        # One move, so that the game's clock runs.
        moved = road.find_tap_move(app, table)
        if moved is None:
            print("no move found on the table: the clock may not run")
        table = app.wait_still("table-in-play", box=road.card_area(table))
        print("the clock runs" if header_changes(app) else "the clock does not run (the header stays the same)")
        report("table in play", *measure(app, frames, args.seconds, profile=profile("table"), call_graph=args.call_graph))
        print(MEMORY % ("table", *memory_mb(app._process.pid)), flush=True)

        # A face-up card held and moved to and fro, 50 moves a second, never let go until the end.
        column = screens.card_columns(table)[0]
        x, y = driver.centre(column)
        y = column[3] - 10
        app._xdotool("mousemove", "--window", app.window, str(x), str(y), "mousedown", "1")
        moves = [0]

        def wiggle(gone):
            # Each move at its time: the next one 1/50 s after the one before.
            wait = moves[0] / MOVES_PER_SECOND - gone
            if wait > 0:
                time.sleep(wait)
            moves[0] += 1
            phase = (moves[0] % 20) / 20.0
            dx = int(80 * (1 - abs(2 * phase - 1)))
            app._xdotool("mousemove", "--window", app.window, str(x + dx), str(y - dx))

        used, wall, ran, shown = measure(app, frames, args.seconds, wiggle, profile("drag"), args.call_graph)
        report("dragging", used, wall, ran, shown)
        print("                 %.0f moves a second sent" % (moves[0] / wall))
        app._xdotool("mousemove", "--window", app.window, str(x), str(y), "mouseup", "1")
        app.screenshot("after-drag")
    finally:
        app.cleanup()
        server.stop()
    print("screens: %s" % shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
