#!/usr/bin/env python3
"""The layer check on two small trees: one whose dependencies all point down (the headless
career's tests, which reach the top, included), one with an upward include in a layer, one in a
layer's tests, upward forward declarations, and a tool that includes a header of the tests."""

import subprocess
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
CHECK = HERE.parent.parent / "scripts" / "check-layers"


def check(tree):
    return subprocess.run([sys.executable, str(CHECK), str(HERE / "fixtures" / tree)],
                          capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_whose_dependencies_point_down_passes(self):
        result = check("clean")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, "")

    def test_each_upward_dependency_fails_with_its_file_and_line(self):
        result = check("upward")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), [
            'src/foundation/Config.h:3: foundation includes "state/Record.h" of the higher layer state',
            "src/state/Record.h:5: state forward-declares Pellagon::Sim::Team, a type of the higher layer sim",
            "src/state/Record.h:6: state forward-declares Pellagon::Sim::Position, a type of the higher layer sim",
            'tests/foundation/ConfigTest.h:2: foundation includes "sim/Team.h" of the higher layer sim',
            'tools/career/Hub.h:2: tools includes "fakes/Screen.h" of tests/',
            'tools/career/Hub.h:3: tools includes "tests/fakes/Screen.h" of tests/',
        ])


if __name__ == "__main__":
    unittest.main()
