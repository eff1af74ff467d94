#pragma once
// The pre-run chain: checks of shares and counts with the derived quantities,
// the tables of the run, and the fits of the passenger-count distributions.
#include "engine/derivados.h"
#include "engine/motor.h"
#include "model/datosparadero.h"

namespace vadro {

class Interfaz;

// Runs the chain in order and stops at the first refusal, whose message has
// then been shown through ui. On success `prep` holds the run's quantities and
// distributions and `m` is sized for the run (bus table, plan tables,
// downstream list, upstream vehicles) and points at cfg and prep. The values
// the chain writes back (PDSS/PDBB, p2_sb1/p2_bs1 as the user allows, the
// clearing of a mode-1 probability) stay in cfg even after a refusal. A share
// of transferring buses outside 0..100, or a negative car flow upstream,
// throws FalloEstandar::FueraDeRango: a value outside its field abandons the
// run with the standard wording.
bool ChequeosPrevios(Configuracion& cfg, Preparacion& prep, Motor& m, Interfaz& ui);

// Sizes another engine state for the same run (a worker of a parallel run).
void DimensionaMotor(Motor& m, const Configuracion& cfg, const Preparacion& prep);

}  // namespace vadro
