#!/usr/bin/env python3
"""Resumen de una tabla de vadro-estudio: una línea por diseño con su estado, la
capacidad (media, intervalo del 95 % y en cuántas repeticiones se midió), el grado
de saturación, la demora total y la cola media.

Uso: python3 resumen-estudio.py ESTUDIO.csv
"""
import csv
import sys


def cifra(fila, nombre, decimales=1):
    v = fila.get(nombre + "_media", "")
    return f"{float(v):.{decimales}f}" if v else "-"


def intervalo(fila, nombre):
    bajo, alto = fila.get(nombre + "_ic95_bajo", ""), fila.get(nombre + "_ic95_alto", "")
    return f"{float(bajo):.0f}..{float(alto):.0f}" if bajo and alto else "-"


with open(sys.argv[1], newline="", encoding="utf-8") as f:
    filas = list(csv.DictReader(linea for linea in f if not linea.startswith("#")))
fijas = ("diseno", "estado", "codigo", "mensaje", "repeticiones", "semilla", "precision_alcanzada")
campos = [c for c in filas[0] if c not in fijas and not c.split("_")[-1] in ("media", "de", "n", "bajo", "alto")]

# With --precision, whether each design reached its targets (sí/no).
precision = any(x.get("precision_alcanzada", "") for x in filas)
titulos = campos + ["estado", "rep."] + (["precisión"] if precision else [])
titulos += ["capacidad", "IC 95 %", "n", "grado %", "demora s", "cola"]
formato = "{:>6}" * len(campos) + "{:>9}{:>6}" + ("{:>10}" if precision else "") + "{:>10}{:>10}{:>4}{:>9}{:>10}{:>7}"
print(formato.format(*titulos))
for x in filas:
    alcanzada = {"1": "sí", "0": "no"}.get(x.get("precision_alcanzada", ""), "-")
    print(
        formato.format(
            *(x[c] for c in campos),
            x["estado"] + (" " + x["codigo"] if x["codigo"] else ""),
            x["repeticiones"],
            *([alcanzada] if precision else []),
            cifra(x, "capacidad"),
            intervalo(x, "capacidad"),
            x.get("capacidad_n", "") or "0",
            cifra(x, "grado_saturacion"),
            cifra(x, "demora_total"),
            cifra(x, "cola_media", 2),
        )
    )
