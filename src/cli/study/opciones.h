#pragma once
// The study runner's command line: a study (`vadro-estudio [opciones]
// BASE.dat`) or the merge of its parts (`vadro-estudio unir -o FILE.csv
// PARTE.csv...`).
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "study/plan.h"

namespace vadro {

// Parses the command line. Returns nothing when the program should go on,
// or the exit status (0 after the help or the version, 2 after a usage
// error, printed).
std::optional<int> AnalizaOpcionesEstudio(int argc, const char* const* argv, PlanEstudio& op,
                                          std::ostream& salida, std::ostream& errores);

// The table of a base file: BASE-estudio.csv beside it.
std::string TablaPorDefecto(const std::string& base);

}  // namespace vadro
