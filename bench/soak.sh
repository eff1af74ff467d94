#!/usr/bin/env bash
# Soak run: every example and the largest valid configuration, 100 and 999
# repetitions each, with the batch runner of the sanitizer build (ASan, UBSan
# and the leak check at exit), on one thread and on VADRO_SOAK_HILOS. The
# engine's tables are sized once per run, so the peak memory of 999
# repetitions must stay that of 100. On one thread that checks the engine
# alone; on many it also checks the pool, which keeps each finished
# repetition until the calling thread takes it in order (when the workers run
# ahead of it, the peak grows with the repetitions). Each row says whether
# its target was met; the script ends with 1 when one was not.
#
# Usage: bench/soak.sh [SAN_BUILD]    (default: build-san, configured as
# test.sh configures it when it is not there). VADRO_SOAK_HILOS sets the
# threads of the second pass (default: the machine's cores).
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SAN="${1:-${VADRO_SAN_BUILD_DIR:-$RAIZ/build-san}}"
HILOS="${VADRO_SOAK_HILOS:-$(nproc)}"
# Peak growth allowed from 100 to 999 repetitions: 5 % and 2 MB. The batch
# runner keeps one result slot of a few hundred bytes per repetition (about
# 1 KB with the sanitizers' red zones); anything beyond that is a leak.
TOLERANCIA_PCT=5
TOLERANCIA_KB=2048

if [ ! -f "$SAN/CMakeCache.txt" ]; then
  cmake -S "$RAIZ" -B "$SAN" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVADRO_SANITIZE=ON -DVADRO_GUI=OFF -DVADRO_BENCH=OFF >/dev/null
fi
cmake --build "$SAN" --target vadro-lote >/dev/null
LOTE="$SAN/bin/vadro-lote"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

SALIDA="$(mktemp -d)"
trap 'rm -rf "$SALIDA"' EXIT

# Runs one file on $3 threads: peak RSS in KB and wall seconds on stdout, or fails.
corre() {
  local config="$1" n="$2" hilos="$3"
  if ! /usr/bin/time -f '%M %e' -o "$SALIDA/tiempo" "$LOTE" --semilla 1 --repeticiones "$n" \
    --hilos "$hilos" --salida "$SALIDA/informe.res" "$config" 2>"$SALIDA/err"; then
    echo "FALLO: $(basename "$config") con $n repeticiones:" >&2
    cat "$SALIDA/err" >&2
    return 1
  fi
  grep -v '^Command' "$SALIDA/tiempo" | tail -1
}

ESTADO=0
for hilos in 1 "$HILOS"; do
  printf '\n%s hilo(s); objetivo: el pico con 999 repeticiones a lo sumo el de 100 + %s %% + %s KB\n' \
    "$hilos" "$TOLERANCIA_PCT" "$TOLERANCIA_KB"
  printf '%-36s %14s %14s %9s\n' "configuración" "100 rep. (KB)" "999 rep. (KB)" "999 (s)"
  for config in "$RAIZ"/examples/*.dat "$RAIZ/bench/data/mayor.dat"; do
    read -r kb100 _ < <(corre "$config" 100 "$hilos") || { ESTADO=1; continue; }
    read -r kb999 s999 < <(corre "$config" 999 "$hilos") || { ESTADO=1; continue; }
    nota="  cumplido"
    if [ "$kb999" -gt $((kb100 + kb100 * TOLERANCIA_PCT / 100 + TOLERANCIA_KB)) ]; then
      nota="  NO cumplido: la memoria crece con las repeticiones"
      ESTADO=1
    fi
    printf '%-36s %14s %14s %9s%s\n' "$(basename "$config")" "$kb100" "$kb999" "$s999" "$nota"
  done
done
if [ "$ESTADO" -ne 0 ]; then echo; echo "Algún objetivo NO se cumplió."; fi
exit "$ESTADO"
