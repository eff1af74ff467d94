#pragma once
// The fit as a Spanish table on standard output.
#include <string>

#include "calibration/ajuste.h"
#include "calibration/observaciones.h"
#include "model/datosparadero.h"

namespace vadro {

struct DescripcionAjuste {
  std::string observaciones;  // the file
  int puertas = 2;
  bool especializadas = false;
  Modo modo = Modo::Formal;
};

// Each parameter's value, standard error and default, why one was not
// fitted or is outside the range of the defaults file, R², RMSE, the rows
// used and every row left out.
std::string TablaCalibracion(const DescripcionAjuste& d, const ResultadoAjuste& r, const Parametros& par,
                             const std::vector<FilaOmitida>& omitidas);

}  // namespace vadro
