#!/usr/bin/env bash
# Large studies: peak memory and wall time of a million designs of a tiny
# stop (15 minutes, one repetition; the table streamed, the target under
# 300 MB), and a 10 000-design study with --json against the same without it,
# side by side in rounds (the JSON written design by design; targets 1.2
# times the wall time and 1.5 times the peak memory, on the medians).
# Usage: bench/estudio-grande.sh [BUILD] [HILOS] [RONDAS]
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$RAIZ/build}"
HILOS="${2:-8}"
RONDAS="${3:-5}"
ESTUDIO="$BUILD/bin/vadro-estudio"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
# The isolated stop simulated for 15 minutes (line 12).
sed '12s/.*/15\r/' "$RAIZ/examples/paradero-aislado.dat" >"$DIR/chico.dat"

medida() {  # "KiB s"; the study's arguments
  /usr/bin/time -f '%M %e' -o "$DIR/tiempo" "$ESTUDIO" -s 1 -r 1 -j "$HILOS" "$@" "$DIR/chico.dat" \
    >/dev/null 2>"$DIR/err" || true
  cat "$DIR/tiempo"
}

echo "Carga de la máquina: $(uptime | sed 's/.*load average: //')"
mediana() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
diez=(-v q=40:139:1 -v PPara=1:100:1)
: >"$DIR/rondas"
for r in $(seq "$RONDAS"); do
  read -r m0 s0 < <(medida "${diez[@]}" -o "$DIR/d.csv")
  rm -f "$DIR/d.json"
  read -r m1 s1 < <(medida "${diez[@]}" -o "$DIR/j.csv" --json "$DIR/d.json")
  cmp -s "$DIR/d.csv" "$DIR/j.csv" || echo "¡la tabla con --json no es la misma!"
  printf 'ronda %d: sin --json %5.2f s %7d KiB, con --json %5.2f s %7d KiB\n' "$r" "$s0" "$m0" "$s1" "$m1"
  echo "$s0 $m0 $s1 $m1" >>"$DIR/rondas"
done
s0=$(awk '{ print $1 }' "$DIR/rondas" | mediana)
m0=$(awk '{ print $2 }' "$DIR/rondas" | mediana)
s1=$(awk '{ print $3 }' "$DIR/rondas" | mediana)
m1=$(awk '{ print $4 }' "$DIR/rondas" | mediana)
printf '10 000 diseños             : %7.2f s, %7d KiB (medianas de %d rondas)\n' "$s0" "$m0" "$RONDAS"
printf '10 000 diseños con --json  : %7.2f s, %7d KiB (%.2f veces el tiempo, objetivo <= 1.2; %.2f veces la memoria, objetivo <= 1.5; JSON de %d MB)\n' \
  "$s1" "$m1" "$(awk -v a="$s1" -v b="$s0" 'BEGIN { print a / b }')" \
  "$(awk -v a="$m1" -v b="$m0" 'BEGIN { print a / b }')" "$(($(stat -c %s "$DIR/d.json") / 1000000))"

read -r m s < <(medida -v q=40:139:1 -v PPara=1:100:1 -v tc=1:100:1 -o "$DIR/m.csv")
printf '1 000 000 diseños          : %7.2f s, %7d KiB (objetivo < 300 MB); %d filas, %d líneas de avisos\n' \
  "$s" "$m" "$(grep -c '^[1-9]' "$DIR/m.csv")" "$(wc -l <"$DIR/err")"
