#pragma once
// The batch runner: a configuration file in, the report out, without windows.
#include <iosfwd>

#include "cli/opciones.h"
#include "run/carga.h"

namespace vadro {

// Loads, accepts and runs the configuration as the options say and writes
// the report. Messages, progress and the run seed go to `err`. Returns the
// exit status (cli/carga.h).
int EjecutaLote(const OpcionesLote& op, std::ostream& err);

}  // namespace vadro
