#pragma once
// The run driver: the pre-run checks, every repetition and the report.
#include <string>

#include "engine/motor.h"
#include "model/datosparadero.h"

namespace vadro {

class Interfaz;

enum class FinEjecucion {
  Rechazada,   // a pre-run check refused the run (its message was shown)
  SinInforme,  // the run ended without a report (Terminar, an interrupted first
               // of several repetitions, the time error, the upstream set-up)
  ConInforme,  // the report was written
  Fallo,       // a failure abandoned the run (its standard wording was shown)
};

// The results file is written once, when the report is complete: appended to
// an existing file when `anexar`, otherwise replacing it. `ctl` carries NRep,
// SimAnim and the user's requests; the windows' buttons write to it while the
// run polls. The menus are disabled during the run and enabled again on every
// path.
FinEjecucion Ejecutar(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui,
                      const std::string& archivoResultados, bool anexar);

}  // namespace vadro
