#!/usr/bin/env python3
"""Prints the sources of one layer folder that must not share a unity batch.

The test build compiles each layer in batches of sources (a unity build).
Names with internal linkage (an anonymous namespace, `static`, a namespace-
scope `const`) and macros are then shared by the batch: the same name in two
sources is a redefinition, or worse, an overload that a call may silently
pick. Every source that defines such a name which another source of the same
folder also defines is compiled on its own. So is a source whose file-local
name is declared at global scope where the source alone does not see it but
its batch may: in a header that another source of the folder includes, or as
a non-static definition in another source. The scan is textual and errs
towards listing a source.

    unity-exclusions.py <folder> [--pattern <glob>] [--root <folder>]...

prints one path per line. The sources are the folder's *.cpp (or those of
the pattern); a quoted include is looked up under each root (default: the
folder's parent).

The tests of a folder are linked into one program. There the opposite
matters too: a type defined outside an anonymous namespace by two of its
sources is one type to the linker, which keeps one copy of its inline
functions and its virtual table for both. With --shared the script prints
each such name with its sources, one per line, and nothing when there is none.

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
MACRO = re.compile(r"^#\s*define\s+([A-Za-z_]\w*)")
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "static_assert", "namespace", "Q_DECLARE_METATYPE",
            "Q_LOGGING_CATEGORY", "Q_IMPORT_PLUGIN", "defined"}


def scoped_lines(text):
    """Each line with the depth of braces open around it and whether an
    anonymous namespace is open around it, and at which depth."""
    depth = 0          # braces open around the line
    anonymous = []     # depths at which an anonymous namespace opened
    for line in text.splitlines():
        stripped = line.strip()
        yield line, stripped, depth, anonymous[-1] if anonymous else None
        if re.match(r"^namespace\s*\{", stripped):
            anonymous.append(depth)
        depth += line.count("{") - line.count("}")
        while anonymous and depth <= anonymous[-1]:
            anonymous.pop()


def declared_name(stripped):
    """The variable or function a line declares outside any class, if any. A
    qualified name (`Class::member`) defines a member; a qualified type
    (`std::string name`) does not make the name a member."""
    match = DECLARATION.match(stripped)
    if match and match.group(1) not in KEYWORDS and not stripped[:match.start(1)].rstrip().endswith("::"):
        return match.group(1)
    return None


def file_scope_names(text):
    """The names declared at file scope: (name, has internal linkage, is a type
    definition)."""
    names = set()
    for line, stripped, depth, anonymous in scoped_lines(text):
        # A macro holds for the rest of the batch.
        macro = MACRO.match(stripped)
        if macro:
            names.add((macro.group(1), True, False))
        in_anonymous = anonymous is not None
        at_file_scope = depth == 0 or (in_anonymous and depth == anonymous + 1 and not line.startswith((" ", "\t")))
        if at_file_scope and not stripped.startswith(("#", "//", "}")):
            for pattern in (TYPE, ALIAS):
                match = pattern.match(stripped)
                if match:
                    # An alias has no linkage: outside an anonymous namespace it
                    # is still shared by the batch.
                    names.add((match.group(1), in_anonymous or pattern is ALIAS,
                               pattern is TYPE and not stripped.endswith(";")))
            name = declared_name(stripped)
            if name:
                local = in_anonymous or stripped.startswith("static ") or re.match(r"^(const|constexpr)\s", stripped)
                names.add((name, bool(local), False))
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


GLOBAL_TYPE = re.compile(r"^(?:template\s*<.*>\s*)?(?:class|struct|enum(?:\s+class)?|union|namespace)\s+([A-Za-z_]\w*)\b")
GLOBAL_TYPEDEF = re.compile(r"^typedef\b.*?\b([A-Za-z_]\w*)\s*;")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def global_names(text, skip_local):
    """Names a text declares at global scope: types (forward declarations
    too), named namespaces, aliases, functions and variables. With skip_local,
    the `static` ones are left out."""
    names = set()
    for line, stripped, depth, _ in scoped_lines(text):
        if depth == 0 and not line.startswith((" ", "\t")) and not stripped.startswith(("#", "//", "}")):
            for pattern in (GLOBAL_TYPE, ALIAS, GLOBAL_TYPEDEF):
                match = pattern.match(stripped)
                if match:
                    names.add(match.group(1))
            name = declared_name(stripped)
            if name and not (skip_local and stripped.startswith("static ")):
                names.add(name)
    return names


# Type names that a textual match may take for a declared name; no source can
# redefine them.
TYPE_WORDS = {"auto", "bool", "char", "double", "float", "int", "long", "short", "signed", "unsigned", "void",
              "int8_t", "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t", "size_t",
              "qint8", "qint16", "qint32", "qint64", "quint8", "quint16", "quint32", "quint64", "qreal", "uchar",
              "ushort", "uint", "ulong"}


def included_headers(source, roots, read):
    """The project headers a file includes, directly or through others."""
    seen = set()
    pending = [source]
    while pending:
        for name in INCLUDE.findall(read(pending.pop())):
            for root in roots:
                header = root / name
                if header.is_file():
                    if header not in seen:
                        seen.add(header)
                        pending.append(header)
                    break
    return seen


def main():
    arguments = sys.argv[1:]
    shared = "--shared" in arguments
    if shared:
        arguments.remove("--shared")
    pattern = "*.cpp"
    roots = []
    while "--pattern" in arguments or "--root" in arguments:
        option = "--pattern" if "--pattern" in arguments else "--root"
        index = arguments.index(option)
        value = arguments[index + 1]
        del arguments[index:index + 2]
        if option == "--pattern":
            pattern = value
        else:
            roots.append(pathlib.Path(value).resolve())
    folder = pathlib.Path(arguments[0]).resolve()
    roots = roots or [folder.parent]
    texts = {}

    def read(path):
        if path not in texts:
            texts[path] = path.read_text(encoding="utf-8", errors="replace")
        return texts[path]

    sources = sorted(folder.glob(pattern))
    if shared:
        owners = collections.defaultdict(set)
        for source in sources:
            for name in shared_types(read(source)):
                owners[name].add(source)
        for name, files in sorted(owners.items()):
            if len(files) > 1:
                print(name + ": " + " ".join(sorted(file.name for file in files)))
        return

    owners = collections.defaultdict(set)
    locals_of = {}
    for source in sources:
        locals_of[source] = local_names(read(source))
        for name in locals_of[source]:
            owners[name].add(source)
    excluded = {source for files in owners.values() if len(files) > 1 for source in files}

    # Global names that a batch brings and the source alone does not see.
    headers_of = {source: included_headers(source, roots, read) for source in sources}
    header_names = {header: global_names(read(header), skip_local=False)
                    for header in set().union(set(), *headers_of.values())}
    defined_by = {source: global_names(read(source), skip_local=True) - locals_of[source] for source in sources}
    for source in sources:
        unseen = set()
        for header, names in header_names.items():
            if header not in headers_of[source]:
                unseen |= names
        for other in sources:
            if other != source:
                unseen |= defined_by[other]
        if (locals_of[source] - TYPE_WORDS) & unseen:
            excluded.add(source)

    for source in sorted(excluded):
        print(source.resolve())


if __name__ == "__main__":
    main()
