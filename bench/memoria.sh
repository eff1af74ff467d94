#!/usr/bin/env bash
# Peak memory of the batch runner on the largest valid configuration: one
# repetition against 999 on one thread (the second within 1.3 times the
# first), 999 with --json (written as it is made: within 1.3 times as well),
# and 999 with --serie-cola, which keeps every repetition's queue series.
# Usage: bench/memoria.sh [BUILD]
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$RAIZ/build}"
LOTE="$BUILD/bin/vadro-lote"
CONFIG="$RAIZ/bench/data/mayor.dat"
SALIDA="$(mktemp -d)"
trap 'rm -rf "$SALIDA"' EXIT

pico() {
  local n="$1"
  shift
  /usr/bin/time -f '%M' -o "$SALIDA/pico" "$LOTE" --semilla 1 --repeticiones "$n" --hilos 1 \
    --salida "$SALIDA/r$n.res" "$@" "$CONFIG" 2>/dev/null || true
  cat "$SALIDA/pico"
}

p1=$(pico 1)
p999=$(pico 999)
pjson=$(pico 999 --json "$SALIDA/j.json")
pserie=$(pico 999 --serie-cola --json "$SALIDA/r.json")
printf '1 repetición, 1 hilo                 : %7d KiB\n' "$p1"
printf '999 repeticiones, 1 hilo             : %7d KiB (%.2f veces; objetivo <= 1.3)\n' "$p999" \
  "$(awk -v a="$p999" -v b="$p1" 'BEGIN { print a / b }')"
printf '999 repeticiones con --json          : %7d KiB (%.2f veces; objetivo <= 1.3)\n' "$pjson" \
  "$(awk -v a="$pjson" -v b="$p1" 'BEGIN { print a / b }')"
printf '999 repeticiones con --serie-cola    : %7d KiB\n' "$pserie"
