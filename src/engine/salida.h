#pragma once
// Leaving the stop area: from berth 1 in single file (through the downstream
// section when there is a downstream signal) or, where allowed, by the
// adjacent lane; and the delays measured at departure.
#include "engine/motor.h"

namespace vadro {

void Salir(Motor& m, int b, int k, double t);
// lado: '0' the stop lane, '1' the adjacent lane.
void RegistrarSalida(Motor& m, int b, int k, char lado);
void MedirDemoras(Motor& m, int b);

}  // namespace vadro
