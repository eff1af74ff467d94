#pragma once
// The two charts of a fit: observed against fitted dwell, with the line
// where they are equal, and the residuals against the fitted dwell.
#include "calibration/ajuste.h"
#include "charts/grafico.h"

namespace vadro {

Grafico GraficoObservadoAjustado(const ResultadoAjuste& r);
Grafico GraficoResiduos(const ResultadoAjuste& r);
Figura FiguraCalibracion(const ResultadoAjuste& r);

}  // namespace vadro
