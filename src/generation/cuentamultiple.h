#pragma once
// The passenger counts of a multiple-stop repetition: one draw per operation
// at every planned stop, then single passengers moved between stops until the
// four generated totals meet their planned totals as far as each stop's
// bound allows. No stop is created or removed by the adjustment.
#include "engine/motor.h"

namespace vadro {

// Counts of generated buses first..last from their PlanBus. A stop is drawn
// from the principal distribution of its class when it is the bus's first
// stop of that class (the highest berth), else from the secondary one. A draw
// of 0 shows 00480 and the count stays 0.
void CuentaMultiple(Motor& m, int first, int last);

// The four totals in turn: the random pass, then ordered passes while they
// still move passengers; a total that cannot be met shows its warning, once
// per run.
void AjustaPasajeros(Motor& m);

// Random attempts (bus, then berth), at most 10 nBusPara. True when a
// remainder is left.
bool AjusteAzar(Motor& m, int target, int& total, int codigo, int operacion);

// One pass over every stop in order, bus by bus and berth 1..N. True when a
// remainder is left.
bool AjusteOrden(Motor& m, int target, int& total, int codigo, int operacion);

// The largest count the adjustment may give the stop of generated bus b at
// berth j for the operation: Round(TAU1 x mean of its class).
int TopeParada(const Motor& m, int b, int j, int operacion);

// The stop code of generated bus b at berth j from its counts: 1 boarding
// only, 2 alighting only, 3 both, 9 none.
int CodigoParada(const Motor& m, int b, int j);

}  // namespace vadro
