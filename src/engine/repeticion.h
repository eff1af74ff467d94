#pragma once
// Getting a repetition ready: the reset of the engine state, the upstream
// set-up, the generation of the buses, and the marks, shuffle and initial
// queue that follow it.
#include "engine/motor.h"

namespace vadro {

void ReiniciarCorrida(Motor& m);
void MarcarLlenos(Motor& m);
void MarcarPasantes(Motor& m);
void Barajar(Motor& m);
void CopiarColaInicial(Motor& m);

}  // namespace vadro
