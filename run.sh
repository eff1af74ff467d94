#!/usr/bin/env bash
# Set-up, build and start VADRO. Without a display, simulates the bundled
# example with the batch runner, says where the report is and prints its
# results section.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/dependencias.sh
source "$RAIZ/scripts/dependencias.sh"
vadro_instalar_dependencias

BUILD="${VADRO_BUILD_DIR:-$RAIZ/build}"
cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(vadro_nucleos)" --target vadro vadro-lote vadro_data

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD/bin/vadro" "$@"
fi

EJEMPLO="$RAIZ/examples/paradero-aislado.dat"
SALIDA="$BUILD/paradero-aislado.res"
echo "Sin pantalla: se simula $EJEMPLO con vadro-lote." >&2
"$BUILD/bin/vadro-lote" --semilla 12345 --salida "$SALIDA" "$EJEMPLO"
echo
echo "Informe escrito en: $SALIDA"
echo "Sus resultados (CP437 convertido a UTF-8):"
iconv -f CP437 -t UTF-8 "$SALIDA" | tr -d '\r' | sed -n '/RESULTADOS DE LA SIMULACION/,$p' | sed -e 's/ *$//' | cat -s
