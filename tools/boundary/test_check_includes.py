"""Checks of the boundary check, on small trees with planted includes.

    python3 -m unittest discover -s tools/boundary
"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_includes  # noqa: E402

SCRIPT = os.path.join(HERE, "check_includes.py")

# Includes the owners may make, and a few that only look like them.
ALLOWED = {
    "engine/backend/sdl/SdlHost.cpp": "#include <SDL.h>\n#include <SDL_image.h>\n"
                                      '#include "engine/backend/sdl/SdlHost.h"\n',
    "engine/backend/sdl/SdlHost.h": "#pragma once\n",
    "engine/backend/headless/HeadlessHost.h": "#pragma once\n",
    "engine/physics/detail/WorldImpl.h": "#include <box2d/box2d.h>\n",
    "app/Program.cpp": '#include "engine/backend/sdl/SdlHost.h"\n',
    "tests/app/ProgramTest.cpp": '#include "engine/backend/headless/HeadlessHost.h"\n',
    "bench/bench_render.cpp": '#include "engine/backend/sdl/SdlHost.h"\n',
    "game/core/Notes.cpp": "// #include <SDL.h> is not for the game\n"
                           '#include "game/core/SDLike.h"\n#include <string>\n',
    "game/core/SDLike.h": "#pragma once\n",
}

# Includes across the boundary: (file, line, text of the line, what it is).
PLANTED = [
    ("game/shopfloor/Station.cpp", 2, "#include <SDL.h>", "SDL"),
    ("game/shopfloor/Station.cpp", 3, "  #  include <SDL2/SDL_mixer.h>", "SDL"),
    ("scenes/ShopScene.h", 1, "#include <box2d/box2d.h>", "Box2D"),
    ("engine/render/Sprite.cpp", 1, '#include "engine/backend/sdl/SdlHost.h"', "engine/backend"),
    ("engine/render/Sprite.cpp", 2, '#include "../backend/headless/HeadlessHost.h"',
     "engine/backend"),
    ("engine/physics/Rigidbody.cpp", 1, "#include <SDL.h>", "SDL"),
    ("engine/backend/sdl/SdlMixer.cpp", 1, "#include <box2d/b2_body.h>", "Box2D"),
    ("tests/engine/render/SpriteTest.cpp", 1, "#include <SDL_ttf.h>", "SDL"),
]


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def planted_files():
    files = {}
    for path, line, text, _ in PLANTED:
        lines = files.setdefault(path, [])
        while len(lines) < line:
            lines.append("#include <vector>")
        lines[line - 1] = text
    return {path: "\n".join(lines) + "\n" for path, lines in files.items()}


def run(root):
    return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)


class CheckIncludesTest(unittest.TestCase):

    def test_the_owners_includes_pass(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, ALLOWED)
            self.assertEqual(check_includes.violations(root), [])
            result = run(root)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_every_planted_include_is_reported_and_fails_the_check(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, ALLOWED)
            write_tree(root, planted_files())
            found = sorted((s, n, w) for s, n, _, w in check_includes.violations(root))
            self.assertEqual(found, sorted((p, n, w) for p, n, _, w in PLANTED))
            result = run(root)
            self.assertEqual(result.returncode, 1)
            self.assertIn("game/shopfloor/Station.cpp:2: includes SDL.h; SDL is for "
                          "engine/backend/sdl only", result.stdout)


if __name__ == "__main__":
    unittest.main()
