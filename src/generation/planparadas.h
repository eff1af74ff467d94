#pragma once
// The plan of a multiple-stop repetition: how many stops each transferring
// bus makes, how the secondary stops of every position split into classes,
// and the berth and class of every stop. A bus with k stops makes them at
// berths k, k-1, .., 1; a bus with one stop at a random berth.
#include "engine/motor.h"

namespace vadro {

// nDetBus of generated buses 1..nBusPara (1..N each), adjusted towards nDet,
// and nBusDet.
void NumDetenciones(Motor& m);

// MatTipoSec [p][t] for positions p = 2..N: fitted to the row targets
// nBusDet [p] and the class targets objetivo [1..3], then balanced in whole
// numbers. Class targets that do not add up to the row targets are first
// brought to them (SBn, then BBn, then SSn; never below 0); with every row
// target 0 the matrix stays 0. Always ends, with the row and column sums on
// their targets.
void ReparteTipos(Motor& m, const int objetivo[4]);

// PlanBus of generated buses 1..nBusPara.
void PlanParadas(Motor& m);

}  // namespace vadro
