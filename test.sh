#!/usr/bin/env bash
# Set-up, build and every test, headless. Works from any directory; running it
# again rebuilds only what changed.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/dependencias.sh
source "$RAIZ/scripts/dependencias.sh"
vadro_instalar_dependencias

BUILD="${VADRO_BUILD_DIR:-$RAIZ/build}"
NUCLEOS="$(vadro_nucleos)"
export QT_QPA_PLATFORM=offscreen

cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j "$NUCLEOS"
ctest --test-dir "$BUILD" --output-on-failure -j "$NUCLEOS" --timeout 600
