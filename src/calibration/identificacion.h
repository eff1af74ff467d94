#pragma once
// Which dwell parameters a set of observations can say anything about, from
// the observations alone: a parameter whose indicator never applies, or
// always applies together with the basic parameter it adds to, cannot be
// told apart and keeps its starting value.
#include <array>
#include <string>
#include <vector>

#include "calibration/ajuste.h"

namespace vadro {

// The reason each parameter cannot be fitted; empty when the data may fit it.
std::array<std::string, kParametrosDetencion> MotivosSinDatos(const std::vector<Observacion>& obs,
                                                              const PuertasBus& pu);

}  // namespace vadro
