#!/usr/bin/env bash
# On a bare X server (no window manager): when the windows of a run close,
# the keyboard goes back to the main window, so a user can go on typing.
# Nobody but the program hands it back there. Skipped (77) without Xvfb or
# xdotool.
#   foco_x11.sh BIN_DIR SOURCE_DIR
set -euo pipefail
BIN="$(cd "$1" && pwd)"
FUENTE="$(cd "$2" && pwd)"
for p in Xvfb xdotool; do
  command -v "$p" >/dev/null || { echo "sin $p: se omite"; exit 77; }
done

CARPETA="$(mktemp -d)"
PID_XVFB="" PID_VADRO=""
termina() {
  for p in "$PID_VADRO" "$PID_XVFB"; do
    if [ -n "$p" ]; then
      kill "$p" 2>/dev/null || true
      wait "$p" 2>/dev/null || true
    fi
  done
  rm -rf "$CARPETA"
  return 0
}
trap termina EXIT
falla() {
  echo "FALLA: $*" >&2
  exit 1
}

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$CARPETA/display" 2>"$CARPETA/xvfb.log" &
PID_XVFB=$!
for _ in $(seq 100); do
  [ -s "$CARPETA/display" ] && break
  sleep 0.1
done
[ -s "$CARPETA/display" ] || falla "Xvfb no arrancó: $(cat "$CARPETA/xvfb.log")"
DISPLAY=":$(head -1 "$CARPETA/display")"
export DISPLAY
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$CARPETA/ajustes"

ventana() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -1
}
# The pointer away from every window: the focus must not come from it.
xdotool mousemove 1279 1023
cp "$FUENTE/examples/paradero-aislado.dat" "$CARPETA/"
cd "$CARPETA"
"$BIN/vadro" paradero-aislado.dat >"$CARPETA/vadro.log" 2>&1 &
PID_VADRO=$!
[ -n "$(ventana 'Acerca de VADRO')" ] || falla "no se abrió la presentación"
sleep 0.5
xdotool key Return
[ -n "$(ventana 'paradero-aislado.dat')" ] || falla "no se abrió la configuración"
sleep 0.5
xdotool key alt+a
sleep 0.5
xdotool key alt+e e
[ -n "$(ventana 'Guardar archivo de resultados')" ] || falla "Ejecutar no pidió el archivo de resultados"
sleep 0.3
xdotool key Return
for _ in $(seq 120); do
  [ -s paradero-aislado.res ] && break
  sleep 0.25
done
[ -s paradero-aislado.res ] || falla "la corrida no escribió su informe"
nombre=""
for _ in $(seq 30); do
  sleep 0.1
  nombre="$(xdotool getwindowfocus getwindowname 2>/dev/null || true)"
  [[ "$nombre" == VADRO*versión* ]] && break
done
[[ "$nombre" == VADRO*versión* ]] || falla "tras la corrida el foco está en «$nombre»"
# And the keys reach it: Datos > Salir asks.
xdotool key alt+d s
[ -n "$(ventana '^Confirmación$')" ] || falla "Salir no preguntó"
sleep 0.3
xdotool key s
wait "$PID_VADRO" || falla "vadro terminó con $?"
PID_VADRO=""
echo "el foco volvió a la ventana principal"
