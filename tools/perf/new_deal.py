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
peak. Apart, the deal animation: from the table scene's first frame shown to the last frame
presented before the grabs find the table standing still, the CPU of all threads over it (each
thread's schedstat, sampled every 2 ms: thread_cpu.py) divided by its wall time, the share of a
core, and the frames run and presented a second; its median and the deal with the largest
share at the end. With --profile FOLDER each deal is also recorded by perf (deal-N.data,
stamped on the monotonic clock) and the `perf report --time` range of its animation printed;
the sampling costs the process, so take the figures from a run without it. A deal that does not reach its still table within --deal-timeout seconds ends the
run with a report of where it stopped:

    python3 tools/perf/new_deal.py --app build/release/app/harrowdeck [--deals 30]

Use a release build for figures worth comparing. In a sanitizer build the resident sizes
hold ASan's shadow memory; ASAN_OPTIONS=quarantine_size_mb=0 keeps freed blocks out of them.
"""

import argparse
import json
import os
import signal
import subprocess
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
from idle_cpu import FRAME_LINES_EVERY_S, cpu_seconds, memory_mb  # noqa: E402
from thread_cpu import ThreadCpu  # noqa: E402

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


def animation_span(lines, still):
    """The deal animation in the trace's lines: from the table scene's first frame shown to the
    last frame presented before `still` (when the grabs found the table standing still), with the
    frame lines inside it (a frame's line is written as it ends, so those after the first frame's);
    None without the scene's frame."""
    starts = [at for at, said in lines if said[:2] == ["shown", "GameScene"]]
    if not starts:
        return None
    start = starts[0]
    frames = [(at, said[1:2] == ["shown"]) for at, said in lines if said[:1] == ["frame"] and start < at <= still]
    end = max([at for at, shown in frames if shown], default=start)
    return start, end, [(at, shown) for at, shown in frames if at <= end]


def animation_row(span, cpu):
    """(ms, CPU ms, share of a core in %, frames run a second, presented a second) of the deal
    animation's `span`, or None without one."""
    if span is None or span[1] <= span[0]:
        return None
    start, end, frames = span
    wall = end - start
    used = cpu.between(start, end)
    return (wall * 1e3, used * 1e3, 100.0 * used / wall, len(frames) / wall, sum(s for _, s in frames) / wall)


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


def deal(app, trace, number, budget, profile=None, frequency=2000):
    """One deal from a table in play: (the row of figures, the deal animation's figures, the still
    new table). With `profile` (a file name) perf samples the process from the press to the still
    table, its time stamps on the trace's clock, so that `perf report --time` can keep the
    animation alone."""
    app.key("Escape")
    app.wait_for("menu-%d" % number, lambda s: road.menu_buttons(s)[1] is not None, timeout=budget.left())
    resume, button = road.menu_buttons(app.wait_still("menu-%d-still" % number, timeout=budget.left()))
    if button is None or resume is None:
        raise AssertionError("the menu stood still without Continue and New Game (deal %d)" % number)
    # The clock starts at the press: the pointer is on the button first (as in a player's click),
    # so xdotool's window look-up and move are not counted.
    app.move(*driver.centre(button))
    pid = app._process.pid
    recorder = profiler(pid, profile, frequency) if profile else None
    with ThreadCpu(pid) as threads:
        cpu0, clicked = cpu_seconds(pid), time.monotonic()
        app._xdotool("mousedown", "1", "mouseup", "1")
        table = app.wait_for("dealt-%d" % number, screens.at_table, timeout=budget.left())
        table = app.wait_still("still-%d" % number, box=road.card_area(table), timeout=budget.left())
        cpu, still = cpu_seconds(pid) - cpu0, time.monotonic()
        # The loop writes its frame lines in batches: the last of the animation's may still be held.
        time.sleep(FRAME_LINES_EVERY_S + 0.1)
    if recorder:
        recorder.send_signal(signal.SIGINT)
        recorder.wait()
    lines = trace_lines(trace, clicked)
    row = (first_after(lines, clicked, ["frame"]), first_after(lines, clicked, ["frame", "shown"]),
           first_after(lines, clicked, ["shown", "GameScene"]), cpu)
    span = animation_span(lines, still)
    animation = animation_row(span, threads)
    if profile and animation:
        print("    perf report -i %s --time %.6f,%.6f   (the animation alone)" % (profile, span[0], span[1]))
    return row, animation, table


def profiler(pid, path, frequency, call_graph="dwarf"):
    """perf record on `pid` into `path` at `frequency` samples a second, stamped on the monotonic clock."""
    recorder = subprocess.Popen(["perf", "record", "-q", "-k", "CLOCK_MONOTONIC", "--call-graph", call_graph,
                                 "-F", str(frequency), "-p", str(pid), "-o", path],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    return recorder


ANIMATION = "deal animation %4.0f ms, CPU %4.0f ms = %5.1f %% of a core, %5.1f frames/s run, %5.1f presented"


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


def summary(rows, animations, memory):
    for name, pick in (("median", median), ("worst", max)):
        figures = [pick([r[i] for r in rows]) for i in range(4)]
        print("%s of %d deals: %s, CPU %.2f s" % (name, len(rows), ", ".join(
            "%s %.0f ms" % (column, figure) for column, figure in zip(COLUMNS, figures)), figures[3]))
    if animations:
        # The worst deal is the one with the largest share; its own frame rates go with it.
        for name, row in (("median", [median([a[i] for a in animations]) for i in range(5)]),
                          ("worst", max(animations, key=lambda a: a[2]))):
            print("%s of %d deals: %s" % (name, len(animations), ANIMATION % tuple(row)))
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
    parser.add_argument("--profile", default=None,
                        help="a folder for perf records of each deal (deal-N.data; costs the process, so no figures)")
    parser.add_argument("--profile-frequency", type=int, default=2000,
                        help="perf's samples a second (the animation is short: raise it for more samples)")
    args = parser.parse_args()
    if args.profile:
        os.makedirs(args.profile, exist_ok=True)
    if driver.missing_tools():
        print("needs " + ", ".join(driver.missing_tools()))
        return 77
    shots = args.shots or tempfile.mkdtemp(prefix="hd-new-deal-")
    trace = os.path.join(shots, "frames.trace")
    server = driver.XServer().start()
    env = dict(os.environ, HD_FRAME_TRACE=trace, HD_FRAME_TRACE_FRAMES="1")
    app = driver.App(os.path.abspath(args.app), server, shots, env=env,
                     args=["--device", args.device, "--language", "en", "--services", harness.OFFLINE])
    rows, animations, memory, status = [], [], [], 0
    try:
        with open(os.path.join(app.data_dir, "native_sdk.json"), "w") as out:
            json.dump(harness.NO_INTERSTITIALS, out)
        app.start()
        table = screens.new_game(app, screens.past_the_tutorial(app))
        table = draw(app, table, "first-draw", Budget(args.deal_timeout))
        for number in range(1, args.deals + 1):
            budget = Budget(args.deal_timeout)
            try:
                profile = os.path.join(args.profile, "deal-%d.data" % number) if args.profile else None
                row, animation, table = deal(app, trace, number, budget, profile, args.profile_frequency)
                rows.append(row)
                memory.append(memory_mb(app._process.pid))
                print("deal %2d: %s, CPU %5.2f s to the still table; resident %4.0f MB" % (number, ", ".join(
                    "%s %6.0f ms" % (column, figure) for column, figure in zip(COLUMNS, row)), row[3],
                    memory[-1][1]), flush=True)
                if animation:
                    animations.append(animation)
                    print("         " + ANIMATION % animation, flush=True)
                table = draw(app, table, "draw-%d" % number, budget)
            except TimeoutError as timeout:
                print("deal %2d: not done within %.0f s: %s" % (number, args.deal_timeout, timeout), flush=True)
                status = 1
                break
    finally:
        app.cleanup()
        server.stop()
    if rows:
        summary(rows, animations, memory)
    print("screens: %s" % shots)
    return status


if __name__ == "__main__":
    sys.exit(main())
