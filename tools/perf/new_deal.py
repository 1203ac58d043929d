#!/usr/bin/env python3
"""Times new deals from the main menu in a real window, as a player makes them.

Starts the built executable in a real window of an Xvfb server of its own, passes the
tutorial, deals a first table and makes a move on it; then, deal after deal: back to the
menu by the back key, a click on New Game once the menu stands still, and the new table
waited for until it stands still, a move made on it. For each deal, from the frame trace
(engine/core/frame_trace.h, every frame with HD_FRAME_TRACE_FRAMES=1) and /proc, counted
from the press (the pointer is moved onto the button first): the press to the first frame
presented after it (the first visible response), to the table scene's first frame shown,
the CPU seconds of all the process's threads from the press to the still table; at the end
the resident memory after the first and the last deal and the process's peak:

    python3 tools/perf/new_deal.py --app build/release/app/harrowdeck [--deals 30]

Use a release build for figures worth comparing. In a sanitizer build the resident sizes
hold ASan's shadow memory; ASAN_OPTIONS=quarantine_size_mb=0 keeps freed blocks out of them.
"""

import argparse
import os
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "realwindow"))
sys.path.insert(0, HERE)

import driver  # noqa: E402
import harness  # noqa: E402
import road  # noqa: E402
import screens  # noqa: E402
from idle_cpu import cpu_seconds, memory_mb  # noqa: E402


def trace_lines(path, since):
    """The trace's lines at or after `since` (monotonic seconds): (seconds, words)."""
    out = []
    with open(path) as trace:
        for line in trace:
            parts = line.split()
            if len(parts) >= 2 and int(parts[0]) / 1e6 >= since:
                out.append((int(parts[0]) / 1e6, parts[1:]))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the harrowdeck executable")
    parser.add_argument("--deals", type=int, default=30)
    parser.add_argument("--device", default="phone-portrait")
    parser.add_argument("--shots", default=None, help="keep the screens passed here (default: a temporary folder)")
    args = parser.parse_args()
    if driver.missing_tools():
        print("needs " + ", ".join(driver.missing_tools()))
        return 77
    shots = args.shots or tempfile.mkdtemp(prefix="hd-new-deal-")
    trace = os.path.join(shots, "frames.trace")
    server = driver.XServer().start()
    env = dict(os.environ, HD_FRAME_TRACE=trace, HD_FRAME_TRACE_FRAMES="1")
    app = driver.App(os.path.abspath(args.app), server, shots, env=env,
                     args=["--device", args.device, "--language", "en", "--services", harness.OFFLINE])
    rows = []
    memory = []
    try:
        import json
        with open(os.path.join(app.data_dir, "native_sdk.json"), "w") as out:
            json.dump(harness.NO_INTERSTITIALS, out)
        app.start()
        menu = screens.past_the_tutorial(app)
        table = screens.new_game(app, menu)
        road.find_tap_move(app, table)
        pid = app._process.pid
        for deal in range(args.deals):
            app.wait_still("table-%d" % deal)
            app.key("Escape")
            button = screens.main_menu_new_game(app.wait_still("menu-%d" % deal))
            if button is None:
                raise AssertionError("no New Game button on the menu")
            # The clock starts at the press: the pointer is on the button first (as in a
            # player's click), so xdotool's window look-up and move are not counted.
            app.move(*driver.centre(button))
            cpu0, clicked = cpu_seconds(pid), time.monotonic()
            app._xdotool("mousedown", "1", "mouseup", "1")
            table = app.wait_for("dealt-%d" % deal, screens.at_table)
            table = app.wait_still("still-%d" % deal, box=road.card_area(table))
            cpu = cpu_seconds(pid) - cpu0
            lines = trace_lines(trace, clicked)
            ran = [at for at, words in lines if words[0] == "frame"]
            shown = [at for at, words in lines if words[:2] == ["frame", "shown"]]
            scene = [at for at, words in lines if words[:2] == ["shown", "GameScene"]]
            rows.append(((ran[0] - clicked) * 1e3 if ran else float("nan"),
                         (shown[0] - clicked) * 1e3 if shown else float("nan"),
                         (scene[0] - clicked) * 1e3 if scene else float("nan"), cpu))
            memory.append(memory_mb(pid))
            print("deal %2d: first frame run %6.0f ms, first shown %6.0f ms, table scene shown %6.0f ms, CPU %5.2f s"
                  " to the still table; resident %4.0f MB" % (deal + 1, *rows[-1], memory[-1][1]), flush=True)
            road.find_tap_move(app, table)
    finally:
        app.cleanup()
        server.stop()
    if rows:
        def median(values):
            values = sorted(values)
            return values[len(values) // 2]
        print("median of %d deals: first frame run %.0f ms, first shown %.0f ms, table scene shown %.0f ms, CPU %.2f s"
              % (len(rows), *[median([r[i] for r in rows]) for i in range(4)]))
        print("resident after the first deal %.0f MB, after the last %.0f MB; peak %.0f MB"
              % (memory[0][1], memory[-1][1], memory[-1][0]))
    print("screens: %s" % shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
