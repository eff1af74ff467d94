#pragma once
// A whole run as the desktop program starts it: the pre-run checks, every
// repetition and the report, with the menus disabled meanwhile.
#include <string>

#include "engine/motor.h"
#include "engine/vista.h"
#include "model/datosparadero.h"
#include "results/exportar.h"
#include "results/informe.h"
#include "run/corrida.h"

namespace vadro {

class Interfaz;

enum class FinEjecucion {
  Rechazada,   // a pre-run check refused the run (its message was shown)
  SinInforme,  // the run ended without a report (Terminar, an interrupted first
               // of several repetitions, the time error, the upstream set-up)
  ConInforme,  // the report was written
  Fallo,       // a failure abandoned the run (its standard wording was shown)
};

struct OpcionesEjecutar {
  int hilos = 1;  // worker threads for a run of several repetitions without animation
  RelojInforme reloj = FechaHoraActual;
  ObservadorCorrida* observador = nullptr;
  // Filled with the run's results when its report is written, for exporting.
  CorridaExportable* exportable = nullptr;
};

// The results file is written once, when the report is complete: appended to
// an existing file when `anexar`, otherwise replacing it. `ctl` carries NRep,
// SimAnim and the user's requests; the windows' buttons write to it while the
// run polls. The menus are disabled during the run and enabled again on every
// path.
FinEjecucion Ejecutar(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, VistaCorrida vista,
                      const std::string& archivoResultados, bool anexar, const OpcionesEjecutar& op = {});

}  // namespace vadro
