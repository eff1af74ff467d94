#pragma once
// The results report, as the bytes of the file (CP437, CR LF).
#include <string>

#include "engine/derivados.h"
#include "engine/motor.h"
#include "model/datosparadero.h"
#include "results/estadisticas.h"
#include "results/fechahora.h"
#include "results/modelo.h"

namespace vadro {

// True when some parameter differs from its default for the stop's operating
// mode (the table of modified parameters would have a row).
bool HayModificados(const Configuracion& cfg);

// The downstream-signal delay recorded for bus i (initial-queue buses
// included in the numbering), or -1 when none was recorded.
double DemoraDS(const Motor& m, int i);

// The whole report of a run: header, stop data, results, the table of
// modified parameters and, when the model has them, the buses of the detail.
std::string TextoDelInforme(const ModeloResultados& mod);

// The report of a run straight from its statistics (ModeloDeCorrida, then
// TextoDelInforme).
std::string EscribeResultados(const Configuracion& cfg, const Preparacion& prep, Estadisticas& e,
                              const Motor& ultima, const ControlCorrida& ctl, const FechaHora& cuando);

}  // namespace vadro
