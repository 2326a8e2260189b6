#!/usr/bin/env python3
"""Prints the sources of one layer folder that must not share a unity batch.

The test build compiles each layer in batches of sources (a unity build).
Names with internal linkage (an anonymous namespace, `static`, a namespace-
scope `const`) and macros are then shared by the batch: the same name in two sources is
a redefinition, or worse, an overload that a call may silently pick. Every
source that defines such a name which another source of the same folder also
defines is compiled on its own. The scan is textual and errs towards listing
a source.

    unity-exclusions.py <folder>   one path per line

The tests of a folder are linked into one program. There the opposite
matters: a type defined outside an anonymous namespace by two of its sources
is one type to the linker, which keeps one copy of its inline functions and
its virtual table for both. With --shared the script prints each such name
with its sources, one per line, and nothing when there is none.

    unity-exclusions.py --shared <folder> [--pattern <glob>]
"""
import collections
import pathlib
import re
import sys

DECLARATION = re.compile(
    r"^(?:static\s+|inline\s+)*(?:(?:const|constexpr)\s+)?[\w:<>,\s\*&]*?\b([A-Za-z_]\w*)\s*(?:=|\[|\{|\()")
TYPE = re.compile(r"^(?:struct|class|enum(?:\s+class)?|union)\s+([A-Za-z_]\w*)")
ALIAS = re.compile(r"^using\s+([A-Za-z_]\w*)\s*=")
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "static_assert", "namespace", "Q_DECLARE_METATYPE",
            "Q_LOGGING_CATEGORY", "Q_IMPORT_PLUGIN", "defined"}


def file_scope_names(text):
    """The names declared at file scope: (name, has internal linkage, is a type
    definition)."""
    names = set()
    depth = 0          # braces open around the line
    anonymous = []     # depths at which an anonymous namespace opened
    for line in text.splitlines():
        stripped = line.strip()
        at_file_scope = depth == 0 or (anonymous and depth == anonymous[-1] + 1 and not line.startswith((" ", "\t")))
        # A macro stays defined for the sources after it in a batch.
        define = re.match(r"^#\s*define\s+([A-Za-z_]\w*)", stripped)
        if define:
            names.add((define.group(1), True, False))
        if at_file_scope and not stripped.startswith(("#", "//", "}")):
            in_anonymous = bool(anonymous)
            for pattern in (TYPE, ALIAS):
                match = pattern.match(stripped)
                if match:
                    # An alias has no linkage: outside an anonymous namespace it
                    # is still shared by the batch.
                    names.add((match.group(1), in_anonymous or pattern is ALIAS,
                               pattern is TYPE and not stripped.endswith(";")))
            match = DECLARATION.match(stripped)
            if match and match.group(1) not in KEYWORDS and "::" not in stripped.split("(")[0].split("=")[0]:
                local = in_anonymous or stripped.startswith("static ") or re.match(r"^(const|constexpr)\s", stripped)
                names.add((match.group(1), bool(local), False))
        if re.match(r"^namespace\s*\{", stripped):
            anonymous.append(depth)
        depth += line.count("{") - line.count("}")
        while anonymous and depth <= anonymous[-1]:
            anonymous.pop()
    # The enumerators of an unscoped enum at file scope are names of the batch
    # too, whatever the enum's own name.
    for enum in re.finditer(r"^(?:namespace\s*\{\s*)?enum(?!\s+(?:class|struct)\b)[^{;]*\{([^}]*)\}", text, re.M):
        for enumerator in enum.group(1).split(","):
            name = re.match(r"\s*(?://[^\n]*\s*)*([A-Za-z_]\w*)", enumerator)
            if name:
                names.add((name.group(1), True, False))
    return names


def local_names(text):
    return {name for name, local, _ in file_scope_names(text) if local}


def shared_types(text):
    return {name for name, local, is_type in file_scope_names(text) if is_type and not local}


def owners_of(sources, names_of):
    owners = collections.defaultdict(set)
    for source in sources:
        for name in names_of(source.read_text(encoding="utf-8", errors="replace")):
            owners[name].add(source)
    return {name: files for name, files in owners.items() if len(files) > 1}


def main():
    arguments = sys.argv[1:]
    shared = "--shared" in arguments
    pattern = "*.cpp"
    if "--pattern" in arguments:
        pattern = arguments.pop(arguments.index("--pattern") + 1)
        arguments.remove("--pattern")
    folder = pathlib.Path([argument for argument in arguments if argument != "--shared"][0])
    sources = sorted(folder.glob(pattern))
    if shared:
        for name, files in sorted(owners_of(sources, shared_types).items()):
            print(name + ": " + " ".join(sorted(file.name for file in files)))
        return
    excluded = sorted({source for files in owners_of(sources, local_names).values() for source in files})
    for source in excluded:
        print(source.resolve())


if __name__ == "__main__":
    main()
