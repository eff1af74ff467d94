#pragma once
// The results report, as the bytes of the file (CP437, CR LF).
#include <functional>
#include <string>

#include "engine/derivados.h"
#include "engine/motor.h"
#include "model/datosparadero.h"
#include "results/estadisticas.h"

namespace vadro {

// Date and time of the report header, already formatted (at most 15
// characters each).
struct FechaHora {
  std::string fecha;  // dd/mm/yyyy unless the locale gives its own short date
  std::string hora;   // hh:mm:ss unless the locale gives its own long time
};
FechaHora FechaHoraActual();
// Where a report takes its date and time from: the system clock, or a fixed
// moment in the tests.
using RelojInforme = std::function<FechaHora()>;

// True when some parameter differs from its default for the stop's operating
// mode (the table of modified parameters would have a row).
bool HayModificados(const Configuracion& cfg);

// The downstream-signal delay recorded for bus i (initial-queue buses
// included in the numbering), or -1 when none was recorded.
double DemoraDS(const Motor& m, int i);

// The whole report of a run: header, stop data, results, the table of
// modified parameters and, with ctl.ConDetalle, the per-bus detail of the
// last repetition `ultima`. With NRep > 1 it first replaces the current
// results by the across-run means (PromedioCorridas).
std::string EscribeResultados(const Configuracion& cfg, const Preparacion& prep, Estadisticas& e,
                              const Motor& ultima, const ControlCorrida& ctl, const FechaHora& cuando);

}  // namespace vadro
