#pragma once
// The downstream signal and the short section before its stop line: when a
// bus leaving berth 1 will cross the line, when it may leave, and the delay
// the signal causes.
#include "engine/motor.h"

namespace vadro {

// The section's constants, computed at the start of every repetition.
void IniciaConstantesDS(Motor& m);

void SalidaDS(Motor& m, int b, double t);
void IniciarDS(Motor& m);
void SalidaDiferida(Motor& m, int slot);
void CruceDS(Motor& m, int slot);

}  // namespace vadro
