#!/bin/bash
# Una parte del estudio por tarea de un job array de Slurm. Lo envía
# enviar.sh, que fija el número de partes (PARTES) y la lista de tareas;
# corre en la carpeta desde la que se envía, donde está paradero.dat.
#SBATCH --job-name=estudio
#SBATCH --cpus-per-task=4
#SBATCH --output=estudio-%a.log
#SBATCH --open-mode=append
#SBATCH --requeue
# --requeue y --reanudar: si Slurm reencola una tarea, sigue donde quedó;
# --open-mode=append: el registro guarda también lo de la vez anterior.
set -u
vadro-estudio --reanudar --parte "${SLURM_ARRAY_TASK_ID}/${PARTES}" --semilla 20240501 \
    -j "${SLURM_CPUS_PER_TASK}" -r 500 -v q=30:300:5 -v N=1:6:1 \
    -o "parte-${SLURM_ARRAY_TASK_ID}.csv" paradero.dat
estado=$?
# Un diseño rechazado es una fila más de la tabla (1 sólo con --estricto):
# no hace fallar la tarea. 2, 3 o una señal, sí.
if [ "$estado" -eq 1 ]; then exit 0; fi
exit "$estado"
