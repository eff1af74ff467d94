#pragma once
// One repetition as a discrete-event simulation: the prologue, the cycle over
// the event table with the run-control poll after every event, and the end.
#include <cstddef>

#include "engine/motor.h"

namespace vadro {

// The monitor's clock ticks every this many seconds of simulated time, and
// the entry queue is sampled at the same instants.
inline constexpr double kIntervaloReloj = 13.0;

// How a repetition ended.
enum class FinRepeticion {
  Completa,      // every generated bus counted by nBusObj left the stop area
  Interrumpida,  // Interrumpir, or the engine cut it short (m.falla says why)
  Terminada,     // Terminar: the run stops without a report
  Abortada,      // the clock went back (00560) or the upstream set-up fell
                 // short of buses (00521): the run stops without a report
};

// Runs the loop from its prologue to the end of the cycle and sets TMedido.
// The repetition's statistics are left in m for CalculaCorrida.
FinRepeticion SimularCorrida(Motor& m);

// The clock tick (every 13 s of simulated time) at t; the monitor shows the
// time of the event before it, `anterior`.
void MostrarReloj(Motor& m, double t, double anterior);

// The queue series' samples a repetition can take before the clock's bound.
size_t MuestrasColaMaximas(const Motor& m);

// The run-control poll after every event.
void Sondear(Motor& m);

// The bound past which a repetition with buses still inside is ended, s.
double LimiteReloj(const Motor& m);

}  // namespace vadro
