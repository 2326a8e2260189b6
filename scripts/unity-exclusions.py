#!/usr/bin/env python3
"""Prints the sources of one layer folder that must not share a unity batch.

The test build compiles each layer in batches of sources (a unity build).
Names with internal linkage (an anonymous namespace, `static`, a namespace-
scope `const`) are then shared by the batch: the same name in two sources is
a redefinition, or worse, an overload that a call may silently pick. Every
source that defines such a name which another source of the same folder also
defines is compiled on its own. The scan is textual and errs towards listing
a source.

    unity-exclusions.py <folder>   one path per line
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


def local_names(text):
    names = set()
    depth = 0          # braces open around the line
    anonymous = []     # depths at which an anonymous namespace opened
    for line in text.splitlines():
        stripped = line.strip()
        at_file_scope = depth == 0 or (anonymous and depth == anonymous[-1] + 1 and not line.startswith((" ", "\t")))
        if at_file_scope and not stripped.startswith(("#", "//", "}")):
            in_anonymous = bool(anonymous)
            for pattern in (TYPE, ALIAS):
                match = pattern.match(stripped)
                if match and in_anonymous:
                    names.add(match.group(1))
            match = DECLARATION.match(stripped)
            if match and match.group(1) not in KEYWORDS and "::" not in stripped.split("(")[0].split("=")[0]:
                local = in_anonymous or stripped.startswith("static ") or re.match(r"^(const|constexpr)\s", stripped)
                if local:
                    names.add(match.group(1))
        if re.match(r"^namespace\s*\{", stripped):
            anonymous.append(depth)
        depth += line.count("{") - line.count("}")
        while anonymous and depth <= anonymous[-1]:
            anonymous.pop()
    return names


def main():
    folder = pathlib.Path(sys.argv[1])
    owners = collections.defaultdict(set)
    for source in sorted(folder.glob("*.cpp")):
        for name in local_names(source.read_text(encoding="utf-8", errors="replace")):
            owners[name].add(source)
    excluded = sorted({source for files in owners.values() if len(files) > 1 for source in files})
    for source in excluded:
        print(source.resolve())


if __name__ == "__main__":
    main()
