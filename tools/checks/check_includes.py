#!/usr/bin/env python3
"""Checks every project #include of a module against the module's DEPS.

A module is a folder under engine/, sdk/ or game/ (or nativesdk/) whose
CMakeLists.txt calls hd_add_module. A file belongs to the nearest such folder
above it. For each `#include "x/y.h"` that names a file of another module:

- a library file needs that module in DEPS;
- a test file (*_test.cpp, or anything under a testing/ folder) needs it in
  DEPS or TEST_DEPS;
- nobody includes another module's internal/ headers;
- a third-party header of a CMake package (nlohmann-json, {fmt}, libcurl,
  OpenSSL, zlib, SQLite) needs its imported target in the same lists.

Headers of devserver/lib/ belong to devserver_lib. Includes that name no file
of the repository (third-party, generated) are not checked.

Usage: tools/checks/check_includes.py [repo root]. Prints one line per fault
("file:line: ...") and exits 1 when there is any.
"""

import os
import re
import sys

MODULE_TOPS = ("engine", "sdk", "game")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>")
# Third-party headers and the imported target of a CMake package that
# provides each. Libraries found through pkg-config (SDL2, its mixer, the text
# libraries, cpp-httplib) get a target name per module, so they are not checked.
THIRD_PARTY = (
    ("nlohmann/", "nlohmann_json::nlohmann_json"),
    ("fmt/", "fmt::fmt"),
    ("curl/", "CURL::libcurl"),
    ("openssl/", "OpenSSL::Crypto"),
    ("zlib.h", "ZLIB::ZLIB"),
    ("sqlite3.h", "SQLite::SQLite3"),
)
CALL = re.compile(r"hd_add_module\s*\((.*?)\)", re.S)
KEYWORDS = {"NAME", "DEPS", "TEST_DEPS", "SOURCES"}
SKIP_DIRS = {"testdata", "build", ".git"}


def parse_module(cmake_text):
    """NAME, DEPS and TEST_DEPS of the hd_add_module call, or None."""
    match = CALL.search(re.sub(r"#[^\n]*", "", cmake_text))
    if not match:
        return None
    fields = {"NAME": [], "DEPS": [], "TEST_DEPS": [], "SOURCES": []}
    current = None
    for token in match.group(1).split():
        if token in KEYWORDS:
            current = token
        elif current:
            fields[current].append(token)
    if not fields["NAME"]:
        return None
    return fields["NAME"][0], set(fields["DEPS"]), set(fields["TEST_DEPS"])


def find_modules(root):
    """Folder (relative, '/'-separated) -> (name, deps, test_deps)."""
    modules = {}
    starts = [os.path.join(root, top) for top in MODULE_TOPS] + [os.path.join(root, "nativesdk")]
    for start in starts:
        for folder, dirs, files in os.walk(start):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            if "CMakeLists.txt" not in files:
                continue
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
                module = parse_module(f.read())
            if module:
                modules[os.path.relpath(folder, root).replace(os.sep, "/")] = module
    return modules


def owner_of(path, modules):
    """The module folder a repository-relative path belongs to, or None."""
    folder = os.path.dirname(path)
    while folder:
        if folder in modules:
            return folder
        folder = os.path.dirname(folder)
    return None


def target_of(path, modules):
    """The target name a repository-relative path belongs to, or None."""
    if path.startswith("devserver/lib/"):
        return "devserver_lib"
    folder = owner_of(path, modules)
    return modules[folder][0] if folder else None


def is_test_file(path):
    return path.endswith("_test.cpp") or "/testing/" in path


def check(root):
    modules = find_modules(root)
    faults = []
    for folder, (name, deps, test_deps) in sorted(modules.items()):
        for current, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            for file_name in sorted(files):
                if not file_name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(current, file_name), root).replace(os.sep, "/")
                if owner_of(path, modules) != folder:
                    continue  # a sub-module's file, checked under that module
                faults += check_file(root, path, name, deps, test_deps, modules)
    return faults


def check_file(root, path, name, deps, test_deps, modules):
    faults = []
    test = is_test_file(path)
    allowed = deps | test_deps if test else deps
    lists = "DEPS or TEST_DEPS" if test else "DEPS"
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        lines = f.readlines()
    for number, line in enumerate(lines, 1):
        system = SYSTEM_INCLUDE.match(line)
        if system:
            for prefix, target in THIRD_PARTY:
                if system.group(1).startswith(prefix) and target not in allowed:
                    faults.append(f"{path}:{number}: #include <{system.group(1)}> needs {target}, "
                                  f"which {name} does not list in {lists}")
            continue
        match = INCLUDE.match(line)
        if not match:
            continue
        included = match.group(1)
        if not os.path.isfile(os.path.join(root, included)):
            continue
        target = target_of(included, modules)
        if target is None or target == name:
            continue
        where = f"{path}:{number}: #include \"{included}\""
        if "/internal/" in included:
            faults.append(f"{where}: {included} is an internal header of {target}; use its public headers")
        elif target not in allowed:
            faults.append(f"{where} needs {target}, which {name} does not list in {lists}")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    root = os.path.abspath(root)
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_includes: {len(faults)} fault(s): list the named target in the module's hd_add_module DEPS "
              "(TEST_DEPS for tests), or include the other module's public headers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
