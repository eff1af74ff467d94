#!/usr/bin/env python3
"""Checks the exports of runs as their users read them.
Usage: validar_resultados.py SCHEMA DOC FOLDER
For every NAME.json in FOLDER: valid against SCHEMA; every field name in DOC;
NAME.csv, when present, parses with the csv module into the numbers of its
"repeticiones"; NAME-buses.csv into its "buses", one row per bus block of the
report NAME.res. Exit 1 with the faults listed."""
import csv
import json
import pathlib
import re
import sys

import jsonschema


def claves(v, fuera=()):
    """Every object key of a JSON value, recursively."""
    if isinstance(v, dict):
        for k, x in v.items():
            yield k
            yield from claves(x)
    elif isinstance(v, list):
        for x in v:
            yield from claves(x)


def aplana(registro):
    """A record as the CSV tables flatten it: plain fields, then the berths'
    as sitioK_campo, from the berths' objects or from a figure's array."""
    columnas = []
    for k, v in registro.items():
        if k == "sitios":
            for s in v:
                columnas += [(f"sitio{s['sitio']}_{c}", x) for c, x in s.items() if c != "sitio"]
        elif isinstance(v, list):
            columnas += [(f"sitio{i}_{k}", x) for i, x in enumerate(v, 1)]
        elif not isinstance(v, dict):
            columnas.append((k, v))
    return columnas


def celda_igual(texto, valor):
    if valor is None:
        return texto == ""
    if isinstance(valor, bool):
        return texto == ("true" if valor else "false")
    if isinstance(valor, int):
        return re.fullmatch(r"-?[0-9]+", texto) is not None and int(texto) == valor
    return float(texto) == valor


def compara_csv(ruta, registros, fallas):
    with open(ruta, newline="", encoding="utf-8") as f:
        filas = list(csv.reader(f))
    if not registros:
        fallas.append(f"{ruta}: sin registros con que compararla")
        return 0
    esperado = [c for c, _ in aplana(registros[0])]
    if filas[0] != esperado:
        fallas.append(f"{ruta}: encabezado {filas[0]} en vez de {esperado}")
    if len(filas) - 1 != len(registros):
        fallas.append(f"{ruta}: {len(filas) - 1} filas para {len(registros)} registros")
    for n, (fila, reg) in enumerate(zip(filas[1:], registros), 2):
        for texto, (col, valor) in zip(fila, aplana(reg)):
            if not celda_igual(texto, valor):
                fallas.append(f"{ruta}:{n}: {col} = {texto!r}, en el JSON {valor!r}")
    return len(filas) - 1


def main():
    esquema = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(esquema)
    validador = jsonschema.Draft202012Validator(esquema)
    documento = pathlib.Path(sys.argv[2]).read_text(encoding="utf-8")
    carpeta = pathlib.Path(sys.argv[3])
    fallas = []
    corridas = 0
    for ruta in sorted(carpeta.glob("*.json")):
        datos = json.loads(ruta.read_text(encoding="utf-8"))
        corridas += 1
        for e in validador.iter_errors(datos):
            fallas.append(f"{ruta}: {'/'.join(map(str, e.absolute_path))}: {e.message}")
        for k in sorted(set(claves(datos))):
            if f"`{k}`" not in documento and f"\"{k}\"" not in documento:
                fallas.append(f"{ruta}: el campo {k} no está en {sys.argv[2]}")
        base = ruta.with_suffix("")
        csv_reps = base.with_suffix(".csv")
        if csv_reps.exists():
            compara_csv(csv_reps, datos["repeticiones"], fallas)
        csv_buses = pathlib.Path(str(base) + "-buses.csv")
        if csv_buses.exists():
            filas = compara_csv(csv_buses, datos["buses"], fallas)
            informe = base.with_suffix(".res").read_bytes().decode("cp437")
            bloques = len(re.findall(r"^   [ 0-9]{4}   Llega:", informe, re.M))
            if filas != bloques:
                fallas.append(f"{csv_buses}: {filas} filas, el informe detalla {bloques} buses")
        elif datos["corrida"]["con_detalle"]:
            fallas.append(f"{ruta}: con detalle pero sin {csv_buses.name}")
    for f in fallas:
        print(f)
    print(f"{corridas} corridas revisadas, {len(fallas)} fallas")
    return 1 if fallas or corridas == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
