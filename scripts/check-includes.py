#!/usr/bin/env python3
"""Compiles each changed source and header on its own, so that one that uses
a name without including its header fails here.

The builds compile their sources in batches (a unity build), and the test
build's tests start from a precompiled Qt Test that holds all of Qt Core:
a source that misses an include still compiles there when an earlier source
of its batch, or the precompiled header, has it. Compiled alone, as with
-DTAVRINO_UNITY=OFF or by another compiler, it does not. Checking every
source alone costs as much as a build of its own; this checks what changed:

    check-includes.py <build folder> [--base <revision>] [--jobs <n>]

The build folder is a configured and built one (its compile commands, its
generated headers); each file is compiled with the flags of its folder's
target there, without the precompiled header, for its syntax only. What
changed is what differs, committed or not, from where the branch left the
main branch (main, else origin/main). On the main branch itself it is what
the commits since the last landed state brought, merged or committed there
alike: .ci/submission-base names that commit (the state main stood at when
the work now submitted began); where the file names nothing, what the last
commit brought. A named commit that this clone does not have, or that is not
in HEAD's history (a typo, a shallow clone, a main rebased since), fails the
check with a line that says what to set: otherwise it would check less than
what was submitted without a word. --base (or TAVRINO_INCLUDE_BASE) names
another revision. A header is checked as a file that includes it and nothing else.
A header that stops including what its users take from it is caught only
where such a user changed as well.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("src", "tests", "tools")
SUFFIXES = {".cpp", ".h"}


def git(*arguments):
    result = subprocess.run(["git", "-C", str(ROOT), *arguments], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


class BaseError(Exception):
    """The landed state named in .ci/submission-base cannot serve as the base."""


def base_revision(requested):
    if requested:
        return requested
    head = git("rev-parse", "--verify", "-q", "HEAD")
    for branch in ("main", "origin/main"):
        fork = git("merge-base", "HEAD", branch)
        if fork and fork != head:
            return fork
        if fork == head:
            break
    # On the main branch: every commit since the landed state, however they
    # came (one submission may hold several commits and merges), else what
    # its last commit brought (a merge's first parent), or in its first
    # commit what is not committed yet.
    named = submission_base()
    if named:
        landed = git("rev-parse", "--verify", "-q", named + "^{commit}")
        if not landed:
            raise BaseError(named, "which is not a commit of this clone")
        if head and git("merge-base", "--is-ancestor", landed, head) is None:
            raise BaseError(named, "which is not in the history of HEAD")
        return landed
    return git("rev-parse", "--verify", "-q", "HEAD^1") or head


def submission_base():
    """The commit named by .ci/submission-base: its first word that is not
    a comment, as written; None where the file is missing or names none."""
    try:
        text = (ROOT / ".ci" / "submission-base").read_text(encoding="utf-8")
    except OSError:
        return None
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if words:
            return words[0]
    return None


def changed_files(base):
    names = set()
    listed = git("diff", "--name-only", "--diff-filter=d", base) if base else None
    if listed is None:
        return None
    names.update(listed.splitlines())
    untracked = git("ls-files", "--others", "--exclude-standard", "--", *FOLDERS) or ""
    names.update(untracked.splitlines())
    files = []
    for name in sorted(names):
        path = ROOT / name
        if path.suffix in SUFFIXES and name.split("/")[0] in FOLDERS and path.is_file():
            files.append(path)
    return files


def compile_commands(build):
    """Each source of the build with the arguments that compile it, and each
    folder with the arguments of one of its sources (for its headers and
    new sources)."""
    with open(build / "compile_commands.json", encoding="utf-8") as f:
        entries = json.load(f)
    by_source = {}
    for entry in entries:
        arguments = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        source = pathlib.Path(entry["directory"], entry["file"]).resolve()
        if source.parent.name == "Unity":
            # A batch: the sources it includes.
            text = source.read_text(encoding="utf-8", errors="replace")
            for included in re.findall(r'^#include\s+"([^"]+)"', text, re.M):
                by_source.setdefault(pathlib.Path(included).resolve(), (entry["directory"], arguments, source))
        else:
            by_source.setdefault(source, (entry["directory"], arguments, source))
    by_folder = {}
    for source, command in sorted(by_source.items()):
        by_folder.setdefault(source.parent, command)
    return by_source, by_folder


def alone(arguments, compiled, file):
    """The arguments that compile the file's syntax alone: no output, no
    dependency file, no precompiled header."""
    result = []
    skip = 0
    i = 0
    while i < len(arguments):
        argument = arguments[i]
        if skip:
            skip -= 1
        elif argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = 1
        elif argument in ("-c", "-MD", "-MMD", "-Winvalid-pch") or pathlib.Path(argument) == compiled:
            pass
        elif argument == "-Xclang" and i + 1 < len(arguments) and arguments[i + 1] in ("-include-pch", "-include"):
            skip = 3
        elif argument == "-include" and "cmake_pch" in "".join(arguments[i + 1:i + 2]):
            skip = 1
        else:
            result.append(argument)
        i += 1
    return result + ["-fsyntax-only", str(file)]


def check(file, command, scratch):
    directory, arguments, compiled = command
    target = file
    if file.suffix == ".h":
        target = pathlib.Path(scratch, file.relative_to(ROOT).as_posix().replace("/", "_") + ".cpp")
        target.write_text('#include "%s"\n' % file, encoding="utf-8")
    result = subprocess.run(alone(arguments, compiled, target), cwd=directory, capture_output=True, text=True)
    return file, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--base", default=os.environ.get("TAVRINO_INCLUDE_BASE"))
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", os.cpu_count() or 2)))
    options = parser.parse_args()

    try:
        base = base_revision(options.base)
    except BaseError as error:
        named, reason = error.args
        print("Includes: .ci/submission-base names %s, %s: set it to the commit main stood at when this work "
              "began (in a shallow clone, fetch the history first), or name a base with --base; nothing checked."
              % (named, reason))
        return 1
    files = changed_files(base) if base else None
    if files is None:
        print("Includes: no revision to compare with (not a git clone, or a single commit); nothing checked.")
        return 0
    if not files:
        print("Includes: no source changed since %s." % base[:12])
        return 0
    by_source, by_folder = compile_commands(options.build.resolve())
    work = []
    for file in files:
        command = by_source.get(file) or by_folder.get(file.parent)
        if command:
            work.append((file, command))
        else:
            print("Includes: %s is not compiled by %s; not checked." % (file.relative_to(ROOT), options.build))
    print("Includes: compiling alone what changed since %s: %d file%s." % (base[:12], len(work), "" if len(work) == 1 else "s"))
    failed = []
    with tempfile.TemporaryDirectory() as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for file, code, errors in pool.map(lambda item: check(item[0], item[1], scratch), work):
            if code != 0:
                failed.append(file)
                sys.stdout.write("%s does not compile alone:\n%s\n" % (file.relative_to(ROOT), errors))
    if failed:
        print("Includes: %d of %d files do not compile alone; each has to include what it uses." % (len(failed), len(work)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
