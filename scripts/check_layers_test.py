#!/usr/bin/env python3
"""The layer check on small trees made for each case: what it refuses and what it lets through."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# Each case: files of a tree (path -> text), the known exceptions, and a piece of every problem
# expected (an empty list: the tree passes).
CASES = [
    ("layers in order pass",
     {"platform/runtime.h": "", "core/places.h": '#include "platform/runtime.h"\n',
      "delivery/ball.cpp": '#include "core/places.h"\n#include "delivery/parts.h"\n',
      "game/install.cpp": '#include "delivery/install.h"\n',
      "app/main.cpp": '#include "game/install.h"\n#include "testing/fixture.h"\n'},
     set(), []),
    ("a feature including another feature",
     {"delivery/ball.cpp": '#include "state/routines.h"\n'}, set(),
     ["delivery/ball.cpp:1: delivery/ may not include state/routines.h"]),
    ("the runtime including game code",
     {"platform/runtime.cpp": '#include "core/handles.h"\n'}, set(),
     ["platform/ may not include core/handles.h"]),
    ("the core including a feature",
     {"core/routines.cpp": '#include "teams/parts.h"\n'}, set(), ["core/ may not include teams/parts.h"]),
    ("a feature including the assembly or the test drivers",
     {"teams/logos.cpp": '#include "game/install.h"\n#include "testing/fixture.h"\n'}, set(),
     ["teams/ may not include game/install.h", "teams/ may not include testing/fixture.h"]),
    ("a cycle between folders outside the table",
     {"app/main.cpp": '#include "bench/probe.h"\n', "bench/probe.cpp": '#include "app/main.h"\n'}, set(),
     ["folders include each other: app -> bench -> app"]),
    ("SDL outside the runtime",
     {"state/menu.cpp": "#include <SDL2/SDL.h>\n", "platform/window.cpp": "#include <SDL2/SDL.h>\n"}, set(),
     ["state/menu.cpp:1: includes <SDL2/SDL.h>"]),
    ("tests include what they need",
     {"delivery/ball_test.cpp": '#include "state/routines.h"\n#include <SDL2/SDL.h>\n',
      "delivery/test_fixture.h": '#include "testing/headless_game.h"\n'}, set(), []),
    ("a known exception is let through",
     {"delivery/ball.cpp": '#include "state/routines.h"\n'}, {"delivery/ball.cpp -> state/routines.h"}, []),
    ("a known exception that no longer occurs",
     {"delivery/ball.cpp": ""}, {"delivery/ball.cpp -> state/routines.h"},
     ["no longer occurs, drop it from the list: delivery/ball.cpp -> state/routines.h"]),
]


class LayerCheck(unittest.TestCase):
    def test_cases(self):
        for name, files, known, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for path, text in files.items():
                    os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as fh:
                        fh.write(text)
                problems = check_layers.check(root, known)
                self.assertEqual(len(problems), len(expected), problems)
                for piece in expected:
                    self.assertTrue(any(piece in p for p in problems), (piece, problems))


if __name__ == "__main__":
    unittest.main()
