#!/usr/bin/env python3
"""Finds what a source file would leak into the files compiled after it in the same batch.

The targets compile their sources in batches (CMake unity builds): the files of one batch are one
translation unit, so whatever a file leaves defined at its end is seen by every file after it. This
lists, per .cpp file:
  - a macro the file #defines and does not #undef before it ends, outside any #if group that the
    #define is not in too (an #undef under a condition may not run);
  - a `using namespace` outside every function and class (at file scope, also inside a namespace:
    the anonymous namespace of a batch is one and the same for all its files).
A using-declaration (`using a::Name;`) is not listed: it declares one name of the file, which the
names rule of the top-level CMakeLists.txt covers as it covers the file's own functions and classes.

    tools/batches/leaks.py            checks every .cpp file of the project's sources
    tools/batches/leaks.py FILE ...   checks the files named
Exits 1 (listing file:line and what leaks) when something leaks.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The folders whose sources are compiled in batches.
SOURCE_FOLDERS = ["src", "app", "tools", "tests", "fuzz", "bench"]

_RAW_STRING = re.compile(r'(?:u8|[uUL])?R"([^()\\\s]{0,16})\(')
_IDENTIFIER_CHAR = re.compile(r"[A-Za-z0-9_]")
# A number that ends where a quote follows: the quote is a digit separator.
_DIGITS_BEFORE = re.compile(r"(?<![A-Za-z0-9_.'])[0-9][A-Za-z0-9_.']*\Z")


def blank_comments_and_literals(text):
    """The text with comments blanked and each string or character literal emptied (`""`, `''`),
    keeping every line break so that line numbers stay."""
    out = []
    i, n = 0, len(text)

    def keep_lines(s):
        return "".join(c if c == "\n" else " " for c in s)

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            # A backslash at the end of a comment line continues the comment.
            j = i
            while True:
                end = text.find("\n", j)
                if end < 0:
                    end = n
                    break
                if text[end - 1] == "\\":
                    j = end + 1
                    continue
                break
            out.append(keep_lines(text[i:end]))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(" " + keep_lines(text[i + 1 : end]))
            i = end
        elif c == "R" or (c in "uUL" and _RAW_STRING.match(text, i)):
            m = _RAW_STRING.match(text, i)
            if m and (i == 0 or not _IDENTIFIER_CHAR.match(text[i - 1])):
                close = text.find(")" + m.group(1) + '"', m.end())
                end = n if close < 0 else close + len(m.group(1)) + 2
                out.append('""' + keep_lines(text[i + 2 : end]))
                i = end
            else:
                out.append(c)
                i += 1
        elif c in "\"'":
            # A digit separator (1'000) is no character literal.
            if c == "'" and _DIGITS_BEFORE.search(text, max(0, i - 64), i) and i + 1 < n and text[i + 1].isalnum():
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            end = j + 1 if j < n and text[j] == c else j
            out.append(c + c + keep_lines(text[i + 2 : end]))
            i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


def logical_lines(text):
    """(first line number, text) of each line with its backslash continuations joined."""
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        first, joined = i + 1, lines[i]
        while joined.endswith("\\") and i + 1 < len(lines):
            i += 1
            joined = joined[:-1] + " " + lines[i]
            lines[i] = ""
        yield first, joined
        i += 1


_DIRECTIVE = re.compile(r"\s*#\s*(define|undef)\s+([A-Za-z_][A-Za-z0-9_]*)")
_CONDITIONAL = re.compile(r"\s*#\s*(if|ifdef|ifndef|elif|elifdef|elifndef|else|endif)\b")
_TOKEN = re.compile(r'[A-Za-z_][A-Za-z0-9_]*|""|\'\'|::|[{};]|\S')


def leaks(path):
    """Messages `file:line: ...` for what the file leaves behind."""
    text = blank_comments_and_literals(path.read_text(encoding="utf-8", errors="replace"))
    # The conditional groups (#if ... #elif/#else ... #endif) a line stands in, outermost first, each
    # group with a number of its own: an #undef undoes a #define only when it stands in every group
    # the #define stands in, so that it runs whenever the #define did.
    groups = []
    next_group = 0
    defined = {}  # macro name -> (line of its last #define, its groups)
    tokens = []  # (line, token) of everything outside preprocessor lines
    for number, line in logical_lines(text):
        if line.lstrip().startswith("#"):
            conditional = _CONDITIONAL.match(line)
            m = _DIRECTIVE.match(line)
            if conditional:
                kind = conditional.group(1)
                if kind == "endif":
                    if groups:
                        groups.pop()
                    continue
                if not kind.startswith("if") and groups:
                    groups.pop()  # the next branch of the same conditional: a group of its own
                next_group += 1
                groups.append(next_group)
            elif m and m.group(1) == "define":
                defined[m.group(2)] = (number, tuple(groups))
            elif m and m.group(2) in defined:
                where = defined[m.group(2)][1]
                if tuple(groups) == where[: len(groups)]:
                    del defined[m.group(2)]
            continue
        for m in _TOKEN.finditer(line):
            tokens.append((number, m.group(0)))

    try:
        shown = path.resolve().relative_to(ROOT)
    except ValueError:
        shown = path
    found = [
        f"{shown}:{line}: macro {name} is still defined at the end of the file"
        " (#undef it where it runs whenever the #define did)"
        for name, (line, _) in sorted(defined.items(), key=lambda item: item[1][0])
    ]

    # Braces opened at file scope: a namespace or a linkage block keeps file scope, anything else
    # (a function, a class, an initialiser) leaves it.
    scopes = []
    statement = []  # tokens since the last ; { or }
    for k, (line, token) in enumerate(tokens):
        if token == "{":
            opens_scope = bool(statement) and (
                statement[0] == "namespace"
                or statement[:2] == ["inline", "namespace"]
                or statement == ["extern", '""']
            )
            scopes.append(opens_scope)
            statement = []
        elif token == "}":
            if scopes:
                scopes.pop()
            statement = []
        elif token == ";":
            statement = []
        else:
            if token == "namespace" and statement == ["using"] and all(scopes):
                target = "".join(t for _, t in tokens[k + 1 : k + 8]).split(";")[0]
                found.append(
                    f"{shown}:{line}: using namespace {target} at file scope"
                    " (qualify the names, or write the code inside the namespace)"
                )
            statement.append(token)
    return found


def main():
    if len(sys.argv) > 1:
        files = [Path(a) for a in sys.argv[1:]]
    else:
        files = sorted(f for folder in SOURCE_FOLDERS for f in (ROOT / folder).rglob("*.cpp"))
    found = [message for f in files for message in leaks(f)]
    for message in found:
        print(message)
    if found:
        print(f"{len(found)} leak(s): a file compiled in a batch must leave nothing defined for the files after it")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
