#!/usr/bin/env python3
"""Refuses look-ups in the process-wide containers outside the composition root.

Scenes and features get their services from the composition root
(game/app/root, and the executable under app/); nothing else reads a
container. A look-up is, in a C++ file under game/ or sdk/:

- `GetInstance`, `TryGetInstance` or `AddCallback` of the app container
  `ProjectContext` or of a feature's own locator (`DailyChallengeContext`,
  `LiveOpsContext`, `WrapperContext`, `RewardedManagerContext`), also through
  an alias (`using Ctx = Quillfern::Core::ProjectContext;`, `typedef`) made
  in the file or in a header it includes (followed through the project's
  own includes), with the call split over lines, and unqualified in a class
  that derives from one of them or from such an alias;
- `ProjectContextHarrowdeck::Instance()`, the root itself;
- `ProjectContext::GetGlobalContext()` and `GlobalContext::Process()`;
- the scenes' `FindService<T>()` helper.

The containers themselves (sdk/core/, and each locator's own header and
source) and tests (`*_test.cpp`, anything under a `testing/` folder) are not
checked; comments are skipped. A feature's locator may be read in its
feature's root (FEATURE_ROOTS: the folder whose code builds the feature and
hands its screens what they use), and only there: elsewhere, even in the
same feature, it is a look-up like any other.

The places that still look up are listed in container_lookups_allowed.txt,
one "path count" a line. A listed file may keep at most its count; a file that
is not listed may have none. So the list only shrinks: a file that needs fewer
look-ups than listed is named as a note (lower its count), not a fault. A file
whose look-ups rise against a base revision (`--base REV`; by default the
merge base with main, or the parent commit on main itself) is a fault even
when the list was raised with it; without git that comparison is skipped.

Usage: tools/checks/check_container_lookups.py [--base REV] [repo root] [allowed list].
Prints one line per fault ("file:line: ...") and exits 1 when there is any.
"""

import os
import re
import subprocess
import sys

TOPS = ("game", "sdk")
EXEMPT_PREFIXES = ("game/app/root/", "sdk/core/")
SKIP_DIRS = {"testdata", "build", ".git"}
LOCATORS = ("ProjectContext", "DailyChallengeContext", "LiveOpsContext", "WrapperContext", "RewardedManagerContext")
# Where each feature locator is defined: its own code is not a look-up.
EXEMPT_FILES = {
    "sdk/dailychallenge/core/daily_challenge_context.h",
    "sdk/dailychallenge/core/daily_challenge_context.cpp",
    "sdk/liveops/resources/context/live_ops_context.h",
    "sdk/liveops/resources/context/live_ops_context.cpp",
    "sdk/native/bridge/wrapper_context.h",
    "sdk/native/bridge/wrapper_context.cpp",
}
# The folder in which each feature locator is read: its feature's root.
FEATURE_ROOTS = {
    "DailyChallengeContext": ("sdk/dailychallenge/root/",),
}
LOCATOR_NAMES = "|".join(LOCATORS)
QUALIFIED = r"(?:::)?(?:\w+\s*::\s*)*(%s)" % LOCATOR_NAMES
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*%s\s*;" % QUALIFIED)
TYPEDEF = re.compile(r"\btypedef\s+%s\s+(\w+)\s*;" % QUALIFIED)
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
UNQUALIFIED = re.compile(r"\b(GetInstance|TryGetInstance|AddCallback)\s*(?=[<(])")
ROOT_INSTANCE = re.compile(r"\bProjectContextHarrowdeck\s*::\s*Instance\s*\(")
GLOBAL = re.compile(r"\b(?:ProjectContext\s*::\s*GetGlobalContext|GlobalContext\s*::\s*Process)\s*\(")
FIND_SERVICE = re.compile(r"\bFindService\s*<")
LINE_COMMENT = re.compile(r"//.*")
BLOCK_COMMENT = re.compile(r"/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\])*"')
WHITESPACE = re.compile(r"\s+")


def is_test(path):
    parts = path.split("/")
    return path.endswith("_test.cpp") or "testing" in parts[:-1]


def is_checked(path):
    return not (path.startswith(EXEMPT_PREFIXES) or path in EXEMPT_FILES or is_test(path))


def strip(text):
    """The text without comments and string contents, line breaks kept."""
    text = BLOCK_COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    text = STRING.sub('""', text)
    return "\n".join(LINE_COMMENT.sub("", line) for line in text.split("\n"))


def aliases(text):
    """(name, locator) of every name a C++ text gives a locator by `using X = ...;` or `typedef`."""
    code = strip(text)
    return ALIAS.findall(code) + [(name, locator) for locator, name in TYPEDEF.findall(code)]


def rooted_here(path):
    """The feature locators whose root holds `path`: read there, they are no look-up."""
    return {locator for locator, roots in FEATURE_ROOTS.items() if path.startswith(roots)}


def included_aliases(path, texts, cache=None):
    """The locators' aliases made in the headers `path` includes, followed through the includes found in
    `texts` ({path: text}); `cache` keeps each header's own aliases between calls."""
    cache = {} if cache is None else cache
    found, seen, todo = [], {path}, [path]
    while todo:
        for name in INCLUDE.findall(texts.get(todo.pop(), "")):
            if name in seen or name not in texts:
                continue
            seen.add(name)
            if name not in cache:
                cache[name] = aliases(texts[name])
            found += cache[name]
            todo.append(name)
    return found


def lookups(text, inherited=(), path=""):
    """(line number, what) of every container look-up in a C++ text at `path`, in text order; `inherited`:
    the (name, locator) aliases the text's includes make."""
    code = strip(text)
    rooted = rooted_here(path)
    owners = [locator for locator in LOCATORS if locator not in rooted]
    owners += [name for name, locator in list(inherited) + aliases(text) if locator not in rooted]
    names = "|".join(map(re.escape, owners))
    member = re.compile(r"\b(?:%s)\s*::\s*(?:template\s+)?(GetInstance|TryGetInstance|AddCallback)\b" % names)
    derived = re.compile(r"\b(?:class|struct)\s+\w+[^;{]*?:\s*[^;{]*?\b(?:%s)\b[^;{]*\{" % names)
    patterns = [member, ROOT_INSTANCE, GLOBAL, FIND_SERVICE]
    if derived.search(code):
        patterns.append(UNQUALIFIED)
    found = {}
    for pattern in patterns:
        for match in pattern.finditer(code):
            start = match.start()
            # Unqualified: the class's own member, not another object's or a qualified one.
            if pattern is UNQUALIFIED and code[:start].rstrip()[-1:] in (":", ".", ">"):
                continue
            if start in found:
                continue
            what = WHITESPACE.sub("", match.group(0)).rstrip("(<")
            found[start] = (code.count("\n", 0, start) + 1, what)
    return [found[start] for start in sorted(found)]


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


def git(root, *args):
    """The output of a git command in `root`, or None when it fails."""
    try:
        done = subprocess.run(["git", "-C", root, *args], capture_output=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    return done.stdout


def default_base(root):
    """The merge base with main, or the parent commit when HEAD is main; None without git."""
    head = git(root, "rev-parse", "HEAD")
    if head is None:
        return None
    base = git(root, "merge-base", "HEAD", "main")
    if base is not None and base.strip() != head.strip():
        return base.decode().strip()
    parent = git(root, "rev-parse", "--verify", "--quiet", "HEAD~1")
    return parent.decode().strip() if parent else None


def base_counts(root, rev):
    """{path: look-ups} of every checked file at `rev`, or None when git cannot tell."""
    listing = git(root, "ls-tree", "-r", "--name-only", rev, "--", *TOPS)
    if listing is None:
        return None
    paths = [p for p in listing.decode().splitlines()
             if p.endswith((".cpp", ".h")) and not any(part in SKIP_DIRS for part in p.split("/")[:-1])]
    if not paths:
        return {}
    batch = subprocess.run(["git", "-C", root, "cat-file", "--batch"], capture_output=True, check=True,
                           input="".join("%s:%s\n" % (rev, p) for p in paths).encode())
    texts, out, at = {}, batch.stdout, 0
    for path in paths:
        end = out.index(b"\n", at)
        header = out[at:end].split()
        at = end + 1
        if len(header) < 3 or header[1] != b"blob":
            continue
        size = int(header[2])
        texts[path] = out[at:at + size].decode("utf-8", errors="replace")
        at += size + 1
    cache = {}
    return {path: len(lookups(text, included_aliases(path, texts, cache), path))
            for path, text in texts.items() if is_checked(path)}


def check(root, allowed_path=None, base=None):
    """(faults, notes) as lines. `base`: {path: look-ups} at the base revision (None: not compared)."""
    allowed = read_allowed(allowed_path or os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                        "container_lookups_allowed.txt"))
    faults, notes, seen = [], [], set()
    texts, cache = {}, {}
    for path in source_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
            texts[path] = handle.read()
    for path, text in texts.items():
        if not is_checked(path):
            continue
        found = lookups(text, included_aliases(path, texts, cache), path)
        limit = allowed.get(path, 0)
        seen.add(path)
        if len(found) > limit:
            where = "listed with %d" % limit if path in allowed else "not listed"
            for number, what in found:
                faults.append("%s:%d: %s looks up a service container outside game/app/root (%d look-ups, %s); "
                              "take the service from the composition root" % (path, number, what, len(found), where))
        elif len(found) < limit:
            notes.append("%s: %d look-ups, listed with %d: lower its count in container_lookups_allowed.txt"
                         % (path, len(found), limit))
        if base is not None and len(found) > base.get(path, 0) and len(found) <= limit:
            faults.append("%s: %d look-ups, %d at the base revision: a raised count in "
                          "container_lookups_allowed.txt lets no new look-up in; take the service from the "
                          "composition root" % (path, len(found), base.get(path, 0)))
    for path in sorted(set(allowed) - seen):
        notes.append("%s: listed but gone or exempt: drop it from container_lookups_allowed.txt" % path)
    return faults, notes


def main(argv):
    args = argv[1:]
    rev = None
    if len(args) >= 2 and args[0] == "--base":
        rev, args = args[1], args[2:]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    rev = rev or os.environ.get("HD_LOOKUPS_BASE") or default_base(root)
    base = base_counts(root, rev) if rev else None
    faults, notes = check(root, args[1] if len(args) > 1 else None, base)
    if base is None:
        notes.append("no base revision to compare with (no git history): only the list's counts were checked")
    for line in notes:
        print("note: " + line)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
