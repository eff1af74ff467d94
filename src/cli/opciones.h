#pragma once
// The batch runner's command line.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/exportaciones.h"
#include "run/opcioneslote.h"

namespace CLI {
class App;
}

namespace vadro {

// Parses the command line. Returns nothing when the run should go on, or the
// exit status (0 after the usage text or the version, 2 after a usage error,
// all printed). Numbers are read in decimal only.
std::optional<int> AnalizaOpciones(int argc, const char* const* argv, OpcionesLote& op, std::ostream& salida,
                                   std::ostream& errores);

// The options of a run that every program without windows takes as
// vadro-lote does: -r, -s, -j, --defectos, --mensajes,
// --aceptar-fuera-de-rango, the help and the version.
void OpcionesDeCorrida(CLI::App& app, OpcionesLote& op, const std::string& grupo);
// The machine's cores: the threads when -j is not given.
int HilosPorDefecto();

// The results file of a configuration: the same name with the extension .res.
std::string SalidaPorDefecto(const std::string& configuracion);

}  // namespace vadro
