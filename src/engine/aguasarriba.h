#pragma once
// Arrivals through the upstream signal: every repetition simulates the whole
// period at the upstream stop line (buses mixed with cars, discharged by the
// fixed-time signal) and gives each generated bus its arrival at the stop.
#include "engine/motor.h"

namespace vadro {

// The set-up values that depend only on the configuration.
struct ValoresUS {
  double pBusUS = 0, pViraUS = 0;
  int nBusUS = 0, nViraUS = 0, nRectoUS = 0, nVehUS = 0;
  double hBusUS = 0, hViraUS = 0, hRectoUS = 0;
  double XUS = 0;
  double hUniUS = 0;
};
// Callers make sure Ufsbas > 0.
ValoresUS CalculaValoresUS(const Configuracion& cfg, const Derivados& der);

// The whole set-up; sets nBusObj and the buses' tLlegada, and shows 00521 when
// some bus gets no arrival.
void PrepararUS(Motor& m);

}  // namespace vadro
