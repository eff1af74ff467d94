#!/usr/bin/env bash
# Estudio de ejemplo: capacidad y demora total del paradero aislado para 1 a 6
# sitios y 30 a 300 buses por hora, 30 repeticiones por diseño, semilla 1.
# Uso: examples/estudio-capacidad.sh [TABLA.csv] [GRAFICO.png|.svg]
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${VADRO_BIN:-$RAIZ/build/bin}"
exec "$BIN/vadro-estudio" --semilla 1 --repeticiones 30 \
  --variar q=30:300:30 --variar N=1:6:1 \
  -o "${1:-estudio-capacidad.csv}" --grafico "${2:-estudio-capacidad.png}" \
  "$RAIZ/examples/paradero-aislado.dat"
