#!/usr/bin/env bash
# The package as a user gets it: built by the project's build, checked by
# lintian, unpacked into a temporary root, each program run from a folder that
# holds none of its files, its manual pages, desktop entry and AppStream data
# validated, and installed and removed with dpkg in a throwaway root to see
# that nothing stays behind. Touches nothing outside its temporary folder.
set -euo pipefail
BUILD="$1"
FUENTE="$2"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

falla() {
  echo "FALLA: $*" >&2
  exit 1
}

cmake --build "$BUILD" --target package >"$TMP/cpack.log" 2>&1 || {
  cat "$TMP/cpack.log"
  falla "no se pudo hacer el paquete"
}
VERSION="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")"
DEB="$BUILD/paquete/vadro_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || falla "no está $DEB"

# The control fields: the build's version, a maintainer, computed dependencies.
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ] || falla "el paquete no lleva la versión $VERSION"
[ -n "$(dpkg-deb -f "$DEB" Maintainer)" ] || falla "el paquete no tiene mantenedor"
dpkg-deb -f "$DEB" Depends | grep -q 'libc6 (>=' || falla "dependencias sin calcular: $(dpkg-deb -f "$DEB" Depends)"

# lintian: warnings are allowed, errors are not.
lintian --allow-root "$DEB" >"$TMP/lintian.log" 2>&1 || true
if grep -q '^E: ' "$TMP/lintian.log"; then
  cat "$TMP/lintian.log"
  falla "lintian informa errores"
fi

RAIZ="$TMP/raiz"
dpkg -x "$DEB" "$RAIZ"
USR="$RAIZ/usr"
for p in vadro vadro-lote vadro-estudio vadro-calibrar; do
  [ -x "$USR/bin/$p" ] || falla "falta /usr/bin/$p"
  if ldd "$USR/bin/$p" | grep -q 'not found'; then falla "$p: $(ldd "$USR/bin/$p" | grep 'not found')"; fi
  [ "$("$USR/bin/$p" --version 2>/dev/null)" = "$p $VERSION" ] || falla "$p --version no dice '$p $VERSION'"
done
[ "$(sed -n '1s/^vadro (\([^)]*\)).*/\1/p' "$FUENTE/docs/debian/changelog")" = "$VERSION" ] ||
  falla "la última entrada de docs/debian/changelog no es la versión $VERSION"
grep -q "release version=\"$VERSION\"" "$USR/share/metainfo/org.vadro.Vadro.metainfo.xml" ||
  falla "AppStream no trae la versión $VERSION"

# The manuals, each with the screenshots it shows.
DOC="$USR/share/doc/vadro"
for manual in "$FUENTE"/docs/*.md; do
  nombre="$(basename "$manual")"
  cmp -s "$manual" "$DOC/$nombre" || falla "falta el manual $nombre en /usr/share/doc/vadro"
  for imagen in $(grep -o '](screenshots/[^)]*)' "$DOC/$nombre" | sed 's/^](\(.*\))$/\1/'); do
    [ -f "$DOC/$imagen" ] || falla "$nombre muestra $imagen, que el paquete no trae"
  done
done

# Each program from an empty folder: the data comes from <raíz>/usr/share/vadro,
# found from the program's place (the root is itself a prefix moved elsewhere).
VACIA="$TMP/vacia"
mkdir "$VACIA"
cd "$VACIA"
EJ="$USR/share/doc/vadro/examples"
"$USR/bin/vadro-lote" -s 7 -r 2 -o lote.res --json lote.json "$EJ/paradero-aislado.dat" 2>lote.err ||
  falla "vadro-lote: $(cat lote.err)"
[ "$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["programa"]["version"])' lote.json)" = "$VERSION" ] ||
  falla "el JSON de vadro-lote no trae la versión $VERSION"
[ -s lote.res ] || falla "vadro-lote no escribió el informe"
"$USR/bin/vadro-estudio" -s 7 -r 1 -v N=1,2 -o estudio.csv "$EJ/paradero-aislado.dat" 2>estudio.err ||
  falla "vadro-estudio: $(cat estudio.err)"
[ "$(grep -vc '^#' estudio.csv)" = 3 ] || falla "la tabla de vadro-estudio no tiene sus dos diseños"
"$USR/bin/vadro-calibrar" "$EJ/observaciones-paradero.csv" >calibrar.out 2>calibrar.err ||
  falla "vadro-calibrar: $(cat calibrar.err)"
grep -q 'BETA0' calibrar.out || falla "vadro-calibrar no mostró el ajuste"
# The window program starts and stays up with its data found; closed by its PID.
"$USR/bin/vadro" >vadro.out 2>&1 &
PID=$!
sleep 3
kill -0 "$PID" 2>/dev/null || falla "vadro terminó al abrirse: $(cat vadro.out)"
kill "$PID"
wait "$PID" 2>/dev/null || true
if grep -q 'No se encontró' vadro.out; then falla "vadro: $(cat vadro.out)"; fi
ls -A | sort >"$TMP/dejados"
[ "$(cat "$TMP/dejados" | tr '\n' ' ')" = "calibrar.err calibrar.out estudio.csv estudio.err lote.err lote.json lote.res vadro.out " ] ||
  falla "los programas escribieron fuera de lo pedido: $(cat "$TMP/dejados" | tr '\n' ' ')"

# A program with no data anywhere near says where it looked.
SOLO="$TMP/solo/bin"
mkdir -p "$SOLO"
cp "$USR/bin/vadro-lote" "$SOLO/"
if "$SOLO/vadro-lote" -o x.res "$EJ/paradero-aislado.dat" 2>solo.err; then falla "vadro-lote corrió sin VADRO.DEF"; fi
grep -qF "./VADRO.DEF, $SOLO/VADRO.DEF, $TMP/solo/share/vadro/VADRO.DEF" solo.err ||
  falla "el error no dice dónde se buscó VADRO.DEF: $(cat solo.err)"

# Manual pages render without warnings; desktop entry and AppStream validate.
for p in vadro vadro-lote vadro-estudio vadro-calibrar; do
  pagina="$USR/share/man/man1/$p.1.gz"
  [ -f "$pagina" ] || falla "falta la página de manual de $p"
  MANWIDTH=80 man --warnings -l "$pagina" >"$TMP/$p.txt" 2>"$TMP/$p.man.err" || falla "man -l $p: $(cat "$TMP/$p.man.err")"
  [ ! -s "$TMP/$p.man.err" ] || falla "man -l $p: $(cat "$TMP/$p.man.err")"
  grep -q 'ESTADO DE SALIDA' "$TMP/$p.txt" || falla "la página de $p no tiene estado de salida"
done
desktop-file-validate "$USR/share/applications/org.vadro.Vadro.desktop" || falla "desktop-file-validate"
appstreamcli validate --no-net "$USR/share/metainfo/org.vadro.Vadro.metainfo.xml" || falla "appstreamcli validate"
for lado in 16 32 48 64 128 256; do
  [ -f "$USR/share/icons/hicolor/${lado}x${lado}/apps/vadro.png" ] || falla "falta el icono de $lado"
done

# dpkg in a throwaway root: install, then remove; only dpkg's own records stay.
DR="$TMP/dpkg"
mkdir -p "$DR/var/lib/dpkg/info" "$DR/var/lib/dpkg/updates"
touch "$DR/var/lib/dpkg/status"
(cd "$DR" && find . | sort) >"$TMP/antes"
DPKG=(dpkg --root="$DR" --log="$TMP/dpkg.log" --force-not-root --force-depends --force-script-chrootless)
"${DPKG[@]}" -i "$DEB" >"$TMP/dpkg.out" 2>&1 || falla "dpkg -i: $(cat "$TMP/dpkg.out")"
[ -x "$DR/usr/bin/vadro-lote" ] || falla "dpkg -i no instaló vadro-lote"
"${DPKG[@]}" --purge vadro >>"$TMP/dpkg.out" 2>&1 || falla "dpkg --purge: $(cat "$TMP/dpkg.out")"
(cd "$DR" && find . | sort | grep -v '^\./var/lib/dpkg') >"$TMP/despues"
grep -v '^\./var/lib/dpkg' "$TMP/antes" | diff - "$TMP/despues" >"$TMP/restos" || {
  cat "$TMP/restos"
  falla "quitar el paquete dejó archivos"
}
echo "paquete $DEB: bien"
