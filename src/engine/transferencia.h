#pragma once
// The time a bus spends at a berth to let its passengers board and alight:
// braking and accelerating losses plus the dwell-time model, with the
// door-use model deciding who alights by the boarding door.
#include "engine/motor.h"

namespace vadro {

// 1 boarding only, 2 alighting only, 3 both, 9 neither.
int TipoParada(const Motor& m, int k, int b);

double TiempoTransf(Motor& m, int k, int b);
double TiempoPerdido(const Motor& m, double tasa, int k, int b);
int PuertaSubida(Motor& m, int nB, int d2, int d3);

void FinTransf(Motor& m, int slot);

}  // namespace vadro
