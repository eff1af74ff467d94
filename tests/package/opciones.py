#!/usr/bin/env python3
"""Each program's options as its --help lists them, against its manual page and
its bash completion; prints every option missing on either side."""
import re
import subprocess
import sys
from pathlib import Path

# Program, the --help calls whose options together are its options, and
# whether the bash completion covers it.
PROGRAMAS = [
    ("vadro", [[]], False),
    ("vadro-lote", [[]], True),
    ("vadro-estudio", [[], ["unir"]], True),
    ("vadro-calibrar", [[]], True),
]


def opciones_ayuda(binario, sub):
    r = subprocess.run([binario, *sub, "--help"], capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        sys.exit(f"{binario} {' '.join(sub)} --help: código {r.returncode}\n{r.stderr}")
    ops = set()
    # "  -o,--salida ARCHIVO  ..." (CLI11) or "  -h, --ayuda, --help  ..." (Qt)
    for linea in r.stdout.splitlines():
        m = re.match(r"^\s+(-[^\s,]+(?:,\s?-[^\s,]+)*)", linea)
        if m:
            ops.update(o.strip() for o in m.group(1).split(","))
    return ops


def opciones_manual(pagina):
    texto = pagina.read_text(encoding="utf-8")
    m = re.search(r"^\.SH OPCIONES$(.*?)^\.SH ", texto, re.M | re.S)
    if not m:
        sys.exit(f"{pagina}: no tiene sección OPCIONES")
    ops = set()
    lineas = m.group(1).splitlines()
    for i, linea in enumerate(lineas):
        if linea.startswith(".TP") and i + 1 < len(lineas):
            for o in re.findall(r"\\fB((?:\\-){1,2}[A-Za-z0-9][\w\\-]*)\\fR", lineas[i + 1]):
                ops.add(o.replace("\\-", "-"))
    return ops


def opciones_completado(script, programa):
    nombre = "_vadro_opciones_" + programa.removeprefix("vadro-")
    m = re.search(rf'^{nombre}="([^"]*)"', script.read_text(encoding="utf-8"), re.M)
    if not m:
        sys.exit(f"{script}: no define {nombre}")
    return set(m.group(1).split())


def compara(que, programa, ayuda, otras):
    fallas = []
    for o in sorted(ayuda - otras):
        fallas.append(f"{programa}: {o} está en --help y falta en {que}")
    for o in sorted(otras - ayuda):
        fallas.append(f"{programa}: {o} está en {que} y falta en --help")
    return fallas


def main():
    bin_dir, man_dir, completado = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    fallas = []
    for programa, subs, con_completado in PROGRAMAS:
        ayuda = set()
        for sub in subs:
            ayuda |= opciones_ayuda(bin_dir / programa, sub)
        fallas += compara(f"la página de manual {programa}.1", programa, ayuda,
                          opciones_manual(man_dir / f"{programa}.1"))
        if con_completado:
            # The subcommand's own options are completed after "unir".
            principal = opciones_ayuda(bin_dir / programa, subs[0])
            fallas += compara("el completado de bash", programa, principal,
                              opciones_completado(completado, programa))
            if len(subs) > 1:
                fallas += compara("el completado de bash", f"{programa} unir",
                                  opciones_ayuda(bin_dir / programa, subs[1]),
                                  opciones_completado(completado, "unir"))
    for f in fallas:
        print(f)
    return 1 if fallas else 0


if __name__ == "__main__":
    sys.exit(main())
