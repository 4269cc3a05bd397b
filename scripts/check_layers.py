#!/usr/bin/env python3
"""Checks that the game's folders stand in layers.

Reads the `#include "..."` and `#include <SDL...>` lines of every source file that is not a test
and fails, naming the offending include, on:
  - a folder including a folder it may not (the table LAYERS below),
  - any cycle between folders,
  - SDL included outside the runtime.
Test files (*_test.cpp, test fixtures) may include anything; KNOWN lists includes that are still
waiting for their move, and an entry that no longer occurs is an error too, so the list only shrinks.

Usage: check_layers.py [SOURCE_DIR]   (default: the folder above this script)
"""
import os
import re
import sys

# What each folder may include besides itself. Folders not named here are the top-level programs
# and tools (app, bench, perf, balance, soak): they may include anything but take part in the
# cycle check all the same.
RUNTIME = "platform"
CORE = "core"
FEATURES = ["state", "teams", "delivery", "batting", "worldcup"]
ASSEMBLY = "game"
TEST_DRIVERS = "testing"
LAYERS = {
    RUNTIME: set(),
    CORE: {RUNTIME},
    **{f: {CORE, RUNTIME} for f in FEATURES},
    ASSEMBLY: {*FEATURES, CORE, RUNTIME},
    TEST_DRIVERS: {ASSEMBLY, *FEATURES, CORE, RUNTIME},
}
# Folders that may include SDL: the runtime, and the tools that measure a bare SDL window.
SDL_ALLOWED = {RUNTIME, "perf"}
SKIP_DIRS = {".git", ".ci", "scripts"}
SOURCE_ENDINGS = (".cpp", ".h", ".hpp", ".cc")

# Includes that break the layers and wait for their move, as "file -> included file" (none now; a
# restructuring in steps lists them here and empties the list).
KNOWN = set()

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SDL_INCLUDE = re.compile(r'^\s*#\s*include\s+<(SDL[^>]*)>')


def is_test(path):
    name = os.path.basename(path)
    return name.endswith("_test.cpp") or "test_fixture" in name or "test_support" in name


def folder_of(path):
    return path.split("/", 1)[0] if "/" in path else ""


def sources(root):
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root)
        top = rel_dir.split(os.sep, 1)[0]
        if top in SKIP_DIRS or top.startswith("build"):
            dirnames[:] = []
            continue
        dirnames[:] = [d for d in dirnames if not d.startswith("build") and d not in SKIP_DIRS]
        for f in filenames:
            if f.endswith(SOURCE_ENDINGS):
                rel = os.path.normpath(os.path.join(rel_dir, f)).replace(os.sep, "/")
                if "/" in rel:
                    yield rel


def find_cycle(edges):
    """A cycle of folders as a list (first == last), or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(root, known=frozenset()):
    """The list of problems found (empty when the layers stand)."""
    problems = []
    edges = {}
    where = {}
    seen_known = set()
    for rel in sorted(sources(root)):
        if is_test(rel):
            continue
        src = folder_of(rel)
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as fh:
            lines = fh.readlines()
        for number, line in enumerate(lines, 1):
            sdl = SDL_INCLUDE.match(line)
            if sdl and src not in SDL_ALLOWED:
                problems.append(f"{rel}:{number}: includes <{sdl.group(1)}>: only {RUNTIME}/ touches SDL")
            m = INCLUDE.match(line)
            if not m or "/" not in m.group(1):
                continue
            target = m.group(1)
            dst = folder_of(target)
            if dst == src:
                continue
            entry = f"{rel} -> {target}"
            if entry in known:
                seen_known.add(entry)
                continue
            allowed = LAYERS.get(src)
            if allowed is not None and dst not in allowed:
                problems.append(f"{rel}:{number}: {src}/ may not include {target}")
            edges.setdefault(src, set()).add(dst)
            where.setdefault((src, dst), f"{rel}:{number}: {target}")
    cycle = find_cycle(edges)
    if cycle:
        steps = [where[(a, b)] for a, b in zip(cycle, cycle[1:])]
        problems.append("folders include each other: " + " -> ".join(cycle) + " (" + "; ".join(steps) + ")")
    for entry in sorted(set(known) - seen_known):
        problems.append(f"known exception no longer occurs, drop it from the list: {entry}")
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(os.path.abspath(root), KNOWN)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"check_layers: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    print("check_layers: the folders stand in layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
