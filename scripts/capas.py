#!/usr/bin/env python3
"""Checks that every source under src/ includes only headers of the
subsystems its library may use, so that the dependencies run one way.
Usage: capas.py [SRC]   (exit 1 with the offending includes listed)."""
import pathlib
import re
import sys

# What each folder may include besides itself; the uses are transitive.
USA = {
    "common": [],
    "text": ["common"],
    "model": ["text"],
    "engine": ["model"],
    "generation": ["engine"],
    "results": ["engine", "charts"],
    "run": ["generation", "results"],
    "study": ["run", "charts"],
    "cli": ["study", "calibration"],
    "controls": ["run"],
    "dialogs": ["controls", "calibration", "study"],
    # The chart descriptions are plain data; only the chart writer's sources link Qt.
    "charts": ["common"],
    "calibration": ["engine", "charts"],
    "animation": ["controls"],
    "shell": ["dialogs", "animation"],
}


def alcance(carpeta, visto=None):
    visto = set() if visto is None else visto
    if carpeta in visto:
        return visto
    visto.add(carpeta)
    for otra in USA.get(carpeta, []):
        alcance(otra, visto)
    return visto


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    incluye = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/[^"]+"')
    malos = []
    for f in sorted(src.rglob("*")):
        if f.suffix not in (".h", ".cpp") or len(f.relative_to(src).parts) < 2:
            continue
        carpeta = f.relative_to(src).parts[0]
        if carpeta not in USA:
            malos.append(f"{f}: la carpeta {carpeta} no tiene sus dependencias declaradas en {__file__}")
            continue
        permitidas = alcance(carpeta)
        for n, linea in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
            m = incluye.match(linea)
            if m and m.group(1) in USA and m.group(1) not in permitidas:
                malos.append(f"{f}:{n}: {carpeta} no puede incluir {m.group(1)}/ ({linea.strip()})")
    for m in malos:
        print(m)
    return 1 if malos else 0


if __name__ == "__main__":
    sys.exit(main())
