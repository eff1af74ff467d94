#pragma once
// The checks a configuration must pass before the first repetition beyond the
// pre-run chain: where the model has no meaning for it (or a formula would
// divide by zero), the run is refused with a message of its own.
#include "engine/derivados.h"
#include "model/datosparadero.h"

namespace vadro {

class Interfaz;

// True when the run may start; otherwise the refusal's message has been shown.
bool ModeloSimulable(const Configuracion& cfg, const Preparacion& prep, Interfaz& ui);

}  // namespace vadro
