# Sourced by run.sh and test.sh: installs the Debian packages the build needs
# when any is missing. Safe to run again; does nothing when all are present.

VADRO_PAQUETES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  nlohmann-json3-dev libboost-math-dev libeigen3-dev
  qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libcsv-dev libssl-dev
  fonts-dejavu-core fontconfig
)

# Only for the tests: the formatting check, the checks of the outputs, the
# cluster recipes (a local Slurm, GNU parallel over ssh) and the Debian package
# (its checker, the desktop and AppStream validators, the manual pages'
# renderer, dpkg-shlibdeps) and the exit on an X display (Xvfb, xdotool, and
# Xlib for the stand-in clipboard manager).
VADRO_PAQUETES_PRUEBAS=(
  clang-format clang-tidy python3 python3-jsonschema poppler-utils parallel locales
  slurm-wlm munge openssh-server openssh-client rsync
  lintian desktop-file-utils appstream dpkg-dev man-db groff-base
  xvfb xdotool libx11-dev
)

vadro_instalar_dependencias() {
  local faltan=()
  local p
  for p in "${VADRO_PAQUETES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      faltan+=("$p")
    fi
  done
  if [ ${#faltan[@]} -eq 0 ]; then
    return 0
  fi
  echo "Instalando paquetes: ${faltan[*]}" >&2
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "Faltan paquetes (${faltan[*]}) y no hay permisos para instalarlos." >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! $sudo apt-get install -y -q --no-install-recommends "${faltan[@]}" >&2; then
    $sudo apt-get update -q >&2
    $sudo apt-get install -y -q --no-install-recommends "${faltan[@]}" >&2
  fi
}

# A locale with a decimal comma, for the test that the files keep their full
# stop whatever the user's locale. Generated once; does nothing when present.
vadro_genera_locale_coma() {
  if locale -a 2>/dev/null | grep -qix 'es_ES.utf-\?8'; then
    return 0
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "Falta el locale es_ES.UTF-8 y no hay permisos para generarlo." >&2
      return 1
    fi
  fi
  echo "Generando el locale es_ES.UTF-8" >&2
  $sudo localedef -i es_ES -c -f UTF-8 es_ES.UTF-8 >&2
}

vadro_nucleos() {
  nproc 2>/dev/null || echo 2
}
