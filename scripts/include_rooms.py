#!/usr/bin/env python3
"""The rooms of src/ and who includes whom: fails when two rooms include each other beyond the pairs the
design asks for, and on an engine header that includes the engine's own widgets.

    scripts/include_rooms.py [--edges] [SRC]

A room is a folder right under src/ (src/platform/sdl, /web and /draw are rooms of their own). --edges
prints every edge between rooms with its count of includes, for a reader drawing the layout.
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

# The pairs the design asks for; CODING.md says why.
ALLOWED_CYCLES = [
    {"core", "persistence"},  # the store owns the save record; the record's restore fills the store
    {"production", "ui"},  # a bought row refreshes the section buttons, which ask the lists for rows
    {"inventions", "ui"},  # a bought node refreshes the section buttons, which ask the map for nodes
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def room_of(relative: Path) -> str:
    parts = relative.parts
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def read_edges(src: Path):
    edges = defaultdict(int)
    engine_widget_includes = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(src)
        if len(relative.parts) < 2:
            continue
        here = room_of(relative)
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target_path = Path(target)
            if len(target_path.parts) < 2 or not (src / target_path).exists():
                continue
            if (relative.parent == Path("engine") and path.suffix == ".h"
                    and target_path.parts[:2] == ("engine", "widgets")):
                engine_widget_includes.append(f"{relative} includes {target}")
            there = room_of(target_path)
            if there != here:
                edges[(here, there)] += 1
    return edges, engine_widget_includes


def mutual_pairs(edges):
    return sorted({tuple(sorted((here, there))) for (here, there) in edges if (there, here) in edges})


def main(argv):
    args = [a for a in argv if a != "--edges"]
    unknown = [a for a in args if a.startswith("-")]
    if unknown or len(args) > 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src = Path(args[0]) if args else Path(__file__).resolve().parent.parent / "src"
    edges, engine_widget_includes = read_edges(src)
    if "--edges" in argv:
        for (here, there), count in sorted(edges.items()):
            print(f"{here} -> {there} ({count})")
    failures = list(engine_widget_includes)
    for pair in mutual_pairs(edges):
        if set(pair) not in ALLOWED_CYCLES:
            failures.append(f"{pair[0]} and {pair[1]} include each other")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
