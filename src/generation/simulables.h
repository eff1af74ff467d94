#pragma once
// Values the model cannot simulate at all, whatever limits the dialogs set:
// a bus speed of zero or less never brings a bus through the stop, and a
// period, dwell or share coefficient beyond 1e17 makes the model's whole
// seconds and percentages overflow. Such a value is refused before anything
// is computed from it, with its field, line and value, even when values
// outside the dialogs' limits are accepted.
#include <string>

#include "model/datosparadero.h"

namespace vadro {

// The largest magnitude of a real the model simulates.
inline constexpr double kMaxSimulable = 1e17;

// One line per such value, in file order ("Vbus (línea 63) = -4 km/h: ..."),
// or empty when the model can run them all.
std::string NoSimulables(const Configuracion& cfg);

}  // namespace vadro
