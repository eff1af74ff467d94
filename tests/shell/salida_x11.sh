#!/usr/bin/env bash
# On an X display with a clipboard manager that never answers: text selected
# in a field (the primary selection) does not make the program offer it to the
# manager when Datos > Salir is confirmed, which would hold the exit until
# Qt gives up (5 s). Skipped (77) without Xvfb or xdotool.
#   salida_x11.sh BIN_DIR SOURCE_DIR
set -euo pipefail
BIN="$(cd "$1" && pwd)"
FUENTE="$(cd "$2" && pwd)"
for p in Xvfb xdotool; do
  command -v "$p" >/dev/null || { echo "sin $p: se omite"; exit 77; }
done
GESTOR="$BIN/gestorportapapeles"
[ -x "$GESTOR" ] || { echo "sin $GESTOR: se omite"; exit 77; }

CARPETA="$(mktemp -d)"
PID_XVFB="" PID_GESTOR="" PID_VADRO=""
termina() {
  for p in "$PID_VADRO" "$PID_GESTOR" "$PID_XVFB"; do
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

"$GESTOR" >"$CARPETA/pedidos" 2>&1 &
PID_GESTOR=$!
for _ in $(seq 50); do
  grep -q listo "$CARPETA/pedidos" 2>/dev/null && break
  sleep 0.1
done

ventana() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -1
}
cp "$FUENTE/examples/paradero-aislado.dat" "$CARPETA/"
cd "$CARPETA"
"$BIN/vadro" paradero-aislado.dat >"$CARPETA/vadro.log" 2>&1 &
PID_VADRO=$!
[ -n "$(ventana 'Acerca de VADRO')" ] || falla "no se abrió la presentación"
sleep 0.5
xdotool key Return
DIALOGO="$(ventana 'paradero-aislado.dat')"
[ -n "$DIALOGO" ] || falla "no se abrió la configuración"
# A word of the identification selected with the mouse, once the dialog has
# settled.
for _ in $(seq 10); do
  sleep 0.5
  xdotool mousemove --window "$DIALOGO" 200 77
  sleep 0.2
  xdotool click --repeat 2 --delay 80 1
  sleep 0.3
  [ "$("$GESTOR" --primaria)" = 1 ] && break
done
[ "$("$GESTOR" --primaria)" = 1 ] || falla "el doble clic no seleccionó texto"
xdotool key Escape
sleep 0.5
xdotool key alt+d s
[ -n "$(ventana '^Confirmación$')" ] || falla "Salir no preguntó"
sleep 0.3
xdotool key s
wait "$PID_VADRO" || falla "vadro terminó con $?"
PID_VADRO=""
if grep -qx SAVE_TARGETS "$CARPETA/pedidos"; then
  falla "al salir se ofreció la selección al gestor del portapapeles"
fi
echo "salió sin esperar al gestor del portapapeles"
