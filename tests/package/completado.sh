#!/usr/bin/env bash
# The bash completion of the three programs without windows, as a shell asks
# for it: what it offers for a table of command lines, in a folder of files.
set -euo pipefail
export LC_ALL=C
SCRIPT="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
cd "$DIR"
touch a.dat b.csv c.res d.json e.png f.svg VADRO.DEF VADRO.MSG
mkdir carpeta

# Words of the command line (the last is the one being completed) | the words offered, sorted.
CASOS=(
  "vadro-lote --se|--semilla --serie-cola"
  "vadro-lote |a.dat carpeta"
  "vadro-lote -o |c.res carpeta"
  "vadro-lote --defectos |VADRO.DEF carpeta"
  "vadro-lote --csv-buses |b.csv carpeta"
  "vadro-lote -r |"
  "vadro-estudio -v Dda|DdaB= DdaBbus= DdaS= DdaSbus="
  "vadro-estudio --variar tv|tv2= tv="
  "vadro-estudio --precision demora_t|demora_total="
  "vadro-estudio --grafico |carpeta e.png f.svg"
  "vadro-estudio a.dat u|unir"
  "vadro-estudio unir |b.csv carpeta"
  "vadro-estudio unir --|--ayuda --help --salida"
  "vadro-calibrar --modo |formal informal segregado"
  "vadro-calibrar --puertas |1 2"
  "vadro-calibrar --escribir |a.dat carpeta"
  "vadro-calibrar |b.csv carpeta"
)

fallas=0
for caso in "${CASOS[@]}"; do
  linea="${caso%%|*}"
  esperado="${caso#*|}"
  read -ra palabras <<<"$linea"
  [[ $linea == *" " ]] && palabras+=("")
  obtenido="$(bash --norc --noprofile -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _vadro
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$SCRIPT" "${palabras[@]}" 2>/dev/null)"
  obtenido="${obtenido% }"
  if [ "$obtenido" != "$esperado" ]; then
    echo "«$linea»: se esperaba «$esperado», se obtuvo «$obtenido»"
    fallas=1
  fi
done
exit $fallas
