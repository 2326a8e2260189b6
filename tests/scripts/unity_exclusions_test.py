#!/usr/bin/env python3
"""Checks scripts/unity-exclusions.py on small folders of sources: which of
them it lists to be compiled alone."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "unity-exclusions.py"

# (case, first source, second source, listed)
CASES = [
    ("functions of a qualified type, same name",
     "namespace {\nstd::unique_ptr<int> &registry()\n{\n    static std::unique_ptr<int> r;\n    return r;\n}\n}\n",
     "namespace {\nstruct Registry {};\nRegistry &registry()\n{\n    static Registry r;\n    return r;\n}\n}\n",
     True),
    ("constants of a qualified type, same name",
     "const std::string kName = \"a\";\n",
     "static const std::vector<int> kName = {1};\n",
     True),
    ("members of two classes, same name",
     "std::string First::name() const\n{\n    return {};\n}\n",
     "std::string Second::name() const\n{\n    return {};\n}\n",
     False),
    ("different names",
     "namespace {\nconst std::string kFirst = \"a\";\n}\n",
     "namespace {\nconst std::string kSecond = \"b\";\n}\n",
     False),
]


class UnityExclusions(unittest.TestCase):
    def test_clashing_file_local_names(self):
        for case, first, second, listed in CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                (pathlib.Path(folder) / "first.cpp").write_text(first)
                (pathlib.Path(folder) / "second.cpp").write_text(second)
                output = subprocess.run([sys.executable, str(SCRIPT), folder], check=True,
                                        stdout=subprocess.PIPE, text=True).stdout
                names = sorted(pathlib.Path(line).name for line in output.split())
                self.assertEqual(names, ["first.cpp", "second.cpp"] if listed else [])


if __name__ == "__main__":
    unittest.main()
