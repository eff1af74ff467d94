#pragma once
// The batch runner: a configuration file in, the report out, without windows.
#include <iosfwd>

#include "cli/opciones.h"

namespace vadro {

// Exit statuses.
inline constexpr int kSalidaInforme = 0;  // report written
inline constexpr int kSalidaRechazo = 1;  // the configuration or a pre-run check refused the run
inline constexpr int kSalidaError = 2;    // usage, file or format error

// Loads, accepts and runs the configuration as the options say and writes
// the report. Messages, progress and the run seed go to `err`.
int EjecutaLote(const OpcionesLote& op, std::ostream& err);

}  // namespace vadro
