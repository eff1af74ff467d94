#!/usr/bin/env bash
# On a bare X server (no window manager): when the windows of a run close,
# the keyboard goes back to the main window, so a user can go on typing.
# Nobody but the program hands it back there. Skipped (77) without Xvfb or
# xdotool.
#   foco_x11.sh BIN_DIR SOURCE_DIR
set -euo pipefail
BIN="$(cd "$1" && pwd)"
FUENTE="$(cd "$2" && pwd)"
# shellcheck source=tests/shell/x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

# The pointer away from every window: the focus must not come from it.
xdotool mousemove 1279 1023
abre_ejemplo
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
espera "$VADRO" || falla "vadro terminó con $?"
echo "el foco volvió a la ventana principal"
