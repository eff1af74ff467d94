#!/usr/bin/env bash
# Wall time of 999 repetitions of the largest valid configuration with the
# batch runner, on one thread and on all cores. Usage: bench/lote.sh [BUILD]
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$RAIZ/build}"
LOTE="$BUILD/bin/vadro-lote"
CONFIG="$RAIZ/bench/data/mayor.dat"
SALIDA="$(mktemp -d)"
trap 'rm -rf "$SALIDA"' EXIT
NUCLEOS="$(nproc)"

tiempo() {
  local ini fin
  ini=$(date +%s.%N)
  "$LOTE" --semilla 1 --repeticiones 999 --hilos "$1" --salida "$SALIDA/r$1.res" "$CONFIG" 2>/dev/null
  fin=$(date +%s.%N)
  awk -v a="$ini" -v b="$fin" 'BEGIN { print b - a }'
}

t1=$(tiempo 1)
tn=$(tiempo "$NUCLEOS")
printf '999 repeticiones, 1 hilo      : %6.2f s\n' "$t1"
printf '999 repeticiones, %2d hilos    : %6.2f s\n' "$NUCLEOS" "$tn"
awk -v a="$t1" -v b="$tn" -v n="$NUCLEOS" \
  'BEGIN { printf "aceleración                   : %6.2f (objetivo >= %.1f)\n", a / b, 0.7 * n }'
cmp <(tail -n +3 "$SALIDA/r1.res") <(tail -n +3 "$SALIDA/r$NUCLEOS.res") && echo "mismo informe con 1 y $NUCLEOS hilos"
