#!/usr/bin/env bash
# On an X display with a clipboard manager that never answers: text selected
# in a field (the primary selection) does not make the program offer it to the
# manager when Datos > Salir is confirmed, which would hold the exit until
# Qt gives up (5 s). Skipped (77) without Xvfb or xdotool.
#   salida_x11.sh BIN_DIR SOURCE_DIR
set -euo pipefail
BIN="$(cd "$1" && pwd)"
FUENTE="$(cd "$2" && pwd)"
GESTOR="$BIN/gestorportapapeles"
[ -x "$GESTOR" ] || { echo "sin $GESTOR: se omite"; exit 77; }
# shellcheck source=tests/shell/x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

lanza "$GESTOR" >"$CARPETA/pedidos" 2>&1
for _ in $(seq 50); do
  grep -q listo "$CARPETA/pedidos" 2>/dev/null && break
  sleep 0.1
done

abre_ejemplo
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
espera "$VADRO" || falla "vadro terminó con $?"
if grep -qx SAVE_TARGETS "$CARPETA/pedidos"; then
  falla "al salir se ofreció la selección al gestor del portapapeles"
fi
echo "salió sin esperar al gestor del portapapeles"
