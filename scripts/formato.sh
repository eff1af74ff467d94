#!/usr/bin/env bash
# Checks that every C++ source is formatted with the project's .clang-format;
# with --aplicar, formats them in place instead.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$RAIZ"
mapfile -t fuentes < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--aplicar" ]; then
  clang-format -i "${fuentes[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${fuentes[@]}"; then
  echo "Hay fuentes sin el formato del proyecto: ejecute scripts/formato.sh --aplicar" >&2
  exit 1
fi
