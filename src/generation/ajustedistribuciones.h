#pragma once
// The passenger-count distributions of a run: the fits of the principal stop
// with both operations, the modes and fits of the classes derived from it, and
// the bound on the counts that the run's distributions and adjustments can
// give a stop.
#include "engine/derivados.h"
#include "model/datosparadero.h"

namespace vadro {

class Interfaz;

// The distribution stage of the pre-run chain. May ask the user to accept a
// lowered mode probability and writes it into p2_sb1/p2_bs1 when accepted; a
// mode of 1 clears its probability to 0. False after its refusal message.
bool PreparaDistribuciones(Configuracion& cfg, Preparacion& prep, Interfaz& ui);

// The modes of the derived classes from those of the principal stop with both
// operations, and their polygons; clears the distributions of a mode of 1.
// False after the message of a failed fit (or 00600 for a mode beyond 255).
bool DerivaModas(Configuracion& cfg, Preparacion& prep, Interfaz& ui);

// The largest count that the draws of the run and the adjustments towards
// the planned totals can give one stop of the distribution's class; 0 when
// the class is never drawn. Above 255 it is only known to be above 255.
long long ConteoMaximo(const Configuracion& cfg, const Preparacion& prep, ClaseDist c);

}  // namespace vadro
