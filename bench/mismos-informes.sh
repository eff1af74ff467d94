#!/usr/bin/env bash
# Whether two builds of the batch runner write the same reports: every
# example, golden and bench configuration, five seeds, 1 and 7 repetitions,
# the report, the CSV, the messages and the exit code, and with one repetition
# also the report with the per-bus detail. Only the report's clock line may
# differ. For a change meant to leave every report as it was, run it against
# a build of the commit before it (git worktree add /tmp/antes HEAD~1).
#
# Usage: bench/mismos-informes.sh LOTE_ANTES LOTE_DESPUES
# Exit status 0 when every case is identical, 1 otherwise.
set -uo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ANTES="$(realpath "$1")"
DESPUES="$(realpath "$2")"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
casos=0
distintos=0
for dat in "$RAIZ"/examples/*.dat "$RAIZ"/tests/golden/*.dat "$RAIZ"/bench/data/*.dat; do
  for s in 1 7 2024 99991 4000000000; do
    for r in 1 7; do
      for lado in antes despues; do
        bin="$ANTES"
        [ "$lado" = despues ] && bin="$DESPUES"
        rm -rf "${T:?}/$lado"
        mkdir -p "$T/$lado"
        cp "$RAIZ"/data/* "$T/$lado/"
        (
          cd "$T/$lado" || exit 1
          "$bin" "$dat" -s "$s" -r "$r" -j 2 -o x.res --csv x.csv >salida 2>&1
          echo $? >estado
          if [ "$r" = 1 ]; then
            "$bin" "$dat" -s "$s" -r 1 -d -o detalle.res >salida-detalle 2>&1
            echo $? >estado-detalle
          fi
        )
      done
      casos=$((casos + 1))
      if ! diff -r -I 'Hora  :' "$T/antes" "$T/despues" >/dev/null; then
        echo "distinto: $(basename "$dat") semilla $s, $r repeticiones"
        diff -r -I 'Hora  :' "$T/antes" "$T/despues" | head -5
        distintos=$((distintos + 1))
      fi
    done
  done
done
echo "casos: $casos, distintos: $distintos"
[ "$distintos" = 0 ]
