# What the tests on a real X display share: sourced by them, never run.
# Needs BIN set; gives CARPETA (a scratch folder), DISPLAY (a fresh Xvfb
# with no window manager), `ventana TÍTULO`, `falla TEXTO`, `abre_ejemplo`
# and `lanza ORDEN…`, whose processes (and Xvfb) are stopped by PID on exit.
# Skips (77) without Xvfb or xdotool.
for p in Xvfb xdotool; do
  command -v "$p" >/dev/null || { echo "sin $p: se omite"; exit 77; }
done

CARPETA="$(mktemp -d)"
PIDS=()
termina() {
  local i
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    kill "${PIDS[i]}" 2>/dev/null || true
    wait "${PIDS[i]}" 2>/dev/null || true
  done
  rm -rf "$CARPETA"
  return 0
}
trap termina EXIT
# A step that fails outside a check (set -e) says which one.
trap 'echo "FALLA: «$BASH_COMMAND» terminó con $? (línea $LINENO)" >&2' ERR
# Says what failed, with what the program and the X server printed.
falla() {
  echo "FALLA: $*" >&2
  echo "(la pantalla ${DISPLAY:-}: $(xdotool getdisplaygeometry 2>&1 || true))" >&2
  local f
  for f in "$CARPETA"/*.log; do
    [ -s "$f" ] && { echo "--- $(basename "$f")" >&2; tail -20 "$f" >&2; }
  done
  exit 1
}
# Starts ORDEN in the background and keeps its PID in ULTIMO.
lanza() {
  "$@" &
  ULTIMO=$!
  PIDS+=("$ULTIMO")
}
# Waits for process PID to end: its status, and it is no longer stopped at exit.
espera() {
  local estado=0
  wait "$1" || estado=$?
  local i
  for i in "${!PIDS[@]}"; do
    [ "${PIDS[i]}" = "$1" ] && unset 'PIDS[i]'
  done
  PIDS=("${PIDS[@]}")
  return "$estado"
}
# Starts the program on the isolated example in CARPETA (its PID in VADRO)
# and goes past the About box, to the example's configuration dialog (its
# window in DIALOGO). Needs FUENTE, the source folder.
abre_ejemplo() {
  cp "$FUENTE/examples/paradero-aislado.dat" "$CARPETA/"
  cd "$CARPETA"
  lanza "$BIN/vadro" paradero-aislado.dat >"$CARPETA/vadro.log" 2>&1
  VADRO=$ULTIMO
  [ -n "$(ventana 'Acerca de VADRO')" ] || falla "no se abrió la presentación"
  sleep 0.5
  xdotool key Return
  DIALOGO="$(ventana 'paradero-aislado.dat')"
  [ -n "$DIALOGO" ] || falla "no se abrió la configuración"
}
# shellcheck source=tests/shell/ventana.sh
source "$(dirname "${BASH_SOURCE[0]}")/ventana.sh"

# Xvfb picks a free display and writes its number; the display is ours when
# it answers with our screen's size. Another X server starting at the same
# moment can take the display between the two (its socket replaces ours):
# then a fresh Xvfb is started, three times at most.
arranca_xvfb() {
  : >"$CARPETA/display"
  # -noreset: with no client left (between two xdotool calls) the server
  # would reset, and a program connecting then can be turned away.
  lanza Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$CARPETA/display" 2>>"$CARPETA/xvfb.log"
  XVFB=$ULTIMO
  for _ in $(seq 100); do
    [ -s "$CARPETA/display" ] && break
    sleep 0.1
  done
  [ -s "$CARPETA/display" ] || return 1
  DISPLAY=":$(head -1 "$CARPETA/display")"
  export DISPLAY
  for _ in $(seq 50); do
    [ "$(xdotool getdisplaygeometry 2>/dev/null)" = "1280 1024" ] && return 0
    sleep 0.1
  done
  return 1
}
for intento in 1 2 3; do
  arranca_xvfb && break
  kill "$XVFB" 2>/dev/null || true
  espera "$XVFB" || true
  [ "$intento" = 3 ] && falla "Xvfb no arrancó o no responde: $(cat "$CARPETA/xvfb.log")"
done
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$CARPETA/ajustes"
