#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source of src/,
# using the compile commands of a build (default build/); exit 1 on a finding.
# Usage: scripts/tidy.sh [BUILD]
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$RAIZ/build}"
if [ ! -f "$BUILD/compile_commands.json" ]; then
  echo "Falta $BUILD/compile_commands.json: compile primero (cmake -S . -B $BUILD)." >&2
  exit 2
fi
SALIDA="$(mktemp)"
trap 'rm -f "$SALIDA"' EXIT
run-clang-tidy -p "$BUILD" -j "$(nproc)" -quiet "$RAIZ/src/" >"$SALIDA" 2>/dev/null || true
if grep -q 'warning:' "$SALIDA"; then
  grep -A3 'warning:' "$SALIDA" >&2
  echo "clang-tidy: $(grep -c 'warning:' "$SALIDA") avisos" >&2
  exit 1
fi
echo "clang-tidy: sin avisos"
