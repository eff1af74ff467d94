#pragma once
// Repetitions on worker threads. Each worker has its own engine state and
// generator stream; the calling thread takes the repetitions in repetition
// order, so what it sees is what one thread running them in turn would see.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/bucle.h"
#include "engine/derivados.h"
#include "engine/motor.h"
#include "model/datosparadero.h"
#include "results/estadisticas.h"

namespace vadro {

// A message a worker showed while running one repetition, to be shown on the
// calling thread in repetition order.
struct AvisoDiferido {
  std::string codigo;
  char tipo;
  std::string detalle;
};

// One repetition as a worker left it.
struct RepeticionHecha {
  FinRepeticion fin = FinRepeticion::Completa;
  ResultadoCorrida res;     // its figures, when it counts
  EstadoRepeticion estado;  // the engine state it ended in
  std::vector<AvisoDiferido> avisos;
  std::string falla;  // the standard wording of a failure that abandoned it
};

// What the calling thread does while the workers run. Between repetitions the
// workers wait while the gate is closed.
class Compuerta {
 public:
  virtual ~Compuerta() = default;
  virtual void Cierra() = 0;
  virtual void Abre() = 0;
};

struct TrabajoParalelo {
  const Configuracion* cfg = nullptr;
  const Preparacion* prep = nullptr;
  ControlCorrida ctl;  // each worker runs with a copy
  uint32_t semilla = 0;
  int hilos = 1;
  // Takes repetition r (1, 2, ... in order); false stops the run: no further
  // repetition is taken.
  std::function<bool(int r, RepeticionHecha& hecha)> toma;
  // Called before each repetition is taken and every few milliseconds while
  // the calling thread waits for one; false stops the run. It may close the
  // gate (a pause) and must open it again.
  std::function<bool(Compuerta& compuerta)> atiende;
};

// Runs repetitions 1..ctl.NRep as the job says; returns when the run is over
// and every worker has stopped.
void CorrerEnParalelo(const TrabajoParalelo& t);

}  // namespace vadro
