#pragma once
// The pieces of a run, for the desktop driver (Ejecutar, which runs them in
// order on one thread) and for the batch runner (which may run repetitions on
// several threads at once).
//
// A worker owns a Motor sized by DimensionaMotor for the run, with cfg, prep,
// ui and a ControlCorrida of its own (a copy of the run's, NRep included).
// The Configuracion and Preparacion are only read. The one object workers
// share is the Interfaz: the engine shows messages through it (00521, 00540,
// 00550, 00560, 00650, the generation's warnings) and polls it after every
// event, so it must be safe to call from several threads. The generation's
// once-per-run warning is once per ControlCorrida, i.e. once per worker.
#include <cstdint>
#include <string>

#include "engine/bucle.h"
#include "engine/motor.h"
#include "generation/derivados.h"
#include "model/datosparadero.h"
#include "results/estadisticas.h"

namespace vadro {

class Interfaz;

// Seeds the generator for repetition r of a run with seed S, resets the state
// (with the upstream set-up) and generates and prepares the buses. False when
// the upstream set-up left some bus without an arrival (00521 shown): the run
// must stop.
bool PreparaRepeticion(Motor& m, uint32_t semillaCorrida, int r);

// Runs repetition r (1..NRep) of a run with seed S on m: the repetition's
// seed, the reset with the upstream set-up, the generation, the full and
// passing buses, the shuffle, the initial queue and the event loop. When
// CuentaRepeticion says so, the caller takes the results with
// CalculaCorrida(m, m.reloj, m.busUlt, res) before m runs anything else.
FinRepeticion CorrerRepeticion(Motor& m, uint32_t semillaCorrida, int r);

// Whether a repetition that ended so enters the statistics.
bool CuentaRepeticion(FinRepeticion fin, int NRep);

// The across-repetition statistics, fed in repetition order 1, 2, ...
// whatever order the repetitions finished in.
class AcumuladorCorridas {
 public:
  AcumuladorCorridas(int NRep, int N);

  // Adds the next repetition in order; `res` is read only when the
  // repetition counts. Returns false once the run is over: no further
  // repetition is to be added (later ones already run are discarded).
  bool Agrega(FinRepeticion fin, const ResultadoCorrida& res);

  bool Terminado() const { return terminado_; }
  // A report is due (the run is over and has something to report).
  bool HayInforme() const { return informe_; }
  Estadisticas& Estad() { return e_; }

 private:
  int NRep_;
  int N_;
  int siguiente_ = 1;
  bool terminado_ = false;
  bool informe_ = false;
  Estadisticas e_;
};

// Writes the report of a finished run once to the results file: with one
// repetition after asking 00570 (ConDetalle is set unless the answer is No),
// with several without the per-bus detail. `ultima` is the engine state of
// the last repetition (the detail reads its buses). Throws FalloEstandar when
// the file cannot be written, which is then left as it was.
void EscribeInforme(const Configuracion& cfg, const Preparacion& prep, AcumuladorCorridas& ac,
                    const Motor& ultima, ControlCorrida& ctl, Interfaz& ui, const std::string& archivo,
                    bool anexar);

}  // namespace vadro
