#!/usr/bin/env python3
"""Measures how much CPU the game burns while nothing happens.

Starts the built executable in a real window of an Xvfb server of its own,
reaches a still main menu and a still table (through the real-window
driver's clicks), and prints the CPU seconds the process used over a window
of time at each: the main menu, the table, and the table while a card is held
and moved about.

    python3 tools/perf/idle_cpu.py --app build/release/app/harrowdeck [--seconds 10]

Use a release build for figures worth comparing; a sanitizer build works but
costs several times more per frame.
"""

import argparse
import os
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "realwindow"))

import driver  # noqa: E402
import harness  # noqa: E402
import screens  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User plus system CPU seconds of process `pid` so far."""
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


def measure(app, seconds, during=None):
    """CPU seconds of the app over `seconds` of wall time; `during(t)` runs
    now and then with the fraction of the time gone (input to send)."""
    pid = app._process.pid
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    while True:
        gone = time.monotonic() - start
        if gone >= seconds:
            break
        if during:
            during(gone / seconds)
        else:
            time.sleep(min(0.5, seconds - gone))
    return cpu_seconds(pid) - start_cpu, time.monotonic() - start


def report(name, used, wall):
    print("%-14s %6.2f CPU s over %5.1f s = %5.1f %% of a core" % (name, used, wall, 100.0 * used / wall), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the harrowdeck executable")
    parser.add_argument("--seconds", type=float, default=10.0, help="the length of each measurement")
    parser.add_argument("--device", default="phone-portrait")
    parser.add_argument("--shots", default=None, help="keep the screens passed here (default: a temporary folder)")
    args = parser.parse_args()
    if driver.missing_tools():
        print("needs " + ", ".join(driver.missing_tools()))
        return 77
    shots = args.shots or tempfile.mkdtemp(prefix="hd-idle-cpu-")
    server = driver.XServer().start()
    app = driver.App(os.path.abspath(args.app), server, shots,
                     args=["--device", args.device, "--language", "en", "--services", harness.OFFLINE])
    try:
        import json
        with open(os.path.join(app.data_dir, "native_sdk.json"), "w") as out:
            json.dump(harness.NO_INTERSTITIALS, out)
        app.start()
        menu = screens.past_the_tutorial(app)
        app.wait_still("menu-still")
        report("main menu", *measure(app, args.seconds))
        print(MEMORY % ("menu", *memory_mb(app._process.pid)), flush=True)
        table = screens.new_game(app, menu)
        report("table", *measure(app, args.seconds))
        print(MEMORY % ("table", *memory_mb(app._process.pid)), flush=True)

        # A face-up card held and moved to and fro, never let go until the end.
        column = screens.card_columns(table)[0]
        x, y = driver.centre(column)
        y = column[3] - 10
        app._xdotool("mousemove", "--window", app.window, str(x), str(y), "mousedown", "1")

        def wiggle(t):
            dx = int(80 * (1 - abs(2 * ((t * 10) % 1) - 1)))
            app._xdotool("mousemove", "--window", app.window, str(x + dx), str(y - dx))
            time.sleep(0.02)

        report("dragging", *measure(app, args.seconds, wiggle))
        app._xdotool("mousemove", "--window", app.window, str(x), str(y), "mouseup", "1")
        app.screenshot("after-drag")
    finally:
        app.cleanup()
        server.stop()
    print("screens: %s" % shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
