#!/usr/bin/env bash
# A study of 500 designs x 20 repetitions of the isolated stop (5 berth
# counts x 10 bus flows x 10 shares of stopping buses), on one thread and on
# all cores: the speed-up, and the study's time against its repetitions'
# time spread over the cores. Each timing is the best of three. Ends with 1
# when a target is missed or the two tables differ.
# Usage: bench/estudio.sh [BUILD]
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$RAIZ/build}"
ESTUDIO="$BUILD/bin/vadro-estudio"
BASE="$RAIZ/examples/paradero-aislado.dat"
SALIDA="$(mktemp -d)"
trap 'rm -rf "$SALIDA"' EXIT
NUCLEOS="$(nproc)"

# Runs the study on $1 threads; prints "wall study repetitions" in seconds:
# the wall time of the process, and the study's and its repetitions' own
# times from its last line.
corre() {
  local ini fin linea
  ini=$(date +%s.%N)
  linea=$("$ESTUDIO" --semilla 1 --repeticiones 20 --hilos "$1" \
    -v N=1:5:1 -v q=30:210:20 -v PPara=55:100:5 -o "$SALIDA/t$1.csv" "$BASE" 2>&1 | tail -n 1)
  fin=$(date +%s.%N)
  # "...; 0.042 s, las repeticiones 0.455 s de cálculo en 15 hilos."
  awk -v a="$ini" -v b="$fin" -v l="$linea" 'BEGIN {
    n = split(l, p, " "); for (i = 1; i <= n; i++) { if (p[i] == "s,") e = p[i-1]; if (p[i] == "repeticiones") r = p[i+1] }
    print b - a, e, r }'
}

mejor() {
  local m="" v
  for _ in 1 2 3; do
    v=$(corre "$1")
    if [ -z "$m" ] || awk -v a="$v" -v b="$m" 'BEGIN { split(a, x); split(b, y); exit !(x[1] < y[1]) }'; then m="$v"; fi
  done
  echo "$m"
}

echo "Carga de la máquina: $(uptime | sed 's/.*load average: //')"
read -r p1 e1 r1 < <(mejor 1)
read -r pn en rn < <(mejor "$NUCLEOS")
printf '500 diseños x 20 repeticiones, 1 hilo   : %6.3f s (el estudio %6.3f s; repeticiones %6.3f s)\n' "$p1" "$e1" "$r1"
printf '500 diseños x 20 repeticiones, %2d hilos : %6.3f s (el estudio %6.3f s; repeticiones %6.3f s)\n' \
  "$NUCLEOS" "$pn" "$en" "$rn"
# Each target says whether it was met; the script ends with 1 when one was
# not (on a loaded machine too: the load printed above says why it may be).
ESTADO=0
awk -v a="$p1" -v b="$pn" -v ea="$e1" -v eb="$en" -v n="$NUCLEOS" 'BEGIN {
  o = 0.8 * n; v = a / b
  printf "aceleración                            : %6.2f (el estudio: %.2f; objetivo >= %.1f): %s\n", v, ea / eb, o,
    (v >= o ? "cumplido" : "NO cumplido")
  exit !(v >= o) }' || ESTADO=1
awk -v e="$en" -v r="$rn" -v n="$NUCLEOS" 'BEGIN {
  v = e / (r / n)
  printf "el estudio / (repeticiones / núcleos)  : %6.2f (objetivo <= 1.10): %s\n", v, (v <= 1.10 ? "cumplido" : "NO cumplido")
  exit !(v <= 1.10) }' || ESTADO=1
if cmp -s "$SALIDA/t1.csv" "$SALIDA/t$NUCLEOS.csv"; then
  echo "misma tabla con 1 y $NUCLEOS hilos"
else
  echo "las tablas con 1 y $NUCLEOS hilos difieren"
  ESTADO=1
fi
if [ "$ESTADO" -ne 0 ]; then echo "Algún objetivo NO se cumplió."; fi
exit "$ESTADO"
