#!/usr/bin/env python3
"""The batch leak checker (tools/batches/leaks.py) on small files: what it must flag, what it must
pass. Run with python3 -B, so that nothing is written into the source tree."""

import importlib.util
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
_spec = importlib.util.spec_from_file_location("leaks", ROOT / "tools" / "batches" / "leaks.py")
leaks = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(leaks)

# (name, source, what the messages must name: one entry per expected message, empty: passes)
CASES = [
    ("a macro left defined", "#define WIDTH 4\nint w = WIDTH;\n", ["macro WIDTH"]),
    ("a macro undone", "#define WIDTH 4\nint w = WIDTH;\n#undef WIDTH\n", []),
    ("a macro over continued lines", "#define SUM(a, b) \\\n    ((a) + (b))\n", ["macro SUM"]),
    ("an undef under a condition of its own", "#define WIDTH 4\n#ifdef NARROW\n#undef WIDTH\n#endif\n",
     ["macro WIDTH"]),
    ("an undef in the other branch", "#ifdef NARROW\n#define WIDTH 2\n#else\n#undef WIDTH\n#endif\n",
     ["macro WIDTH"]),
    ("define and undef in one branch", "#if defined(NARROW)\n#define WIDTH 2\n#undef WIDTH\n#endif\n", []),
    ("a define under a condition undone after it", "#ifndef WIDTH\n#define WIDTH 2\n#endif\n#undef WIDTH\n",
     []),
    ("an undef in a nested group", "#ifdef A\n#define W 1\n#ifdef B\n#undef W\n#endif\n#endif\n", ["macro W"]),
    ("a define in a comment or a string", "// #define A\n/*\n#define B\n*/\nauto s = R\"(\n#define C\n)\";\n",
     []),
    ("using namespace at file scope", "using namespace std::chrono;\n", ["using namespace std::chrono"]),
    ("using namespace in a namespace", "namespace {\nusing namespace std;\n}\n", ["using namespace std"]),
    ("using namespace in an extern block", 'extern "C" {\nusing namespace std;\n}\n', ["using namespace std"]),
    ("using namespace in a function", "void f()\n{\n    using namespace std;\n}\n", []),
    ("using namespace in a class body's function",
     "struct S {\n    void f() { using namespace std; }\n};\n", []),
    ("a using-declaration at file scope", "using plotpixels::ToPixel;\nnamespace {\nusing hid::Access;\n}\n",
     []),
]


class LeaksTest(unittest.TestCase):
    def test_fixtures(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, source, expected in CASES:
                with self.subTest(name):
                    path = Path(folder) / "Fixture.cpp"
                    path.write_text(source, encoding="utf-8")
                    found = leaks.leaks(path)
                    self.assertEqual(len(found), len(expected), found)
                    for message, part in zip(found, expected):
                        self.assertIn(part, message)


if __name__ == "__main__":
    sys.exit(unittest.main())
