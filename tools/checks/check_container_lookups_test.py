#!/usr/bin/env python3
"""Test of check_container_lookups.py on the small tree under testdata/lookups:
the faults and notes it reports are exactly the expected ones (the root, the
container and tests exempt; aliases, the global context and FindService
caught; comments, texts and module containers ignored; listed counts kept,
exceeded, or left too high)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_container_lookups  # noqa: E402

ADVICE = "take the service from the composition root"
EXPECTED_FAULTS = [
    "game/app/scenes/grown.cpp:4: ProjectContext::TryGetInstance looks up the app container outside game/app/root "
    "(2 look-ups, listed with 1); " + ADVICE,
    "game/app/scenes/grown.cpp:5: GlobalContext::Process looks up the app container outside game/app/root "
    "(2 look-ups, listed with 1); " + ADVICE,
    "game/menus/new_window.cpp:9: Root::AddCallback looks up the app container outside game/app/root "
    "(2 look-ups, not listed); " + ADVICE,
    "game/menus/new_window.cpp:10: ProjectContext::GetGlobalContext looks up the app container outside game/app/root "
    "(2 look-ups, not listed); " + ADVICE,
]
EXPECTED_NOTES = [
    "game/app/scenes/shrunk.cpp: 1 look-ups, listed with 3: lower its count in container_lookups_allowed.txt",
    "game/app/gone.cpp: listed but gone or exempt: drop it from container_lookups_allowed.txt",
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "testdata", "lookups")
    faults, notes = check_container_lookups.check(root, os.path.join(root, "allowed.txt"))
    ok = True
    for name, got, expected in (("faults", faults, EXPECTED_FAULTS), ("notes", notes, EXPECTED_NOTES)):
        if got == expected:
            continue
        ok = False
        print("unexpected %s:" % name, *["  " + line for line in got if line not in expected], sep="\n")
        print("missing %s:" % name, *["  " + line for line in expected if line not in got], sep="\n")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
