#pragma once
// Repetitions on several threads. Each worker has its own engine state and
// generator stream; the results are taken in repetition order, so the report
// is the one a single thread writes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bucle.h"
#include "engine/motor.h"
#include "generation/derivados.h"
#include "model/datosparadero.h"
#include "results/estadisticas.h"

namespace vadro {

class AcumuladorCorridas;

// A message a worker showed while running one repetition, to be printed in
// repetition order.
struct AvisoDiferido {
  std::string codigo;
  char tipo;
  std::string detalle;
};

struct ResultadoParalelo {
  bool abortada = false;          // the run stopped without a report (00521, 00560 ...)
  std::unique_ptr<Motor> ultima;  // engine state of the last repetition run
};

// Runs repetitions 1..NRep of the prepared run on `hilos` threads and feeds
// them to `ac` in order. `mostrar` prints a worker's message (called on the
// calling thread, in repetition order); `progreso` is told how many
// repetitions have been taken in order.
ResultadoParalelo CorrerEnParalelo(const Configuracion& cfg, const Preparacion& prep,
                                   const ControlCorrida& ctl, uint32_t semilla, int hilos,
                                   AcumuladorCorridas& ac,
                                   const std::function<void(const AvisoDiferido&)>& mostrar,
                                   const std::function<void(int)>& progreso);

}  // namespace vadro
