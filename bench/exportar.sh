#!/usr/bin/env bash
# What writing the results as JSON adds to a batch run: wall time of 999
# repetitions of the largest valid configuration with and without --json,
# runs taken in pairs, on one thread and on all cores. The medians of each,
# and the median of the pairs' differences (steadier on a shared machine).
# Usage: bench/exportar.sh [BUILD] [VECES]
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$RAIZ/build}"
VECES="${2:-7}"
LOTE="$BUILD/bin/vadro-lote"
CONFIG="$RAIZ/bench/data/mayor.dat"
SALIDA="$(mktemp -d)"
trap 'rm -rf "$SALIDA"' EXIT

tiempo() {
  local ini fin
  ini=$(date +%s.%N)
  "$LOTE" --semilla 1 --repeticiones 999 --hilos "$1" --salida "$SALIDA/r.res" "${@:2}" "$CONFIG" 2>/dev/null
  fin=$(date +%s.%N)
  awk -v a="$ini" -v b="$fin" 'BEGIN { print b - a }'
}

mediana() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for hilos in 1 "$(nproc)"; do
  sin=() con=() dif=()
  for _ in $(seq "$VECES"); do
    s=$(tiempo "$hilos")
    c=$(tiempo "$hilos" --json "$SALIDA/r.json")
    sin+=("$s")
    con+=("$c")
    dif+=("$(awk -v a="$s" -v b="$c" 'BEGIN { print b - a }')")
  done
  ts=$(printf '%s\n' "${sin[@]}" | mediana)
  tc=$(printf '%s\n' "${con[@]}" | mediana)
  td=$(printf '%s\n' "${dif[@]}" | mediana)
  awk -v h="$hilos" -v s="$ts" -v c="$tc" -v d="$td" -v b="$(stat -c %s "$SALIDA/r.json")" 'BEGIN {
    printf "%2d hilos: sin --json %6.3f s, con --json %6.3f s (%.1f MB): %+5.1f %%; por par %+5.1f %% (objetivo < 5 %%)\n",
           h, s, c, b / 1e6, 100 * (c - s) / s, 100 * d / s }'
done
