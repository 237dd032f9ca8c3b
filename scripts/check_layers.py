#!/usr/bin/env python3
"""Checks the layers of src/: no file includes a header of a layer above its
own or beside it, and each layer's library links exactly what its files need.

Usage: check_layers.py SRC_FOLDER LINKS_FILE

LINKS_FILE has a line "layer: linked layer ..." per library (written by
src/CMakeLists.txt at configure time); a folder built as two libraries has
a line for each. A layer may include its own headers
and those of every layer it links, directly or through another; every layer
it links directly must be included by one of its files. Prints each fault
and exits 1 when there is one.
"""
import pathlib
import re
import sys

# The layer map, lowest first: a layer may include only layers of a lower
# rank (layers of one rank stand beside each other and include none of
# each other's headers). The core is the model without windows and the
# shell the program-wide windows over it. The ledger computes on the book
# alone, so it reaches nothing but the core and the platform below it.
RANKS = {
    "platform": 0,
    "core": 1,
    "shell": 2,
    "controls": 3,
    "files": 4,
    "ledger": 5,
    "reports": 6,
    "chart": 7, "views": 7, "calculators": 7,
    "statements": 8,
    "journal": 9,
}
ONLY = {"ledger": {"core", "platform"}}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([a-z]+)/', re.MULTILINE)


def read_links(path):
    links = {}
    for line in pathlib.Path(path).read_text().splitlines():
        if ":" in line:
            layer, linked = line.split(":", 1)
            links.setdefault(layer.strip(), set()).update(linked.split())
    return links


def closure(layer, links):
    seen, todo = set(), [layer]
    while todo:
        for linked in links.get(todo.pop(), ()):
            if linked not in seen:
                seen.add(linked)
                todo.append(linked)
    return seen


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    src = pathlib.Path(sys.argv[1])
    links = read_links(sys.argv[2])
    faults = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        layer = folder.name
        if layer not in RANKS:
            faults.append(f"{folder}: a folder of src/ that the layer map does not name")
            continue
        reachable = closure(layer, links)
        included = set()
        for source in sorted(folder.rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for target in INCLUDE.findall(source.read_text(errors="replace")):
                if target not in RANKS or target == layer:
                    continue
                included.add(target)
                if RANKS[target] >= RANKS[layer] or target not in ONLY.get(layer, {target}):
                    faults.append(f"{source}: includes {target}/, which is not below {layer}/ in the layer map")
                elif target not in reachable:
                    faults.append(f"{source}: includes {target}/, which the {layer} library does not link")
        for linked in sorted(links.get(layer, set()) - included):
            faults.append(f"{folder}: the {layer} library links {linked}, which none of its files includes")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} layer fault(s)" if faults else "The layers include and link one way only.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
