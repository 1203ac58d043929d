#!/usr/bin/env python3
"""Test of check_container_lookups.py on the small tree under testdata/lookups:
the faults and notes it reports are exactly the expected ones (the root, the
container and tests exempt; aliases (also made in an included header, and
as a base class), typedefs, calls split over lines, the
feature locators (outside their feature's root), the root's instance,
inherited look-ups, the global context and FindService caught; comments, texts and other maps ignored; listed counts
kept, exceeded, or left too high; a count raised against the base revision
refused although the list allows it)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_container_lookups  # noqa: E402

ADVICE = "take the service from the composition root"
EXPECTED_FAULTS = [
    "game/app/scenes/grown.cpp:4: ProjectContext::TryGetInstance looks up a service container outside game/app/root "
    "(2 look-ups, listed with 1); " + ADVICE,
    "game/app/scenes/grown.cpp:5: GlobalContext::Process looks up a service container outside game/app/root "
    "(2 look-ups, listed with 1); " + ADVICE,
    "game/menus/alias_user.cpp:4: Locator::GetInstance looks up a service container outside game/app/root "
    "(2 look-ups, not listed); " + ADVICE,
    "game/menus/alias_user.cpp:7: GetInstance looks up a service container outside game/app/root "
    "(2 look-ups, not listed); " + ADVICE,
    "game/menus/derived.cpp:4: GetInstance looks up a service container outside game/app/root "
    "(1 look-ups, not listed); " + ADVICE,
] + [
    "game/menus/locators.cpp:%d: %s looks up a service container outside game/app/root (7 look-ups, not listed); "
    % (line, what) + ADVICE
    for line, what in ((6, "LC::GetInstance"), (7, "Ctx::TryGetInstance"), (8, "DailyChallengeContext::GetInstance"),
                       (9, "ProjectContext::GetInstance"), (11, "ProjectContextHarrowdeck::Instance"),
                       (12, "RewardedManagerContext::AddCallback"), (13, "WrapperContext::GetInstance"))
] + [
    "game/menus/new_window.cpp:9: Root::AddCallback looks up a service container outside game/app/root "
    "(2 look-ups, not listed); " + ADVICE,
    "game/menus/new_window.cpp:10: ProjectContext::GetGlobalContext looks up a service container outside game/app/root "
    "(2 look-ups, not listed); " + ADVICE,
    "sdk/dailychallenge/root/root.cpp:9: LiveOpsContext::GetInstance looks up a service container outside "
    "game/app/root (1 look-ups, not listed); " + ADVICE,
    "sdk/dailychallenge/ui/window.cpp:4: Ctx::GetInstance looks up a service container outside game/app/root "
    "(1 look-ups, not listed); " + ADVICE,
]
EXPECTED_NOTES = [
    "game/app/scenes/shrunk.cpp: 1 look-ups, listed with 3: lower its count in container_lookups_allowed.txt",
    "game/app/gone.cpp: listed but gone or exempt: drop it from container_lookups_allowed.txt",
]


# Against a base revision where scene.cpp had one look-up: the list allows its two, the base does not.
BASE = {"game/app/scenes/scene.cpp": 1, "game/app/scenes/shrunk.cpp": 1}
EXPECTED_BASE_FAULTS = [
    "game/app/scenes/scene.cpp: 2 look-ups, 1 at the base revision: a raised count in "
    "container_lookups_allowed.txt lets no new look-up in; take the service from the composition root",
]


def compare(name, got, expected):
    if got == expected:
        return True
    print("unexpected %s:" % name, *["  " + line for line in got if line not in expected], sep="\n")
    print("missing %s:" % name, *["  " + line for line in expected if line not in got], sep="\n")
    return False


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "testdata", "lookups")
    allowed = os.path.join(root, "allowed.txt")
    faults, notes = check_container_lookups.check(root, allowed)
    ok = compare("faults", faults, EXPECTED_FAULTS) & compare("notes", notes, EXPECTED_NOTES)
    faults, _ = check_container_lookups.check(root, allowed, BASE)
    ok &= compare("faults against the base", [f for f in faults if f not in EXPECTED_FAULTS], EXPECTED_BASE_FAULTS)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
