#!/usr/bin/env python3
"""The include graph of src/: every folder includes only itself and the folders below it.

A layer that reaches up (the record including a window, a dialog including the main window)
is how include circles and hidden Qt dependencies start; this check fails on the first such
include and names it.
"""
import pathlib
import re
import sys

# Each folder with the folders it may include besides itself.
ERLAUBT = {
    "math": {"exercises/base"},  # the parabola maker draws with the random helpers
    "parser": set(),
    "ui": set(),
    "graph": {"math", "ui"},
    "exercises/base": {"math", "parser", "ui"},
    "exercises/parabola": {"exercises/base", "graph", "math", "parser", "ui"},
    "exercises/wordproblems": {"exercises/base", "graph", "math", "parser", "ui"},
    "testrun": {"exercises/base", "exercises/parabola", "exercises/wordproblems", "math",
                "parser", "ui"},
    "dialogs": {"testrun", "exercises/base", "graph", "math", "parser", "ui"},
    "app": {"dialogs", "testrun", "exercises/base", "graph", "math", "parser", "ui"},
}
# The one arrow upwards, kept by design: which file may take it.
AUSNAHMEN = {("src/math/tparabel.cpp", "exercises/base/zufall.h")}


def ordner(pfad):
    teile = pfad.split("/")
    return "/".join(teile[:2]) if teile[0] == "exercises" else teile[0]


def main():
    quelle = pathlib.Path(sys.argv[1])
    fehler = []
    for datei in sorted(quelle.rglob("*")):
        if datei.suffix not in (".h", ".cpp"):
            continue
        rel = datei.relative_to(quelle).as_posix()
        von = ordner(rel)
        if von not in ERLAUBT:
            fehler.append(f"{rel}: folder {von} has no entry in this check")
            continue
        for nr, zeile in enumerate(datei.read_text(encoding="utf-8").splitlines(), 1):
            m = re.match(r'\s*#\s*include\s+"([^"]+)"', zeile)
            if not m:
                continue
            nach = ordner(m.group(1))
            if nach == von or nach in ERLAUBT[von] and (von != "math" or (
                    f"src/{rel}", m.group(1)) in AUSNAHMEN):
                continue
            fehler.append(f"src/{rel}:{nr}: {von} includes {m.group(1)}")
    for f in fehler:
        print(f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
