#!/usr/bin/env bash
# One pass through the windows on a real X display with a window manager, by
# keyboard only, as a first-time user: open a configuration, run it, the
# charts, two studies, ¿Cuántos sitios?, calibration, export, a second run,
# Resultados > Comparar... and Datos > Salir. Each window is saved as a PNG
# under build/pantalla/ (look at them), and the time from confirming Salir to
# the program's exit is printed. Starts its own Xvfb and openbox and stops
# them, and the program, by their PIDs. Not part of ./test.sh.
#
#   scripts/pantalla.sh [--sin-gestor] [BUILD]   (BUILD: the build folder, build/ by default)
#
# --sin-gestor: the same pass on a bare X server, with no window manager (the
# program must then give the focus to its own windows).
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/dependencias.sh
source "$RAIZ/scripts/dependencias.sh"
vadro_instalar_dependencias xvfb openbox xdotool imagemagick

SIN_GESTOR=0
if [ "${1:-}" = "--sin-gestor" ]; then
  SIN_GESTOR=1
  shift
fi
BUILD="${1:-$RAIZ/build}"
VADRO="$BUILD/bin/vadro"
[ -x "$VADRO" ] || {
  echo "No está $VADRO: compile antes (cmake --build $BUILD)." >&2
  exit 1
}
SALIDA="$BUILD/pantalla"
rm -rf "$SALIDA"
mkdir -p "$SALIDA/trabajo" "$SALIDA/ajustes"
# A first-time user: a working folder with the examples, no remembered settings.
cp "$RAIZ"/examples/*.dat "$RAIZ"/examples/observaciones-paradero.csv "$SALIDA/trabajo/"

# A display nobody uses.
N=47
while [ -e "/tmp/.X$N-lock" ] || [ -e "/tmp/.X11-unix/X$N" ]; do N=$((N + 1)); done
export DISPLAY=":$N"
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$SALIDA/ajustes"

PID_XVFB="" PID_WM="" PID_VADRO=""
termina() {
  for p in "$PID_VADRO" "$PID_WM" "$PID_XVFB"; do
    if [ -n "$p" ]; then
      kill "$p" 2>/dev/null || true
      wait "$p" 2>/dev/null || true
    fi
  done
  return 0
}
trap termina EXIT

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$SALIDA/xvfb.log" 2>&1 &
PID_XVFB=$!
for _ in $(seq 50); do
  if xdotool getdisplaygeometry >/dev/null 2>&1; then break; fi
  sleep 0.1
done
if [ "$SIN_GESTOR" = 0 ]; then
  openbox >"$SALIDA/openbox.log" 2>&1 &
  PID_WM=$!
  sleep 1
fi

FALLOS=0
falla() {
  echo "FALLA: $*" >&2
  FALLOS=$((FALLOS + 1))
}

# shellcheck source=tests/shell/ventana.sh
source "$RAIZ/tests/shell/ventana.sh"
# Saves the window whose title matches as build/pantalla/NAME.png.
captura() {
  local id
  id="$(ventana "$1")"
  if [ -z "$id" ]; then
    falla "no se abrió la ventana «$1» (para $2)"
    return 1
  fi
  sleep 0.4 # let it paint
  import -window "$id" "$SALIDA/$2.png" && echo "  $2.png"
}
# Checks that the window with the keyboard focus has this title.
enfocada() {
  local nombre
  # Without a window manager nobody names the active window: ask X for the focus.
  if [ "$SIN_GESTOR" = 1 ]; then
    nombre="$(xdotool getwindowfocus getwindowname 2>/dev/null || true)"
  else
    nombre="$(xdotool getactivewindow getwindowname 2>/dev/null || true)"
  fi
  [[ "$nombre" == *"$1"* ]] || falla "el foco está en «$nombre», no en «$1» ($2)"
}
teclas() {
  xdotool key --delay 60 "$@"
  sleep 0.3
}
escribe() {
  xdotool type --delay 40 "$1"
}
# Until the file exists and its size stays the same for half a second.
espera_archivo() {
  local antes=-1 ahora
  for _ in $(seq 120); do
    ahora="$(stat -c %s "$1" 2>/dev/null || echo -1)"
    [ "$ahora" -gt 0 ] && [ "$ahora" = "$antes" ] && return 0
    antes="$ahora"
    sleep 0.5
  done
  falla "no apareció $1"
}
# A question, if one comes, answered with this letter.
contesta_si_pregunta() {
  sleep 0.6
  if xdotool search --onlyvisible --name '^Confirmación$' >/dev/null 2>&1; then
    captura '^Confirmación$' "$2"
    teclas "$1"
  fi
}

echo "Pantalla $DISPLAY; capturas en $SALIDA"
cd "$SALIDA/trabajo"
"$VADRO" paradero-aislado.dat >"$SALIDA/vadro.log" 2>&1 &
PID_VADRO=$!

echo "1. Presentación y configuración"
captura 'Acerca de VADRO' 01-acerca
teclas Return
captura 'paradero-aislado.dat' 02-config-paradero
teclas ctrl+Tab
captura 'paradero-aislado.dat' 03-config-demanda
# Back on the first page the focus is on its first field; before it come the
# page tabs, Ayuda, Cancelar and Aceptar.
teclas ctrl+shift+Tab
teclas shift+Tab shift+Tab shift+Tab shift+Tab
captura 'paradero-aislado.dat' 04-config-aceptar
teclas Return
sleep 0.5
enfocada 'VADRO versión' 'tras aceptar la configuración'
captura 'VADRO versión' 05-principal-aceptada

echo "2. Ejecutar"
teclas alt+e e
captura 'Guardar archivo de resultados' 06-archivo-resultados
teclas Return
espera_archivo paradero-aislado.res
sleep 1
enfocada 'VADRO versión' 'tras la corrida'
captura 'VADRO versión' 07-principal-corrida

echo "3. Gráficos"
teclas alt+r g
captura 'Gráficos de la última' 08-graficos-cola
for n in 09-graficos-capacidad 10-graficos-demora 11-graficos-sitios 12-graficos-componentes; do
  teclas ctrl+Tab
  captura 'Gráficos de la última' "$n"
done
teclas Escape
enfocada 'VADRO versión' 'tras cerrar los gráficos'

echo "4. Estudios"
teclas alt+e t
captura 'Estudio de la configuración' 13-estudio-vacio
teclas Tab
escribe '60:200:20'
teclas alt+r ctrl+a
escribe '20'
teclas alt+e
sleep 5
captura 'Estudio de la configuración' 14-estudio-flujo
# A second field: Sitios N, the second of the list after (ninguno).
teclas alt+2 Down Down Tab
escribe '1:4:1'
teclas alt+e
sleep 8
captura 'Estudio de la configuración' 15-estudio-flujo-sitios
teclas alt+t
captura 'Estudio de la configuración' 16-estudio-tabla
teclas Escape
contesta_si_pregunta n 17-estudio-sin-guardar
enfocada 'VADRO versión' 'tras cerrar el estudio'

echo "5. ¿Cuántos sitios?"
teclas alt+e u
captura '¿Cuántos sitios?' 18-sitios-vacio
teclas alt+e
sleep 8
captura '¿Cuántos sitios?' 19-sitios-respuesta
teclas Escape
contesta_si_pregunta n 20-sitios-sin-guardar
enfocada 'VADRO versión' 'tras cerrar ¿Cuántos sitios?'

echo "6. Calibrar"
teclas alt+p c
captura 'Calibrar el modelo' 21-calibrar-vacio
teclas alt+e
captura 'Abrir observaciones' 22-calibrar-archivo
escribe 'observaciones-paradero.csv'
teclas Return
sleep 2
captura 'Calibrar el modelo' 23-calibrar-ajuste
teclas Escape
enfocada 'VADRO versión' 'tras cerrar la calibración'

echo "7. Exportar, una segunda corrida y Comparar"
teclas alt+r x
captura 'Exportar resultados' 24-exportar
teclas Return
espera_archivo paradero-aislado.json
teclas alt+e r
escribe '40'
teclas Return
teclas alt+e e
contesta_si_pregunta s 25-anadir-resultados
sleep 3
teclas alt+r c
captura 'Comparar dos corridas' 26-comparar-vacio
teclas alt+a
captura 'Abrir resultados para comparar' 27-comparar-archivo
escribe 'paradero-aislado.json'
teclas Return
sleep 0.5
teclas alt+j
captura 'Comparar dos corridas' 28-comparar
teclas Escape
enfocada 'VADRO versión' 'tras cerrar Comparar'

echo "8. Salir"
teclas alt+d s
captura '^Confirmación$' 29-salir
T0="$(date +%s%N)"
xdotool key s
wait "$PID_VADRO" || falla "vadro terminó con $?"
T1="$(date +%s%N)"
PID_VADRO=""
MS=$(((T1 - T0) / 1000000))
echo "Salida: ${MS} ms desde la confirmación de Salir hasta el fin del programa"
[ "$MS" -le 200 ] || falla "la salida tardó ${MS} ms (más de 200)"

if [ "$FALLOS" -gt 0 ]; then
  echo "$FALLOS fallas; capturas en $SALIDA" >&2
  exit 1
fi
echo "Sin fallas; capturas en $SALIDA"
