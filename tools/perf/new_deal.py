#!/usr/bin/env python3
"""Times new deals from the main menu in a real window, as a player makes them.

Starts the built executable in a real window of an Xvfb server of its own, passes the
tutorial, deals a first table and draws from its stock (the move every fresh deal has: the
game is then under way and the menu offers to continue it); then, deal after deal: back to
the menu by the back key, a click on New Game (the cream button under Continue) once the
menu stands still, the new table waited for until it stands still and a draw made on it.
For each deal, from the frame trace (engine/core/frame_trace.h, every frame with
HD_FRAME_TRACE_FRAMES=1) and /proc, counted from the press (the pointer is moved onto the
button first): the press to the first frame run and to the first frame presented after it
(the first visible response), to the table scene's first frame shown, the CPU seconds of
all the process's threads from the press to the still table; at the end the medians and
the worst of each, the resident memory after the first and the last deal and the process's
peak. A deal that does not reach its still table within --deal-timeout seconds ends the
run with a report of where it stopped:

    python3 tools/perf/new_deal.py --app build/release/app/harrowdeck [--deals 30]

Use a release build for figures worth comparing. In a sanitizer build the resident sizes
hold ASan's shadow memory; ASAN_OPTIONS=quarantine_size_mb=0 keeps freed blocks out of them.
"""

import argparse
import json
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

COLUMNS = ("first frame run", "first shown", "table scene shown")


def trace_lines(path, since):
    """The trace's lines at or after `since` (monotonic seconds): (seconds, words)."""
    out = []
    with open(path) as trace:
        for line in trace:
            parts = line.split()
            if len(parts) >= 2 and int(parts[0]) / 1e6 >= since:
                out.append((int(parts[0]) / 1e6, parts[1:]))
    return out


def first_after(lines, clicked, words):
    """Milliseconds from the press to the first line that starts with `words` (NaN: none)."""
    found = [at for at, said in lines if said[:len(words)] == words]
    return (found[0] - clicked) * 1e3 if found else float("nan")


class Budget:
    """The time one deal may take: each wait gets what is left of it."""

    def __init__(self, seconds):
        self.until = time.monotonic() + seconds

    def left(self):
        return max(self.until - time.monotonic(), 0.5)


def draw(app, table, name, budget):
    """Draws from the stock of a still table; the table once the draw shows in its top row."""
    pile = road.stock(table)
    if pile is None:
        raise AssertionError("no stock seen on the table (%s)" % name)
    y0, y1 = road.top_row(table)
    app.click(*driver.centre(pile))
    app.wait_change(name, table, (0, y0, table.width, y1), pixels=100, timeout=budget.left())
    return app.wait_still(name + "-still", box=road.card_area(table), timeout=budget.left())


def deal(app, trace, number, budget):
    """One deal from a table in play: (the row of figures, the still new table)."""
    app.key("Escape")
    app.wait_for("menu-%d" % number, lambda s: road.menu_buttons(s)[1] is not None, timeout=budget.left())
    resume, button = road.menu_buttons(app.wait_still("menu-%d-still" % number, timeout=budget.left()))
    if button is None or resume is None:
        raise AssertionError("the menu stood still without Continue and New Game (deal %d)" % number)
    # The clock starts at the press: the pointer is on the button first (as in a player's click),
    # so xdotool's window look-up and move are not counted.
    app.move(*driver.centre(button))
    pid = app._process.pid
    cpu0, clicked = cpu_seconds(pid), time.monotonic()
    app._xdotool("mousedown", "1", "mouseup", "1")
    table = app.wait_for("dealt-%d" % number, screens.at_table, timeout=budget.left())
    table = app.wait_still("still-%d" % number, box=road.card_area(table), timeout=budget.left())
    cpu = cpu_seconds(pid) - cpu0
    lines = trace_lines(trace, clicked)
    row = (first_after(lines, clicked, ["frame"]), first_after(lines, clicked, ["frame", "shown"]),
           first_after(lines, clicked, ["shown", "GameScene"]), cpu)
    return row, table


def summary(rows, memory):
    def median(values):
        values = sorted(values)
        return values[len(values) // 2]

    for name, pick in (("median", median), ("worst", max)):
        figures = [pick([r[i] for r in rows]) for i in range(4)]
        print("%s of %d deals: %s, CPU %.2f s" % (name, len(rows), ", ".join(
            "%s %.0f ms" % (column, figure) for column, figure in zip(COLUMNS, figures)), figures[3]))
    print("resident after the first deal %.0f MB, after the last %.0f MB; peak %.0f MB"
          % (memory[0][1], memory[-1][1], memory[-1][0]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the harrowdeck executable")
    parser.add_argument("--deals", type=int, default=30)
    parser.add_argument("--deal-timeout", type=float, default=60.0,
                        help="seconds a deal may take from the table before it to the still new table")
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
    rows, memory, status = [], [], 0
    try:
        with open(os.path.join(app.data_dir, "native_sdk.json"), "w") as out:
            json.dump(harness.NO_INTERSTITIALS, out)
        app.start()
        table = screens.new_game(app, screens.past_the_tutorial(app))
        table = draw(app, table, "first-draw", Budget(args.deal_timeout))
        for number in range(1, args.deals + 1):
            budget = Budget(args.deal_timeout)
            try:
                row, table = deal(app, trace, number, budget)
                rows.append(row)
                memory.append(memory_mb(app._process.pid))
                print("deal %2d: %s, CPU %5.2f s to the still table; resident %4.0f MB" % (number, ", ".join(
                    "%s %6.0f ms" % (column, figure) for column, figure in zip(COLUMNS, row)), row[3],
                    memory[-1][1]), flush=True)
                table = draw(app, table, "draw-%d" % number, budget)
            except TimeoutError as timeout:
                print("deal %2d: not done within %.0f s: %s" % (number, args.deal_timeout, timeout), flush=True)
                status = 1
                break
    finally:
        app.cleanup()
        server.stop()
    if rows:
        summary(rows, memory)
    print("screens: %s" % shots)
    return status


if __name__ == "__main__":
    sys.exit(main())
