#!/usr/bin/env bash
# Set-up, build and every test, headless. Works from any directory; running it
# again rebuilds only what changed.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/dependencias.sh
source "$RAIZ/scripts/dependencias.sh"
vadro_instalar_dependencias "${VADRO_PAQUETES_PRUEBAS[@]}"
vadro_genera_locale_coma
"$RAIZ/scripts/formato.sh"

BUILD="${VADRO_BUILD_DIR:-$RAIZ/build}"
NUCLEOS="$(vadro_nucleos)"
export QT_QPA_PLATFORM=offscreen

cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADRO_WERROR=ON
cmake --build "$BUILD" -j "$NUCLEOS"
"$RAIZ/scripts/tidy.sh" "$BUILD"
ctest --test-dir "$BUILD" --output-on-failure -j "$NUCLEOS" --timeout 900

# The core again under AddressSanitizer and UndefinedBehaviorSanitizer.
SAN="${VADRO_SAN_BUILD_DIR:-$RAIZ/build-san}"
cmake -S "$RAIZ" -B "$SAN" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVADRO_SANITIZE=ON -DVADRO_GUI=OFF -DVADRO_BENCH=OFF -DVADRO_WERROR=ON
cmake --build "$SAN" -j "$NUCLEOS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$SAN" --output-on-failure -j "$NUCLEOS" --timeout 1800 -L core
