# shellcheck shell=bash
# Shared by the cluster tests: a temporary folder, the daemons they start
# (each stopped by its PID on exit), bounded waits and free ports.
set -euo pipefail

# Exit status ctest reads as a skipped test.
SALTAR=77

saltar() {
  echo "SKIP: $*" >&2
  exit "$SALTAR"
}
falla() {
  echo "FALLA: $*" >&2
  exit 1
}

T="$(mktemp -d "${TMPDIR:-/tmp}/vadro-cluster.XXXXXX")"
DEMONIOS=()
ANTES_DE_PARAR=()

# Stops what this test started, each by its PID (TERM, then KILL after a
# while), and removes its folder.
termina() {
  local estado=$?
  local f p i
  for f in "${ANTES_DE_PARAR[@]}"; do "$f" || true; done
  for p in "${DEMONIOS[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
  for p in "${DEMONIOS[@]}"; do
    for ((i = 0; i < 100; i++)); do
      kill -0 "$p" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  if [ "$estado" -ne 0 ] && [ "$estado" -ne "$SALTAR" ]; then
    for f in "$T"/*.log; do
      [ -f "$f" ] || continue
      echo "--- $f (final)" >&2
      tail -n 30 "$f" >&2
    done
  fi
  rm -rf "$T"
  exit "$estado"
}
trap termina EXIT
trap 'exit 130' INT TERM

# Starts a daemon in the foreground of a background job and keeps its PID.
demonio() {
  "$@" &
  DEMONIOS+=("$!")
}

# espera SEGUNDOS QUE COMANDO...: runs COMANDO until it succeeds, or fails
# saying what it waited for.
espera() {
  local segundos=$1 que=$2
  shift 2
  local hasta=$((SECONDS + segundos))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$hasta" ] || falla "después de ${segundos} s, todavía no: $que"
    sleep 0.2
  done
}

# N free TCP ports of 127.0.0.1, one a line.
puertos_libres() {
  python3 - "$1" <<'PY'
import socket, sys
ss = []
for _ in range(int(sys.argv[1])):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    ss.append(s)
for s in ss:
    print(s.getsockname()[1])
PY
}

# Rows of a study's table: lines that begin with a design number.
filas() {
  if [ -f "$1" ]; then grep -c '^[1-9]' "$1" || true; else echo 0; fi
}

requiere() {
  local c
  for c in "$@"; do command -v "$c" >/dev/null 2>&1 || saltar "falta $c (scripts/dependencias.sh lo instala)"; done
}
