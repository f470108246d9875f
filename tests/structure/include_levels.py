#!/usr/bin/env python3
"""Fails when a file under src/ includes a project header from a higher folder.

Folders stand in layers (docs/ARCHITECTURE.md). An include may stay in its own
folder or go down; between different folders of one layer only a subsystem's
own folders may meet. Every folder under src/ must be named here, so a new one
gets its place on purpose.
"""
import pathlib
import re
import sys

SUBSYSTEMS = ["store", "editor", "accounts", "listsort", "layout", "skin", "print"]

LAYERS = {
    "runtime/core": 0,
    "runtime/platform": 1,
    "runtime/printing": 1,
    "runtime/web": 1,
    "runtime": 2,
    "runtime/controls": 2,
    "runtime/qt": 3,
    "forms": 4,
    # each subsystem's core (and the layout's adapter to widgets) above them,
    "layout/qt": 5,
    # the running diary above the cores,
    "diary": 6,
    # the handlers above the running diary,
    # and the application that wires them together on top.
    "app": 8,
    "": 9,  # main.cpp
}
for name in SUBSYSTEMS:
    LAYERS[name] = 5
    LAYERS[name + "/handlers"] = 7


def subsystem(folder):
    return folder.split("/")[0]


def main(src):
    src = pathlib.Path(src)
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.parent.relative_to(src).as_posix()
        folder = "" if folder == "." else folder
        if folder not in LAYERS:
            faults.append(f"{path.relative_to(src)}: folder {folder!r} has no layer")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = include.match(line)
            if not match or "/" not in match.group(1):
                continue
            target = match.group(1).rsplit("/", 1)[0]
            if target not in LAYERS:
                faults.append(f"{path.relative_to(src)}:{number}: {match.group(1)} is in no known folder")
                continue
            down = LAYERS[target] < LAYERS[folder]
            sideways = LAYERS[target] == LAYERS[folder] and (target == folder or subsystem(target) == subsystem(folder))
            if not (down or sideways):
                faults.append(f"{path.relative_to(src)}:{number}: includes {match.group(1)} from a higher or "
                              f"neighbouring folder")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
