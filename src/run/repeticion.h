#pragma once
// One repetition of a prepared run, on whatever engine state runs it: its
// seed, the reset with the upstream set-up, the generation of the buses, the
// marks, shuffle and initial queue, and the event loop.
#include <cstdint>

#include "engine/bucle.h"
#include "engine/motor.h"

namespace vadro {

// Seeds the generator for repetition r of a run with seed S, resets the state
// (with the upstream set-up) and generates and prepares the buses. False when
// the upstream set-up left some bus without an arrival (00521 shown): the run
// must stop.
bool PreparaRepeticion(Motor& m, uint32_t semillaCorrida, int r);

// Runs repetition r (1..NRep) of a run with seed S on m. When
// CuentaRepeticion says so, the caller takes the results with
// CalculaCorrida(m, m.reloj, m.busUlt, res) before m runs anything else.
FinRepeticion CorreRepeticion(Motor& m, uint32_t semillaCorrida, int r);

// Room for the queue series' samples of a repetition on m, or none, so
// that it takes none (its figures then carry no series).
void GuardaSerieCola(Motor& m, bool guardar);

// Whether a repetition that ended so enters the statistics.
bool CuentaRepeticion(FinRepeticion fin, int NRep);

}  // namespace vadro
