#!/bin/bash
# Un estudio en varias máquinas con GNU parallel por ssh: una parte por nodo
# a la vez, paradero.dat llevado a cada uno y su tabla traída de vuelta, y al
# final la unión de las partes en estudio.csv. GNU parallel copia con rsync:
# hace falta en esta máquina y en cada nodo, como vadro-estudio.
# Uso, en la carpeta de paradero.dat: paralelo.sh NODO... (ana@nodo1 nodo2 ...)
set -euo pipefail
PARTES=3
programa="${VADRO_ESTUDIO:-vadro-estudio}"
if [ $# -eq 0 ]; then
  echo "Uso: $0 NODO... (los nodos de ssh, p. ej. ana@nodo1 nodo2)" >&2
  exit 2
fi
if ! command -v rsync >/dev/null; then
  echo "$0: falta rsync en esta máquina; GNU parallel lo usa para llevar y traer los archivos." >&2
  exit 2
fi
nodos=$(printf '1/%s,' "$@")
nodos=${nodos%,}
if ! parallel --will-cite --nonall --tag --sshlogin "$nodos" \
  "command -v rsync >/dev/null || { echo 'falta rsync'; exit 1; }; command -v $programa >/dev/null || { echo 'falta $programa'; exit 1; }"; then
  echo "$0: cada nodo necesita rsync y $programa (vea arriba cuál falta)." >&2
  exit 2
fi
partes=()
for ((k = 1; k <= PARTES; k++)); do partes+=("parte$k.csv"); done
# --workdir ...: cada parte corre en una carpeta nueva del nodo
# (~/.parallel/tmp/...), y --cleanup borra sólo esa carpeta, nunca la del
# usuario, aunque el nodo comparta su carpeta personal con esta máquina.
if ! parallel --will-cite --sshlogin "$nodos" --workdir ... --joblog estudio-paralelo.log \
  --transferfile paradero.dat --return 'parte{}.csv' --cleanup \
  "$programa" --parte '{}/'"$PARTES" --semilla 20240501 -r 500 -v q=30:300:5 -v N=1:6:1 \
  -o 'parte{}.csv' paradero.dat ::: $(seq 1 "$PARTES"); then
  echo "$0: alguna parte falló; vea estudio-paralelo.log." >&2
  exit 1
fi
"$programa" unir -o estudio.csv "${partes[@]}"
