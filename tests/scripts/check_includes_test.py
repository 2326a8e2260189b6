#!/usr/bin/env python3
"""Checks scripts/check-includes.py on a small repository of its own: a
branch whose source uses std::vector without including <vector> compiles in
its batch, after a source that includes it, and with a precompiled header
that has it, but fails the check; so does a header that is not whole by
itself; once they include what they use, it passes. On main every commit
since the landed state named in .ci/submission-base is checked."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-includes.py"
COMPILER = shutil.which("c++") or shutil.which("g++") or shutil.which("clang++")

FIRST = "#include <vector>\n\nint first()\n{\n    return int(std::vector<int>(2).size());\n}\n"
USES = "int uses()\n{\n    return int(std::vector<int>(3).size());\n}\n"
HEADER = "#pragma once\n\ninline int fromHeader()\n{\n    return int(std::vector<int>(4).size());\n}\n"


def git(root, *arguments):
    subprocess.run(["git", "-C", str(root), *arguments], check=True, capture_output=True)


@unittest.skipUnless(COMPILER, "no C++ compiler")
class CheckIncludes(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        (self.root / "scripts").mkdir()
        shutil.copy(SCRIPT, self.root / "scripts")
        self.sources = self.root / "src" / "layer"
        self.sources.mkdir(parents=True)
        (self.sources / "first.cpp").write_text(FIRST)
        (self.sources / "uses.cpp").write_text("#include <vector>\n\n" + USES)
        git(self.root, "init", "-q", "-b", "main")
        git(self.root, "add", ".")
        git(self.root, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-q", "-m", "start")
        git(self.root, "checkout", "-q", "-b", "branch")

        # A build whose batch has first.cpp before uses.cpp and whose
        # precompiled header holds <vector>.
        self.build = self.root / "build"
        batch = self.build / "CMakeFiles" / "layer.dir" / "Unity" / "unity_0_cxx.cxx"
        batch.parent.mkdir(parents=True)
        batch.write_text('#include "%s"\n#include "%s"\n' % (self.sources / "first.cpp", self.sources / "uses.cpp"))
        pch = self.build / "cmake_pch.hxx"
        pch.write_text("#include <vector>\n")
        command = "%s -std=c++17 -Winvalid-pch -include %s -o out.o -c %s" % (COMPILER, pch, batch)
        (self.build / "compile_commands.json").write_text(
            '[{"directory": "%s", "command": "%s", "file": "%s"}]' % (self.build, command, batch))

    def tearDown(self):
        self.folder.cleanup()

    def check(self):
        result = subprocess.run([sys.executable, str(self.root / "scripts" / "check-includes.py"), str(self.build),
                                 "--jobs", "2"], capture_output=True, text=True)
        return result.returncode, result.stdout

    def test_changed_files_that_miss_an_include_fail(self):
        code, output = self.check()
        self.assertEqual(code, 0, output)
        self.assertIn("no source changed", output)
        # Committed on the branch, and not yet committed.
        (self.sources / "uses.cpp").write_text(USES)
        git(self.root, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-q", "-am", "drop the include")
        (self.sources / "header.h").write_text(HEADER)
        code, output = self.check()
        self.assertEqual(code, 1, output)
        self.assertIn("src/layer/uses.cpp does not compile alone", output)
        self.assertIn("src/layer/header.h does not compile alone", output)
        self.assertNotIn("first.cpp", output)

        (self.sources / "uses.cpp").write_text("#include <vector>\n\n" + USES)
        (self.sources / "header.h").write_text(HEADER.replace("#pragma once\n", "#pragma once\n\n#include <vector>\n"))
        code, output = self.check()
        self.assertEqual(code, 0, output)
        # The source is as before the branch again.
        self.assertIn(": 1 file.", output)

    def commit_on_main(self, message):
        git(self.root, "add", "-A")
        git(self.root, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-q", "-m", message)

    def test_on_the_main_branch_the_last_commit_is_checked(self):
        git(self.root, "checkout", "-q", "main")
        (self.sources / "uses.cpp").write_text(USES)
        self.commit_on_main("drop the include")
        code, output = self.check()
        self.assertEqual(code, 1, output)
        self.assertIn("src/layer/uses.cpp does not compile alone", output)

    def test_on_the_main_branch_every_commit_since_the_landed_state_is_checked(self):
        git(self.root, "checkout", "-q", "main")
        landed = subprocess.run(["git", "-C", str(self.root), "rev-parse", "HEAD"], check=True,
                                capture_output=True, text=True).stdout.strip()
        (self.root / ".ci").mkdir()
        (self.root / ".ci" / "submission-base").write_text("# landed\n%s\n" % landed)
        self.commit_on_main("start of the round")
        (self.sources / "uses.cpp").write_text(USES)
        self.commit_on_main("drop the include")
        (self.root / "README.md").write_text("words\n")
        self.commit_on_main("only the README")
        code, output = self.check()
        self.assertEqual(code, 1, output)
        self.assertIn("src/layer/uses.cpp does not compile alone", output)
        # So does a side branch merged into main.
        (self.sources / "uses.cpp").write_text("#include <vector>\n\n" + USES)
        self.commit_on_main("mended")
        git(self.root, "checkout", "-q", "-b", "side")
        (self.sources / "header.h").write_text(HEADER)
        self.commit_on_main("a header")
        git(self.root, "checkout", "-q", "main")
        (self.root / "README.md").write_text("more words\n")
        self.commit_on_main("README again")
        git(self.root, "-c", "user.name=t", "-c", "user.email=t@t", "merge", "-q", "--no-edit", "side")
        (self.root / "README.md").write_text("last words\n")
        self.commit_on_main("README last")
        code, output = self.check()
        self.assertEqual(code, 1, output)
        self.assertIn("src/layer/header.h does not compile alone", output)
        self.assertNotIn("uses.cpp does not compile", output)

    def test_on_the_main_branch_a_base_it_cannot_use_fails(self):
        # A typo, and a commit of another history (a main rebased since):
        # either would leave only the last commit checked, and a missing
        # include under a README-only commit would pass.
        git(self.root, "checkout", "-q", "--orphan", "elsewhere")
        self.commit_on_main("another history")
        elsewhere = subprocess.run(["git", "-C", str(self.root), "rev-parse", "HEAD"], check=True,
                                   capture_output=True, text=True).stdout.strip()
        git(self.root, "checkout", "-q", "-f", "main")
        (self.root / ".ci").mkdir()
        (self.sources / "uses.cpp").write_text(USES)
        self.commit_on_main("drop the include")
        for named, reason in (("0123456789abcdef0123456789abcdef01234567", "not a commit of this clone"),
                              (elsewhere, "not in the history of HEAD")):
            with self.subTest(named=named):
                (self.root / ".ci" / "submission-base").write_text("# landed\n%s\n" % named)
                (self.root / "README.md").write_text("words about %s\n" % named)
                self.commit_on_main("only the README")
                code, output = self.check()
                self.assertEqual(code, 1, output)
                self.assertEqual(output.splitlines(),
                                 ["Includes: .ci/submission-base names %s, which is %s: set it to the commit main "
                                  "stood at when this work began (in a shallow clone, fetch the history first), "
                                  "or name a base with --base; nothing checked." % (named, reason)])


if __name__ == "__main__":
    unittest.main()
