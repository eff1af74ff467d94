#!/bin/bash
# Envía el estudio a Slurm: un job array de PARTES tareas (estudio.sbatch) y,
# cuando todas terminan, bien o mal (afterany), la unión de sus tablas, que
# se niega si falta algún diseño. Se corre en la carpeta de paradero.dat;
# sus argumentos van a sbatch para las partes (p. ej. --partition=larga).
set -euo pipefail
PARTES=8
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
partes=()
for ((k = 1; k <= PARTES; k++)); do partes+=("parte-$k.csv"); done
trabajo=$(sbatch --parsable --array=1-"$PARTES" --export=ALL,PARTES="$PARTES" "$@" "$aqui/estudio.sbatch")
trabajo=${trabajo%%;*}
union=$(sbatch --parsable --job-name=estudio-unir --output=estudio-unir.log \
  --dependency=afterany:"$trabajo" --wrap "vadro-estudio unir -o estudio.csv ${partes[*]}")
union=${union%%;*}
echo "Partes: trabajo $trabajo (tareas 1-$PARTES); unión: trabajo $union (estudio.csv)"
