#!/usr/bin/env python3
"""Runs the command blocks of the README and the manuals and compares what they
print with what the page shows.

A block runs when the line before its opening fence is an HTML comment:

  <!-- prueba -->                 a console block: each "$ " line (a trailing
                                  backslash continues it) runs in bash; the
                                  lines up to the next "$ " are what it prints
                                  (standard output and errors together). A
                                  line "…" stands for any lines, and "…"
                                  inside a line for any text; blanks at the
                                  end of a line do not count. The command must
                                  end with status 0 ("; echo $?" shows another).
                                  Progress lines ("Repeticiones: 3 de 10…")
                                  are left out before comparing: how many a
                                  study prints depends on the machine's speed.
  <!-- prueba: archivo NOMBRE -->  the block's text is saved as NOMBRE, for the
                                  commands that follow.

Each page runs in a directory of its own holding a copy of examples/ and
build/bin, a link to the programs under test, in the order of the page.
Usage: bloques.py SOURCE_DIR BIN_DIR [PAGE...]
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

MARCA = re.compile(r"^<!--\s*prueba(?::\s*archivo\s+(\S+))?\s*-->\s*$")
ELIPSIS = "…"
PROGRESO = re.compile(r"^Repeticiones: \d+ de \d+(; .*)?$")


def bloques(texto):
    """Yields (line number, file name or None, block lines) for each marked block."""
    lineas = texto.split("\n")
    i = 0
    while i < len(lineas):
        m = MARCA.match(lineas[i])
        if m and i + 1 < len(lineas) and lineas[i + 1].startswith("```"):
            fin = i + 2
            while fin < len(lineas) and not lineas[fin].startswith("```"):
                fin += 1
            yield i + 2, m.group(1), lineas[i + 2 : fin]
            i = fin
        i += 1


def ordenes(lineas):
    """Splits a console block into (command, expected lines)."""
    pares = []
    j = 0
    while j < len(lineas):
        if not lineas[j].startswith("$ "):
            raise ValueError(f"una línea antes de la primera orden: {lineas[j]!r}")
        orden = lineas[j][2:]
        while orden.endswith("\\") and j + 1 < len(lineas):
            j += 1
            orden += "\n" + lineas[j]
        j += 1
        esperado = []
        while j < len(lineas) and not lineas[j].startswith("$ "):
            esperado.append(lineas[j])
            j += 1
        pares.append((orden, esperado))
    return pares


def linea_coincide(patron, linea):
    partes = [re.escape(p) for p in patron.rstrip().split(ELIPSIS)]
    return re.fullmatch(".*".join(partes), linea.rstrip()) is not None


def coincide(esperado, obtenido):
    """Whether the lines match, "…" alone matching any run of lines."""
    if not esperado:
        return not obtenido
    if esperado[0].strip() == ELIPSIS:
        return any(coincide(esperado[1:], obtenido[k:]) for k in range(len(obtenido) + 1))
    return bool(obtenido) and linea_coincide(esperado[0], obtenido[0]) and coincide(esperado[1:], obtenido[1:])


def corre_pagina(fuente, binarios, pagina):
    fallas = []
    with tempfile.TemporaryDirectory(prefix="vadro-docs-") as tmp:
        aqui = pathlib.Path(tmp)
        shutil.copytree(fuente / "examples", aqui / "examples")
        (aqui / "build").mkdir()
        (aqui / "build" / "bin").symlink_to(binarios)
        entorno = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen", COLUMNS="80")
        entorno.pop("DISPLAY", None)
        entorno.pop("WAYLAND_DISPLAY", None)
        nombre = pagina.relative_to(fuente) if pagina.is_relative_to(fuente) else pagina
        for numero, archivo, lineas in bloques(pagina.read_text(encoding="utf-8")):
            if archivo:
                (aqui / archivo).write_text("\n".join(lineas) + "\n", encoding="utf-8")
                continue
            for orden, esperado in ordenes(lineas):
                r = subprocess.run(
                    ["bash", "-c", orden],
                    cwd=aqui,
                    env=entorno,
                    stdout=subprocess.PIPE,
                    stderr=subprocess.STDOUT,
                    timeout=600,
                )
                obtenido = r.stdout.decode("utf-8", "replace").replace("\r\n", "\n").split("\n")
                if obtenido and obtenido[-1] == "":
                    obtenido.pop()
                obtenido = [linea for linea in obtenido if not PROGRESO.match(linea)]
                if r.returncode != 0:
                    fallas.append(f"{nombre}:{numero}: '{orden}' terminó con {r.returncode}:\n" + "\n".join(obtenido))
                elif not coincide(esperado, obtenido):
                    fallas.append(
                        f"{nombre}:{numero}: '{orden}' no escribe lo que muestra la página.\n"
                        "--- la página\n" + "\n".join(esperado) + "\n--- la orden\n" + "\n".join(obtenido)
                    )
    return fallas


def main():
    fuente = pathlib.Path(sys.argv[1]).resolve()
    binarios = pathlib.Path(sys.argv[2]).resolve()
    paginas = [pathlib.Path(p).resolve() for p in sys.argv[3:]] or [fuente / "README.md"] + sorted(
        (fuente / "docs").glob("*.md")
    )
    fallas = []
    corridos = 0
    for p in paginas:
        corridos += sum(1 for _ in bloques(p.read_text(encoding="utf-8")))
        fallas += corre_pagina(fuente, binarios, p)
    if corridos == 0:
        sys.exit("ninguna página tiene bloques marcados con <!-- prueba -->")
    if fallas:
        sys.exit("\n\n".join(fallas))


if __name__ == "__main__":
    main()
