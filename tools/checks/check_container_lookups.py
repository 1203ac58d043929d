#!/usr/bin/env python3
"""Refuses look-ups in the process-wide container outside the composition root.

Scenes and features get their services from the composition root
(game/app/root, and the executable under app/); nothing else reads the
container. A look-up is, in a C++ file under game/ or sdk/:

- `ProjectContext::GetInstance`, `TryGetInstance` or `AddCallback`, also
  through a local alias (`using Ctx = Quillfern::Core::ProjectContext;`);
- `ProjectContext::GetGlobalContext()` and `GlobalContext::Process()`;
- the scenes' `FindService<T>()` helper.

The container itself (sdk/core/, where these are defined) and tests
(`*_test.cpp`, anything under a `testing/` folder) are not checked; comments
are skipped.

The places that still look up are listed in container_lookups_allowed.txt,
one "path count" a line. A listed file may keep at most its count; a file that
is not listed may have none. So the list only shrinks: a file that needs fewer
look-ups than listed is named as a note (lower its count), not a fault.

Usage: tools/checks/check_container_lookups.py [repo root] [allowed list].
Prints one line per fault ("file:line: ...") and exits 1 when there is any.
"""

import os
import re
import sys

TOPS = ("game", "sdk")
EXEMPT_PREFIXES = ("game/app/root/", "sdk/core/")
SKIP_DIRS = {"testdata", "build", ".git"}
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:::)?(?:\w+::)*ProjectContext\s*;")
GLOBAL = re.compile(r"\b(?:ProjectContext\s*::\s*GetGlobalContext|GlobalContext\s*::\s*Process)\s*\(")
FIND_SERVICE = re.compile(r"\bFindService\s*<")
LINE_COMMENT = re.compile(r"//.*")
BLOCK_COMMENT = re.compile(r"/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\])*"')


def is_test(path):
    parts = path.split("/")
    return path.endswith("_test.cpp") or "testing" in parts[:-1]


def strip(text):
    """The text without comments and string contents, line breaks kept."""
    text = BLOCK_COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    text = STRING.sub('""', text)
    return "\n".join(LINE_COMMENT.sub("", line) for line in text.split("\n"))


def lookups(text):
    """(line number, what) of every container look-up in a C++ text."""
    code = strip(text)
    owners = ["ProjectContext"] + ALIAS.findall(code)
    member = re.compile(r"\b(?:%s)\s*::\s*(GetInstance|TryGetInstance|AddCallback)\b" % "|".join(map(re.escape, owners)))
    found = []
    for number, line in enumerate(code.split("\n"), 1):
        for match in member.finditer(line):
            found.append((number, match.group(0).replace(" ", "")))
        for pattern in (GLOBAL, FIND_SERVICE):
            for match in pattern.finditer(line):
                found.append((number, match.group(0).rstrip("(<").replace(" ", "")))
    return found


def read_allowed(path):
    allowed = {}
    if not os.path.exists(path):
        return allowed
    with open(path, encoding="utf-8") as handle:
        for raw in handle:
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            name, count = line.rsplit(None, 1)
            allowed[name] = int(count)
    return allowed


def source_files(root):
    for top in TOPS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def check(root, allowed_path=None):
    """(faults, notes) as lines."""
    allowed = read_allowed(allowed_path or os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                        "container_lookups_allowed.txt"))
    faults, notes, seen = [], [], set()
    for path in source_files(root):
        if path.startswith(EXEMPT_PREFIXES) or is_test(path):
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
            found = lookups(handle.read())
        limit = allowed.get(path, 0)
        seen.add(path)
        if len(found) > limit:
            where = "listed with %d" % limit if path in allowed else "not listed"
            for number, what in found:
                faults.append("%s:%d: %s looks up the app container outside game/app/root (%d look-ups, %s); "
                              "take the service from the composition root" % (path, number, what, len(found), where))
        elif len(found) < limit:
            notes.append("%s: %d look-ups, listed with %d: lower its count in container_lookups_allowed.txt"
                         % (path, len(found), limit))
    for path in sorted(set(allowed) - seen):
        notes.append("%s: listed but gone or exempt: drop it from container_lookups_allowed.txt" % path)
    return faults, notes


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    faults, notes = check(os.path.abspath(root), argv[2] if len(argv) > 2 else None)
    for line in notes:
        print("note: " + line)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
