#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan in build-fuzz
# and runs the targets named (default: all five) at the same time, SECONDS
# each (default 60):  tests/fuzz/run.sh SECONDS [TARGET...]
# New inputs the fuzzer keeps go to build-fuzz/corpus/<target>/, out of git;
# a crash leaves its input in build-fuzz/hallazgos/ and the script ends with
# status 1. A crash input is added to tests/fuzz/corpus/<target>/ by hand,
# together with its fix.
set -euo pipefail
SEGUNDOS="${1:-60}"
shift || true
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${VADRO_FUZZ_BUILD_DIR:-$RAIZ/build-fuzz}"
OBJETIVOS=(configuracion defectos mensajes componentes observaciones)
if [ $# -gt 0 ]; then OBJETIVOS=("$@"); fi
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DVADRO_SANITIZE=ON -DVADRO_LIBFUZZER=ON -DVADRO_GUI=OFF -DVADRO_BENCH=OFF >/dev/null
ninja -C "$BUILD" "${OBJETIVOS[@]/#/fuzz_}"

mkdir -p "$BUILD/hallazgos"
declare -A PID
for t in "${OBJETIVOS[@]}"; do
  mkdir -p "$BUILD/corpus/$t"
  # A single input that takes longer than 30 s counts as a hang.
  "$BUILD/bin/fuzz_$t" -max_total_time="$SEGUNDOS" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$BUILD/hallazgos/$t-" "$BUILD/corpus/$t" "$RAIZ/tests/fuzz/corpus/$t" \
    >"$BUILD/fuzz_$t.log" 2>&1 &
  PID[$t]=$!
done

ESTADO=0
for t in "${OBJETIVOS[@]}"; do
  if wait "${PID[$t]}"; then resultado="sin hallazgos"; else resultado="FALLO (ver $BUILD/fuzz_$t.log)"; ESTADO=1; fi
  ejecuciones=$(sed -n 's/^stat::number_of_executed_units: *//p' "$BUILD/fuzz_$t.log" | tail -1)
  por_segundo=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$BUILD/fuzz_$t.log" | tail -1)
  entradas=$(find "$BUILD/corpus/$t" -type f | wc -l)
  printf '%-14s %12s ejecuciones %8s ejec/s %6s entradas nuevas  %s\n' \
    "$t" "${ejecuciones:-?}" "${por_segundo:-?}" "$entradas" "$resultado"
done
exit "$ESTADO"
