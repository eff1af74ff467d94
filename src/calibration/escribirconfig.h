#pragma once
// Writing fitted dwell parameters into a configuration file: its lines 44-51
// get the values, every other byte stays as it was.
#include <string>
#include <string_view>

#include "calibration/ajuste.h"

namespace vadro {

// The text with lines 44-51 replaced (general format, 5 significant
// digits), each keeping its own line end. Throws FalloEstandar when the
// text has fewer than 51 lines.
std::string ConParametrosDetencion(std::string_view contenido, const VectorBetas& v);

// Reads the file as a configuration, throwing FalloEstandar with the
// reader's wording when it is not one.
void CompruebaConfiguracion(const std::string& ruta);

// Reads the file as a configuration first (so nothing is written into a
// file that is not one: a failure throws FalloEstandar with the reader's
// wording) and writes it back with the values, safely.
void EscribeParametrosDetencion(const std::string& ruta, const VectorBetas& v);

}  // namespace vadro
