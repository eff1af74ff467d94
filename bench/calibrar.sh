#!/usr/bin/env bash
# vadro-calibrar's wall time and peak memory above its base on synthetic
# observation files of 10^5 and 10^6 rows (bench_calibracion times reading
# alone against reading and fitting).
# Usage: bench/calibrar.sh [BUILD]
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$RAIZ/build}"
CALIBRAR="$BUILD/bin/vadro-calibrar"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT

# Rows of the dwell model with two doors and some noise, as a counter would note them.
genera() {
  awk -v n="$1" 'BEGIN {
    srand(1); print "suben,bajan,tiempo,lleno,congestion"
    for (i = 0; i < n;) {
      s = int(rand() * 13); b = int(rand() * 13); c = rand() < 0.3; l = rand() < 0.25
      if (s + b == 0) continue
      t = 1.5 + 2 * c + s * (2.5 + 0.6 * c + 0.4 * (s > 3)) + b * (1.8 * exp(-0.05 * b) + 0.9 * l) + rand()
      printf "%d,%d,%.3f,%d,%d\n", s, b, t, l, c; i++
    }
  }' >"$DIR/obs$1.csv"
}

medida() {  # "KiB s"
  /usr/bin/time -f '%M %e' -o "$DIR/tiempo" "$CALIBRAR" "$DIR/obs$1.csv" >/dev/null 2>&1 || true
  cat "$DIR/tiempo"
}

for n in 20 100000 1000000; do genera "$n"; done
read -r base _ < <(medida 20)
printf 'base (20 filas)  : %8d KiB\n' "$base"
for n in 100000 1000000; do
  read -r m s < <(medida "$n")
  awk -v n="$n" -v m="$m" -v b="$base" -v s="$s" \
    'BEGIN { printf "%7d filas    : %6.2f s, %5.2f us por fila; %8d KiB, %5.1f bytes por fila sobre la base (objetivo < 64)\n", n, s, s * 1e6 / n, m, (m - b) * 1024 / n }'
done
