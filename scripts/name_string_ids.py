#!/usr/bin/env python3
"""Names the string-table ids in the sources: every raw id the code asks the
string table for becomes a constant of src/platform/StringIds.h.

Usage: name_string_ids.py [--check] [--add] [--no-format] [--root FOLDER] [--keep-raw GLOB]...

  --check     change nothing; list what would be rewritten and exit 1 if
              anything would be (or if a number has no constant)
  --add       give an id the header lacks a constant named from its English
              text (see constant_name) and write it into the header
  --root      the checkout (default: the folder above this script)
  --keep-raw  a file (glob, relative to the root) whose raw ids stay raw;
              tests/platform/StringTable* and the ids' own test by default
  --no-format leave the changed lines as written; otherwise clang-format (when
              on the PATH) lays out just those lines, as git clang-format does

Where an id is found. The script follows the ids from where they are used
to where they are written, in src/ and tests/:
  - the first argument of LoadResString(...): every number in it, through
    parentheses and both branches of a ?: (not its condition, subscripts or
    the arguments of calls in it);
  - a function or lambda whose parameter reaches such an argument (say
    `colon(int id)` calling LoadResString(id)): the same argument of each
    call to it;
  - a function whose result reaches such an argument: the numbers its
    return statements give;
  - a variable or array that reaches such an argument: its initialiser,
    the numbers it is assigned or compared with, and the case labels of a
    switch on it;
  - a struct field that reaches such an argument (`item.stringId`): that
    field in each braced initialiser of the struct.
A number in such a place that the table has becomes StringId::<name>; a
number that is an operand of + or - (a base the code counts from) becomes the
header's base alias for it when the header has one. Numbers below 100 are
not ids (0 marks "no text"); a number from 100 up that the header has no
constant for is reported, and so is one the table lacks. Comments and
string literals are never changed. A changed file gets
#include "platform/StringIds.h" beside its other project includes, sorted
as they are when they are sorted, else just before platform/StringTable.h.

Running it again changes nothing: the names it writes are no longer numbers.
The header's `EveryNamedId` array (read by the ids' test) is rewritten from
the header's own constants whenever it differs from them. Exit status: 0, or
1 when a number could not be named (or, with --check, anything would change).
"""
import argparse
import difflib
import fnmatch
import pathlib
import re
import shutil
import subprocess
import sys

HEADER = "src/platform/StringIds.h"
TABLE = "resources/strings/1033.txt"
INCLUDE = "platform/StringIds.h"
NAMESPACE = "StringId"
SKIP_FILES = {"src/platform/StringTable.h", "src/platform/StringTable.cpp", HEADER}
DEFAULT_KEEP_RAW = ["tests/platform/StringTable*", "tests/platform/StringIds*"]
SMALLEST_ID = 100

KEYWORDS = {
    "if", "for", "while", "switch", "return", "sizeof", "catch", "case", "do", "else", "new", "delete",
    "alignof", "decltype", "static_assert", "noexcept", "throw", "co_return", "co_await", "requires",
}
# Calls whose argument is the same value: followed through, never taken for
# a function that returns an id.
TRANSPARENT_CALLS = {"static_cast", "int", "std::size_t", "size_t", "qint32", "std::int32_t", "int32_t"}
IDENT = r"[A-Za-z_]\w*"


# ---------------------------------------------------------------- the table

def read_table(root):
    table = {}
    for line in (root / TABLE).read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#") or "\t" not in line:
            continue
        number, text = line.split("\t", 1)
        if number.strip().isdigit():
            table[int(number)] = text.rstrip("\r")
    return table


def constant_name(text):
    """The constant's name for a text: its words in CamelCase; an all-capitals
    text adds "Caps"; a closing "..." adds "Ellipsis", ":" "Label", "?"
    "Question" and "-" "Dash"; a closing "." is dropped; at most six words."""
    t = text.replace("&", "").strip()
    suffix = ""
    for ending, word in (("...", "Ellipsis"), (":", "Label"), ("?", "Question"), ("-", "Dash"), (".", "")):
        if t.endswith(ending):
            t, suffix = t[: -len(ending)].rstrip(), word
            break
    words = re.findall(r"[A-Za-z0-9]+", t)
    letters = "".join(ch for ch in t if ch.isalpha())
    caps = len(letters) > 1 and letters.isupper()
    name = "".join((w[0].upper() + (w[1:].lower() if caps else w[1:])) for w in words[:6])
    name += ("Caps" if caps else "") + suffix
    if not name or name[0].isdigit():
        name = "Text" + name
    return name


# --------------------------------------------------------------- the header

CONSTANT = re.compile(r"inline\s+constexpr\s+int\s+(" + IDENT + r")\s*=\s*(\d+|" + IDENT + r")\s*;")
EVERY_BEGIN = "inline constexpr int EveryNamedId[] = {"
ADDED_GROUP = "// Added by scripts/name_string_ids.py: move each to its subject."
EVERY_MARKER = "\n// Every plain constant above"


class Header:
    def __init__(self, path):
        self.path = path
        self.text = path.read_text(encoding="utf-8")
        self.names = {}    # id -> name (the plain constants)
        self.bases = {}    # id -> alias name (constants defined as another)
        self.ids = {}      # name -> id
        plain = {}
        for m in CONSTANT.finditer(self.text):
            name, value = m.group(1), m.group(2)
            if value.isdigit():
                plain[name] = int(value)
                self.names.setdefault(int(value), name)
                self.ids[name] = int(value)
        for m in CONSTANT.finditer(self.text):
            name, value = m.group(1), m.group(2)
            if not value.isdigit() and value in plain:
                self.bases.setdefault(plain[value], name)
                self.ids[name] = plain[value]
        self.added = []

    def add(self, number, text):
        name = constant_name(text)
        if name in self.ids and self.ids[name] != number:
            name += str(number)
        self.names[number] = name
        self.ids[name] = number
        self.added.append((number, name, text))
        return name

    def render(self):
        """The header with the added constants and EveryNamedId rewritten."""
        text = self.text
        if self.added:
            lines = "".join('inline constexpr int %s = %d; // "%s"\n' % (name, number, english)
                            for number, name, english in sorted(self.added))
            marker = text.index(EVERY_MARKER)
            if ADDED_GROUP not in text:
                lines = "\n" + ADDED_GROUP + "\n" + lines
            text = text[:marker] + lines + text[marker:]
        plain = sorted((int(m.group(2)), m.group(1)) for m in CONSTANT.finditer(text) if m.group(2).isdigit())
        body = "".join("    %s,\n" % name for _, name in plain)
        start = text.index(EVERY_BEGIN) + len(EVERY_BEGIN)
        end = text.index("};", start)
        return text[:start] + "\n" + body + text[end:]


# ------------------------------------------------------- reading the source

def mask(source):
    """The source with comments, string and character literals blanked (same
    length, line breaks kept), so that only code is searched."""
    out = list(source)
    i, n = 0, len(source)

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = source[i]
        if source.startswith("//", i):
            j = source.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif c == 'R' and source.startswith('R"', i) and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            m = re.match(r'R"([^()\\ ]{0,16})\(', source[i:])
            if not m:
                i += 1
                continue
            close = ")" + m.group(1) + '"'
            j = source.find(close, i + m.end())
            j = n if j < 0 else j + len(close)
            blank(i + 1, j)
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and source[i - 1].isalnum() and i + 1 < n and source[i + 1].isalnum():
                i += 1  # a digit separator: 1'000
                continue
            j = i + 1
            while j < n and source[j] != c and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            blank(i + 1, min(j, n))
            i = j + 1
        else:
            i += 1
    return "".join(out)


OPEN, CLOSE = "([{", ")]}"


def matching(text, start):
    """The index of the bracket that closes the one at start."""
    depth = 0
    for k in range(start, len(text)):
        c = text[k]
        if c in OPEN:
            depth += 1
        elif c in CLOSE:
            depth -= 1
            if depth == 0:
                return k
    return len(text)


def split_top(text, start, end, separator=","):
    """The spans of the parts of text[start:end] split at top-level commas."""
    parts, depth, begin = [], 0, start
    k = start
    while k < end:
        c = text[k]
        if c in OPEN:
            depth += 1
        elif c in CLOSE:
            depth -= 1
        elif c == separator and depth == 0:
            parts.append((begin, k))
            begin = k + 1
        elif c == "<" and separator == "," and k > start and re.match(r"\w", text[k - 1]):
            # template arguments: std::array<int, 6> is one part
            m = re.match(r"<[\w:\s,*&]*>", text[k:end])
            if m:
                k += m.end()
                continue
        k += 1
    if text[begin:end].strip() or parts:
        parts.append((begin, end))
    return parts


def strip_span(text, a, b):
    while a < b and text[a].isspace():
        a += 1
    while b > a and text[b - 1].isspace():
        b -= 1
    return a, b


def expression_end(text, start):
    """Where the expression starting at start ends: a top-level ; , ) ] or }."""
    depth = 0
    for k in range(start, len(text)):
        c = text[k]
        if c in OPEN:
            depth += 1
        elif c in CLOSE:
            if depth == 0:
                return k
            depth -= 1
        elif c in ";," and depth == 0:
            return k
    return len(text)


class Found:
    """What an id expression holds."""

    def __init__(self):
        self.literals = []   # (start, end, value, is_base)
        self.functions = set()
        self.arrays = set()
        self.fields = set()
        self.variables = []  # (name, offset)


TOKEN = re.compile(r"\s*(?:(?P<num>\d[\w']*)|(?P<id>(?:::)?" + IDENT + r"(?:\s*::\s*" + IDENT + r")*)|(?P<op>->|::|\S))")


def find_ternary(text, a, b):
    """The top-level ? and its : in text[a:b], or None."""
    depth, question, inner = 0, None, 0
    k = a
    while k < b:
        c = text[k]
        if c in OPEN:
            depth += 1
        elif c in CLOSE:
            depth -= 1
        elif depth == 0 and text.startswith("::", k):
            k += 2
            continue
        elif depth == 0 and c == "?":
            if question is None:
                question = k
            else:
                inner += 1  # a ?: in the true branch takes the next :
        elif depth == 0 and c == ":" and question is not None:
            if inner == 0:
                return question, k
            inner -= 1
        k += 1
    return None


def analyse(text, a, b, found):
    """Collects what the id expression text[a:b] holds."""
    a, b = strip_span(text, a, b)
    if a >= b:
        return
    ternary = find_ternary(text, a, b)
    if ternary:
        analyse(text, ternary[0] + 1, ternary[1], found)
        analyse(text, ternary[1] + 1, b, found)
        return
    tokens = []
    k = a
    while k < b:
        m = TOKEN.match(text, k, b)
        if not m:
            break
        kind = m.lastgroup
        tokens.append((kind, m.start(kind), m.end(kind), m.group(kind)))
        k = m.end()
    i = 0
    while i < len(tokens):
        kind, s, e, value = tokens[i]
        following = tokens[i + 1][3] if i + 1 < len(tokens) else ""
        before = tokens[i - 1][3] if i > 0 else ""
        if kind == "num":
            if value.isdigit():
                base = following in ("+", "-") or before in ("+", "-")
                found.literals.append((s, e, int(value), base))
        elif kind == "id":
            name = re.sub(r"\s+", "", value)
            if before in (".", "->"):
                if following != "(":
                    found.fields.add(name)
            elif name.startswith(NAMESPACE + "::") or following in (".", "->"):
                pass
            elif following == "(":
                close = matching(text, tokens[i + 1][1])
                if name in TRANSPARENT_CALLS:
                    analyse(text, tokens[i + 1][1] + 1, close, found)
                elif name.split("::")[-1] not in KEYWORDS:
                    found.functions.add(name.split("::")[-1])
                i = skip_to(tokens, i + 1, close)
                continue
            elif following == "<" and name in TRANSPARENT_CALLS:
                pass
            elif following == "[":
                found.arrays.add(name)
                close = matching(text, tokens[i + 1][1])
                i = skip_to(tokens, i + 1, close)
                continue
            elif name not in KEYWORDS and name not in TRANSPARENT_CALLS and not offset_of_base(tokens, i):
                found.variables.append((name, s))
        elif kind == "op" and value == "[":
            close = matching(text, s)
            i = skip_to(tokens, i, close)
            continue
        elif kind == "op" and value == "(":
            close = matching(text, s)  # a parenthesised part: an id expression of its own
            analyse(text, s + 1, close, found)
            i = skip_to(tokens, i, close)
            continue
        i += 1


def offset_of_base(tokens, i):
    """Whether the name at i is counted from a base id (`228 + family`,
    `StringId::X + k`): the index, not an id."""

    def is_base(token):
        return token[0] == "num" or (token[0] == "id" and token[3].startswith(NAMESPACE + "::"))

    if i >= 2 and tokens[i - 1][3] in ("+", "-") and is_base(tokens[i - 2]):
        return True
    return i + 2 < len(tokens) and tokens[i + 1][3] in ("+", "-") and is_base(tokens[i + 2])


def skip_to(tokens, i, close):
    while i < len(tokens) and tokens[i][1] <= close:
        i += 1
    return i


class Definition:
    def __init__(self, name, params, body_start, body_end, is_lambda):
        self.name = name
        self.params = params  # names in order
        self.body = (body_start, body_end)
        self.is_lambda = is_lambda


AFTER_PARAMS = re.compile(r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->\s*[\w:<>,\s*&]+?\s*)?\{")


def param_names(text, a, b):
    names = []
    for s, e in split_top(text, a, b):
        part = text[s:e].split("=")[0]
        m = re.findall(IDENT, part)
        names.append(m[-1] if len(m) >= 2 else "")
    return names


def definitions(text):
    found = []
    for m in re.finditer(r"(" + IDENT + r")\s*\(", text):
        name = m.group(1)
        if name in KEYWORDS:
            continue
        open_ = m.end() - 1
        close = matching(text, open_)
        after = AFTER_PARAMS.match(text, close + 1)
        if not after:
            continue
        body = after.end() - 1
        found.append(Definition(name, param_names(text, open_ + 1, close), body, matching(text, body), False))
    for m in re.finditer(r"(" + IDENT + r")\s*=\s*\[[^\]]*\]\s*\(", text):
        open_ = m.end() - 1
        close = matching(text, open_)
        after = re.compile(r"\s*(?:mutable\s*)?(?:->\s*[\w:<>,\s*&]+?\s*)?\{").match(text, close + 1)
        if not after:
            continue
        body = after.end() - 1
        found.append(Definition(m.group(1), param_names(text, open_ + 1, close), body, matching(text, body), True))
    return found


def calls(text, name):
    """The spans of the arguments of each call to name (not its definitions)."""
    for m in re.finditer(r"(?<![\w.>:])" + re.escape(name) + r"\s*\(", text):
        open_ = m.end() - 1
        close = matching(text, open_)
        if AFTER_PARAMS.match(text, close + 1):
            continue  # a definition
        yield split_top(text, open_ + 1, close)


class Source:
    def __init__(self, root, path):
        self.path = path
        self.rel = path.relative_to(root).as_posix()
        self.text = path.read_text(encoding="utf-8")
        self.code = mask(self.text)
        self.definitions = definitions(self.code)
        self.variables = set()
        self.arrays = set()
        self.callables = {}  # name -> set of parameter indices (this file's)
        self.literals = {}   # (start, end) -> (value, base)


# ------------------------------------------------------------ the whole tree

NOT_VARIABLES = {"true", "false", "nullptr", "this"}


class Tree:
    """The sources and what is known to carry ids. What a file uses is looked
    for only where that file can see it: in the file, the project headers it
    includes (directly or through others) and those headers' own sources."""

    def __init__(self, root, keep_raw):
        self.root = root
        files = []
        for folder in ("src", "tests"):
            for path in sorted((root / folder).rglob("*")):
                if path.suffix not in (".h", ".cpp", ".hpp", ".cc") or not path.is_file():
                    continue
                rel = path.relative_to(root).as_posix()
                if rel in SKIP_FILES or any(fnmatch.fnmatch(rel, g) for g in keep_raw):
                    continue
                files.append(Source(root, path))
        self.files = files
        self.by_rel = {f.rel: f for f in files}
        self.direct = {f.rel: self.resolve_includes(f) for f in files}
        self._closure = {}
        self.functions = {}  # name -> files to find its definitions in
        self.fields = {}     # field name -> files that read it
        self.callables = {"LoadResString": {0}}  # seen by every file
        self.shared_callables = {}  # (file defining it, name) -> parameter indices

    def resolve_includes(self, source):
        found = []
        for m in re.finditer(r'^\s*#\s*include\s+"([^"]+)"', source.text, re.M):
            name = m.group(1)
            here = pathlib.PurePosixPath(source.rel).parent
            for candidate in (here / name, pathlib.PurePosixPath("src") / name, pathlib.PurePosixPath("tests") / name):
                if candidate.as_posix() in self.by_rel:
                    found.append(candidate.as_posix())
                    break
        return found

    def closure(self, rel):
        if rel not in self._closure:
            seen, todo = set(), [rel]
            while todo:
                current = todo.pop()
                for included in self.direct.get(current, []):
                    if included not in seen:
                        seen.add(included)
                        todo.append(included)
            seen.discard(rel)
            self._closure[rel] = seen
        return self._closure[rel]

    def visible(self, rel):
        """The file, the headers it sees and their sources."""
        result = {rel} | self.closure(rel)
        for header in list(result):
            stem = header.rsplit(".", 1)[0]
            for suffix in (".cpp", ".cc"):
                if stem + suffix in self.by_rel:
                    result.add(stem + suffix)
        return result

    def seeing(self, rel):
        """The files that see the file: it and the files including it."""
        return {rel} | {f.rel for f in self.files if rel in self.closure(f.rel)}

    def take(self, source, found):
        grew = False
        for s, e, value, base in found.literals:
            if (s, e) not in source.literals:
                source.literals[(s, e)] = (value, base)
                grew = True
        for name in found.functions:
            targets = self.functions.setdefault(name, set())
            if source.rel not in targets:
                targets |= self.visible(source.rel)
                grew = True
        for name in found.fields:
            readers = self.fields.setdefault(name, set())
            if source.rel not in readers:
                readers.add(source.rel)
                grew = True
        for name in found.arrays - source.arrays:
            source.arrays.add(name)
            grew = True
        for name, offset in found.variables:
            if name in NOT_VARIABLES or "::" in name:
                continue
            if name not in source.variables:
                source.variables.add(name)
                grew = True
            for d in source.definitions:
                if d.body[0] <= offset <= d.body[1] and name in d.params:
                    grew |= self.add_callable(source, d, d.params.index(name))
        return grew

    def add_callable(self, source, d, index):
        """A function or lambda of the file whose parameter carries an id."""
        if d.is_lambda:
            table = source.callables
        else:
            table = self.shared_callables.setdefault((source.rel, d.name), set())
        if index in table.get(d.name, set()) if d.is_lambda else index in table:
            return False
        if d.is_lambda:
            table.setdefault(d.name, set()).add(index)
        else:
            table.add(index)
        return True

    def callables_seen_by(self, source):
        result = {name: set(indices) for name, indices in self.callables.items()}
        for name, indices in source.callables.items():
            result.setdefault(name, set()).update(indices)
        for (defining, name), indices in self.shared_callables.items():
            if defining == source.rel or defining in self.visible(source.rel):
                result.setdefault(name, set()).update(indices)
        return result

    def pass_once(self):
        grew = False
        for source in self.files:
            code = source.code
            for name, indices in self.callables_seen_by(source).items():
                for args in calls(code, name):
                    for index in indices:
                        if index < len(args):
                            found = Found()
                            analyse(code, args[index][0], args[index][1], found)
                            grew |= self.take(source, found)
            for d in source.definitions:
                if not d.is_lambda and source.rel in self.functions.get(d.name, ()):
                    for m in re.finditer(r"\breturn\b", code[d.body[0]:d.body[1]]):
                        start = d.body[0] + m.end()
                        found = Found()
                        analyse(code, start, expression_end(code, start), found)
                        grew |= self.take(source, found)
            for name in sorted(source.variables | source.arrays):
                grew |= self.variable_sites(source, name)
        grew |= self.struct_sites()
        return grew

    def variable_sites(self, source, name):
        code, grew = source.code, False
        n = re.escape(name)
        for m in re.finditer(r"(?<![\w.>:])" + n + r"\s*(?:\[[^\]]*\]\s*)*=(?!=)", code):
            found = Found()
            start = m.end()
            while start < len(code) and code[start].isspace():
                start += 1
            if code[start:start + 1] == "{":
                grew |= self.brace_elements(source, start)
                continue
            analyse(code, start, expression_end(code, start), found)
            grew |= self.take(source, found)
        for m in re.finditer(r"(?<![\w.>:])" + n + r"\s*(?:\[[^\]]*\]\s*)*\{", code):
            if re.search(r"\b(namespace|struct|class|enum|union)\s+$", code[:m.start()]):
                continue
            if re.search(r"[)=]\s*$", code[:m.start()]):
                continue
            grew |= self.brace_elements(source, m.end() - 1)
        for m in re.finditer(r"(?<![\w.>:])" + n + r"\s*(?:<=|>=|==|!=|<|>)\s*(\d+)\b", code):
            grew |= self.take(source, literal_found(m, 1))
        for m in re.finditer(r"\b(\d+)\s*(?:<=|>=|==|!=|<|>)\s*" + n + r"(?![\w(\[])", code):
            grew |= self.take(source, literal_found(m, 1))
        for m in re.finditer(r"\bswitch\s*\(\s*" + n + r"\s*\)\s*\{", code):
            body_end = matching(code, m.end() - 1)
            for c in re.finditer(r"\bcase\s+(\d+)\s*:", code[m.end():body_end]):
                found = Found()
                found.literals.append((m.end() + c.start(1), m.end() + c.end(1), int(c.group(1)), False))
                grew |= self.take(source, found)
        return grew

    def brace_elements(self, source, brace, position=None, fields=None):
        """The numbers of a braced initialiser: each element's, or, for a
        struct, the element at the id field's position."""
        code, grew = source.code, False
        close = matching(code, brace)
        for index, (s, e) in enumerate(split_top(code, brace + 1, close)):
            s, e = strip_span(code, s, e)
            if s >= e:
                continue
            if position is None and code[s] == "{":
                continue
            if position is not None:
                designated = re.match(r"\.(" + IDENT + r")\s*=", code[s:e])
                if designated:
                    if designated.group(1) not in fields:
                        continue
                    s += designated.end()
                elif index not in position:
                    continue
            found = Found()
            analyse(code, s, e, found)
            grew |= self.take(source, found)
        return grew

    def struct_sites(self):
        """Braced initialisers of the structs whose id field a file reads: a
        struct the reader sees, initialised where the struct is seen."""
        grew = False
        done = set()
        for field, readers in sorted(self.fields.items()):
            for reader in sorted(readers):
                for rel in sorted({reader} | self.closure(reader)):
                    owner = self.by_rel[rel]
                    for m in re.finditer(r"\bstruct\s*(" + IDENT + r")?\s*(?::[^{;]*)?\{", owner.code):
                        key = (rel, m.start(), field)
                        if key in done:
                            continue
                        done.add(key)
                        body_start = m.end() - 1
                        body_end = matching(owner.code, body_start)
                        members = struct_members(owner.code, body_start + 1, body_end)
                        positions = {i for i, name in enumerate(members) if name == field}
                        if not positions:
                            continue
                        if m.group(1):
                            sites = [(self.by_rel[r], b, a) for r in sorted(self.seeing(rel))
                                     for b, a in named_lists(m.group(1), self.by_rel[r])]
                        else:
                            sites = [(owner, b, a) for b, a in anonymous_list(owner, body_end)]
                        for source, brace, is_array in sites:
                            grew |= self.struct_list(source, brace, is_array, positions, {field})
        return grew

    def struct_list(self, source, brace, is_array, positions, names):
        code = source.code
        if not is_array:
            return self.brace_elements(source, brace, positions, names)
        grew = False
        close = matching(code, brace)
        for s, e in split_top(code, brace + 1, close):
            s, e = strip_span(code, s, e)
            if s < e and code[s] == "{":
                grew |= self.brace_elements(source, s, positions, names)
        return grew


def literal_found(m, group):
    found = Found()
    found.literals.append((m.start(group), m.end(group), int(m.group(group)), False))
    return found


def struct_members(code, a, b):
    """The data members of a struct body in order."""
    flat, depth = [], 0
    for c in code[a:b]:
        if c in "{":
            depth += 1
        elif c in "}":
            depth -= 1
            continue
        if depth == 0:
            flat.append(c)
    members = []
    for statement in "".join(flat).split(";"):
        statement = statement.strip()
        if not statement or re.match(r"(enum|using|typedef|static|friend|template|public|private|protected)\b", statement):
            continue
        statement = re.sub(r"^(public|private|protected)\s*:", "", statement).strip()
        if "(" in statement.split("=")[0]:
            continue  # a function
        for part in statement.split(","):
            names = re.findall(IDENT, part.split("=")[0])
            if names:
                members.append(names[-1])
    return members


def named_lists(struct_name, source):
    """The braced initialisers of a named struct in a file: (brace, is_array)."""
    code = source.code
    pattern = (r"(?<![\w:])" + re.escape(struct_name) + r"\b[^;=(){}]*?\b(?P<var>" + IDENT +
               r")\s*(?P<array>\[[^\]]*\])?\s*=?\s*\{")
    for m in re.finditer(pattern, code):
        if re.search(r"\b(struct|class|using)\s+$", code[:m.start()]):
            continue
        array = bool(m.group("array")) or "array<" in code[max(0, m.start() - 12):m.start()]
        yield m.end() - 1, array


def anonymous_list(owner, body_end):
    """The initialiser of the variable an unnamed struct declares."""
    m = re.compile(r"\s*(" + IDENT + r")\s*(\[[^\]]*\])?\s*=?\s*\{").match(owner.code, body_end + 1)
    if m:
        yield m.end() - 1, bool(m.group(2))


# --------------------------------------------------------------- rewriting

def insert_include(text, rel):
    line = '#include "%s"' % INCLUDE
    if line in text:
        return text
    lines = text.split("\n")
    quoted = [i for i, l in enumerate(lines) if re.match(r'\s*#include\s+"', l)]
    own = pathlib.PurePosixPath(rel).stem
    blocks = []
    for i in quoted:
        if blocks and blocks[-1][-1] == i - 1:
            blocks[-1].append(i)
        else:
            blocks.append([i])

    def path_of(i):
        return re.search(r'"([^"]+)"', lines[i]).group(1)

    candidates = [b for b in blocks if not (len(b) == 1 and pathlib.PurePosixPath(path_of(b[0])).stem == own and b is blocks[0])]
    if not candidates:
        after = blocks[0][-1] if blocks else max([i for i, l in enumerate(lines) if l.startswith("#pragma once")] or [-1])
        lines[after + 1:after + 1] = ["", line]
        return "\n".join(lines)
    block = next((b for b in candidates if any(path_of(i) == "platform/StringTable.h" for i in b)), candidates[-1])
    paths = [path_of(i) for i in block]
    if paths == sorted(paths):
        where = next((i for i in block if path_of(i) > INCLUDE), block[-1] + 1)
    else:
        table = [i for i in block if path_of(i) == "platform/StringTable.h"]
        platform = [i for i in block if path_of(i).startswith("platform/")]
        where = table[0] if table else (platform[-1] + 1 if platform else block[-1] + 1)
    lines.insert(where, line)
    return "\n".join(lines)


def changed_lines(old, new):
    """The 1-based line ranges of new that differ from old."""
    ranges = []
    matcher = difflib.SequenceMatcher(None, old.split("\n"), new.split("\n"), autojunk=False)
    for tag, _, _, j1, j2 in matcher.get_opcodes():
        if tag in ("replace", "insert") and j2 > j1:
            ranges.append((j1 + 1, j2))
    return ranges


def format_lines(path, ranges, clang_format):
    """Lays out the changed lines as the project's .clang-format says, as
    `git clang-format` does: the lines around them stay as they are."""
    if not clang_format or not ranges:
        return
    command = [clang_format, "-i", "--style=file"] + ["--lines=%d:%d" % r for r in ranges] + [str(path)]
    subprocess.run(command, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--add", action="store_true")
    parser.add_argument("--root", default=str(pathlib.Path(__file__).resolve().parent.parent))
    parser.add_argument("--keep-raw", action="append", default=[])
    parser.add_argument("--no-format", action="store_true",
                        help="leave the changed lines as written (clang-format lays them out otherwise)")
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    table = read_table(root)
    header = Header(root / HEADER)
    tree = Tree(root, DEFAULT_KEEP_RAW + args.keep_raw)
    while tree.pass_once():
        pass

    problems, rewritten, changed = [], 0, {}
    for source in tree.files:
        edits = []
        for (s, e), (value, base) in sorted(source.literals.items()):
            if value < SMALLEST_ID:
                continue
            where = "%s:%d" % (source.rel, source.text.count("\n", 0, s) + 1)
            if value not in table:
                problems.append("%s: %d is not in the string table" % (where, value))
                continue
            if value not in header.names:
                if not args.add:
                    problems.append("%s: %d (\"%s\") has no constant; run with --add" % (where, value, table[value]))
                    continue
                header.add(value, table[value])
            name = header.bases.get(value) if base else None
            edits.append((s, e, "%s::%s" % (NAMESPACE, name or header.names[value]), where, value))
        if not edits:
            continue
        text = source.text
        for s, e, replacement, where, value in sorted(edits, reverse=True):
            text = text[:s] + replacement + text[e:]
        changed[source] = insert_include(text, source.rel)
        rewritten += len(edits)
        if args.check:
            for s, e, replacement, where, value in sorted(edits):
                print("%s: %d -> %s" % (where, value, replacement))

    header_text = header.render()
    header_stale = header_text != header.text
    clang_format = None if args.no_format else shutil.which("clang-format")
    if not args.check:
        for source, text in changed.items():
            source.path.write_text(text, encoding="utf-8")
            format_lines(source.path, changed_lines(source.text, text), clang_format)
        if header_stale:
            header.path.write_text(header_text, encoding="utf-8")
    elif header_stale:
        print("%s: EveryNamedId is not up to date" % HEADER)
    for number, name, english in header.added:
        print("added %s::%s = %d (\"%s\")" % (NAMESPACE, name, number, english))
    for problem in problems:
        print(problem, file=sys.stderr)
    verb = "would rewrite" if args.check else "rewrote"
    print("%s %d ids in %d files" % (verb, rewritten, len(changed)))
    return 1 if problems or (args.check and (rewritten or header_stale)) else 0


if __name__ == "__main__":
    sys.exit(main())
