# The Debian package, made by the build: cmake --build build --target package
# writes vadro_VERSION_ARCH.deb; dpkg-shlibdeps computes what the programs link.

set(VADRO_MANTENEDOR "Equipo de VADRO <maintainers@users.noreply.c-seed-39a16e2a.example>"
  CACHE STRING "The package's Maintainer field")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vadro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VADRO_MANTENEDOR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paquete)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulador de un paradero urbano de buses")
# The lines after the synopsis; CPack indents them.
set(CPACK_PACKAGE_DESCRIPTION "VADRO simula un paradero urbano de buses (1 a 6 sitios, su modo de
operación, semáforos aguas arriba y aguas abajo) bajo una demanda dada,
como simulación de eventos discretos con hasta 999 repeticiones, y escribe
un informe de capacidad, demoras y colas. Una repetición puede verse como
animación.

Trae el programa con ventanas (vadro) y tres programas de línea de órdenes:
vadro-lote corre una configuración, vadro-estudio corre estudios de muchos
diseños, también en varias máquinas, y vadro-calibrar ajusta el modelo de
duración de detenciones a tiempos observados.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VADRO_MANTENEDOR})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library link shows: Qt's platform plugins (loaded at start-up) and
# the monospace font with box-drawing characters of the report's views.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
include(CPack)
