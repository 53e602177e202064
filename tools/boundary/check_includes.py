#!/usr/bin/env python3
"""Checks the layer boundary: who may include SDL, Box2D and the engine's backends.

    python3 tools/boundary/check_includes.py [ROOT]

Reads every C++ source and header below ROOT's code folders (engine, game, scenes,
app, tests, bench, tools) and reports each #include of a header that belongs to
another layer:

  SDL (SDL.h, SDL_*.h, SDL2/...)   only engine/backend/sdl
  Box2D (box2d/..., b2_*.h)        only engine/physics
  engine/backend/...               only engine/backend, app, tests and bench

Quoted includes are also resolved from the including file's folder, so
"../backend/sdl/SdlHost.h" counts as the backend. Exits 1 when anything is
reported, 0 when the boundary holds.
"""

import os
import re
import sys

CODE_FOLDERS = ("engine", "game", "scenes", "app", "tests", "bench", "tools")
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp")

# (what, the include paths that are it, the folders that may include it); the compiler keeps the
# same owners (FM_BOUNDARY_OWNERS in cmake/FizzmarketBoundary.cmake).
RULES = (
    ("SDL", re.compile(r"^(SDL2/)?SDL(_\w+)?\.h$"), ("engine/backend/sdl/",)),
    ("Box2D", re.compile(r"^(box2d/|b2_\w+\.h$|box2d\.h$)"), ("engine/physics/",)),
    ("engine/backend", re.compile(r"^engine/backend/"),
     ("engine/backend/", "app/", "tests/", "bench/")),
)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def sources(root):
    """Every C++ file below the code folders, as paths relative to root with "/"."""
    for folder in CODE_FOLDERS:
        top = os.path.join(root, folder)
        for here, dirs, files in os.walk(top):
            dirs[:] = sorted(d for d in dirs if not d.startswith((".", "build")))
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    full = os.path.join(here, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/")


def included_as(root, source, bracket, path):
    """The include as the rules see it: a quoted include that resolves from the including
    file's folder to a file of the tree is named by its place in the tree."""
    if bracket == '"':
        beside = os.path.normpath(os.path.join(root, os.path.dirname(source), path))
        if os.path.isfile(beside):
            relative = os.path.relpath(beside, root).replace(os.sep, "/")
            if not relative.startswith("../"):
                return relative
    return path


def violations(root):
    """(source, line number, included path, what it is) for each include across the boundary."""
    found = []
    for source in sources(root):
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                bracket, path = m.group(1), m.group(2).strip()
                name = included_as(root, source, bracket, path)
                for what, pattern, owners in RULES:
                    if pattern.search(name) and not source.startswith(owners):
                        found.append((source, number, path, what))
    return found


def main(argv):
    root = os.path.abspath(argv[0] if argv else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    if not os.path.isdir(os.path.join(root, "engine")):
        print("check_includes: %s has no engine/ folder" % root, file=sys.stderr)
        return 2
    found = violations(root)
    for source, number, path, what in found:
        owners = next(o for w, _, o in RULES if w == what)
        print("%s:%d: includes %s; %s is for %s only" %
              (source, number, path, what, ", ".join(o.rstrip("/") for o in owners)))
    if found:
        print("check_includes: %d include(s) cross the layer boundary (docs/ARCHITECTURE.md, "
              "Layers)" % len(found), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
