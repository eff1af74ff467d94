#!/usr/bin/env bash
# Instructions an event of the engine's loop (SimularCorrida and what it
# calls), counted with callgrind on one case of bench_motor: a figure that,
# unlike the events a second, does not depend on the machine's load.
#
# It counts one repetition, the first, however fast the build runs, so that
# two builds compare on the same work.
# Usage: bench/instrucciones.sh BENCH_MOTOR [CASO]   (CASO: mayor by default,
# or any other case of bench_motor, such as un_sitio_saturado)
set -euo pipefail
BANCO="$1"
CASO="${2:-mayor}"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$T/cg" --toggle-collect='vadro::SimularCorrida*' \
  "$BANCO" --benchmark_filter="^BM_Repeticion/$CASO\$" --benchmark_min_time=0.0001 \
  --benchmark_format=json >"$T/json" 2>"$T/err"
# Every instruction counted, and the events the benchmark reports: its own
# count, whatever the loop's functions are.
python3 - "$T/cg" "$T/json" "$CASO" <<'PY'
import json, re, sys
nombres, llamado, total, corridas = {}, "", 0, 0
for l in open(sys.argv[1]):
    m = re.match(r"c?fn=\((\d+)\)(?: (.*))?", l)
    if m:
        if m.group(2):
            nombres[m.group(1)] = m.group(2).strip()
        if l.startswith("cfn="):
            llamado = nombres.get(m.group(1), "")
        continue
    if l.startswith("calls=") and llamado.startswith("vadro::SimularCorrida"):
        corridas += int(l.split("=")[1].split()[0])
    elif l.startswith("summary:") or l.startswith("totals:"):
        total = int(l.split()[1])
b = json.load(open(sys.argv[2]))["benchmarks"][0]
if corridas != b["iterations"]:
    sys.exit(f"{corridas} repeticiones contadas, {b['iterations']} informadas")
eventos = round(b["eventos/rep"] * b["iterations"])
print(f"{sys.argv[3]}: {total} instrucciones, {eventos} eventos, {total / eventos:.1f} por evento")
PY
