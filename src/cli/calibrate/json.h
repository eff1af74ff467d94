#pragma once
// The fit as data: {"formato": "vadro-calibracion", "version": 1, ...}, the
// fields documented in docs/calibracion.schema.json.
#include <string>

#include "cli/calibrate/tabla.h"

namespace vadro {

std::string JsonCalibracion(const DescripcionAjuste& d, const ResultadoAjuste& r, const Parametros& par,
                            const std::vector<FilaOmitida>& omitidas);

}  // namespace vadro
