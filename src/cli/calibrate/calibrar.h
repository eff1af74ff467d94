#pragma once
// vadro-calibrar: observed dwell times in, the fitted dwell parameters out
// (a table, and as asked JSON, a chart and a configuration's lines 44-51).
#include <iosfwd>

#include "cli/calibrate/opciones.h"

namespace vadro {

inline constexpr int kCalibrarAjuste = 0;     // something fitted, every output written
inline constexpr int kCalibrarSinAjuste = 1;  // nothing could be fitted
inline constexpr int kCalibrarError = 2;      // usage or file error

int EjecutaCalibrar(const OpcionesCalibrar& op, std::ostream& out, std::ostream& err);

}  // namespace vadro
