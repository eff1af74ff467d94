# Where an install puts everything, relative to the prefix (/usr in the
# package): the programs in bin, the files they read in share/vadro, the
# examples, the manuals and the documentation of the outputs in
# share/doc/vadro, and what the desktop and the shell need to find them.

set(VADRO_DATOS_DIR ${CMAKE_INSTALL_DATADIR}/vadro)
set(VADRO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vadro)
# As the manual pages name them in a package's install.
set(VADRO_DATOS_INSTALADOS /usr/${VADRO_DATOS_DIR})
set(VADRO_DOC_INSTALADA /usr/${VADRO_DOC_DIR})
set(VADRO_URL_CAPTURAS "https://vadro.example.org/capturas" CACHE STRING
  "Where the screenshots of docs/screenshots are published, for the AppStream metadata")

foreach(_programa vadro vadro-lote vadro-estudio vadro-calibrar)
  if(TARGET ${_programa})
    install(TARGETS ${_programa} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The chart module of the programs without windows: vadro-estudio and
# vadro-calibrar load it (and with it Qt) only when they draw, from
# ../lib/vadro/ counted from their own folder.
if(TARGET vadro-graficos)
  install(TARGETS vadro-graficos LIBRARY DESTINATION lib/vadro)
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${VADRO_DATOS_DIR})
# The examples are read, copied and adapted, not run from there.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${VADRO_DOC_DIR}/examples
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The manuals (docs/*.md, among them the documentation of the JSON) with the
# screenshots they show, beside the schemas.
file(GLOB _manuales CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md)
install(FILES ${_manuales} DESTINATION ${VADRO_DOC_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/screenshots/ DESTINATION ${VADRO_DOC_DIR}/screenshots
  FILES_MATCHING PATTERN "*.png")
install(FILES
  ${CMAKE_SOURCE_DIR}/docs/resultados.schema.json
  ${CMAKE_SOURCE_DIR}/docs/calibracion.schema.json
  ${CMAKE_SOURCE_DIR}/docs/debian/copyright
  DESTINATION ${VADRO_DOC_DIR})

# Manual pages and the package's changelog, compressed as Debian keeps them
# (gzip -n: the same bytes at every build).
find_program(VADRO_GZIP gzip REQUIRED)
set(_comprimidos)
function(vadro_comprimido entrada salida)
  add_custom_command(OUTPUT ${salida}
    COMMAND ${VADRO_GZIP} -9 -n -c ${entrada} > ${salida}
    DEPENDS ${entrada} VERBATIM)
  set(_comprimidos ${_comprimidos} ${salida} PARENT_SCOPE)
endfunction()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
foreach(_pagina vadro vadro-lote vadro-estudio vadro-calibrar)
  configure_file(${CMAKE_SOURCE_DIR}/docs/man/${_pagina}.1 ${CMAKE_BINARY_DIR}/man/${_pagina}.1 @ONLY)
  vadro_comprimido(${CMAKE_BINARY_DIR}/man/${_pagina}.1 ${CMAKE_BINARY_DIR}/man/${_pagina}.1.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${_pagina}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/debian)
vadro_comprimido(${CMAKE_SOURCE_DIR}/docs/debian/changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${VADRO_DOC_DIR})
add_custom_target(vadro_comprimidos ALL DEPENDS ${_comprimidos})

# The menu entry, its icon at each size, and what software centres show.
install(FILES ${CMAKE_SOURCE_DIR}/docs/desktop/org.vadro.Vadro.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/docs/desktop/org.vadro.Vadro.metainfo.xml
  ${CMAKE_BINARY_DIR}/escritorio/org.vadro.Vadro.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/escritorio/org.vadro.Vadro.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/docs/icon/vadro.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(_lado 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/docs/icon/vadro-${_lado}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_lado}x${_lado}/apps RENAME vadro.png)
endforeach()

# bash-completion loads a command's completion from a file of its name.
foreach(_programa vadro-lote vadro-estudio vadro-calibrar)
  install(FILES ${CMAKE_SOURCE_DIR}/docs/completion/vadro
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${_programa})
endforeach()
