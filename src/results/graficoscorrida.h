#pragma once
// The charts of a finished run, as plain data from its results: the entry
// queue over the period, capacity and total delay per repetition, the use of
// the berths and the parts of the delay. The window shows them and the chart
// writer draws them to files.
#include <vector>

#include "charts/grafico.h"
#include "results/estadisticas.h"
#include "results/modelo.h"

namespace vadro {

// The nearest-rank percentile: the least of the values with at least
// `porCiento` % of them (1..100) at or below it, so it is always one of them.
// The values are reordered; there must be some.
double Percentil(std::vector<double>& valores, int porCiento);

// The queue at each tick across the repetitions still running then: their
// mean and 10th and 90th percentiles, in buses times `escala`.
struct ColaEnElTiempo {
  std::vector<double> t;  // s
  std::vector<double> media, p10, p90;
  std::vector<int> repeticiones;
};
ColaEnElTiempo ColaPorTic(const std::vector<ResultadoCorrida>& repeticiones, double escala);

// The values counted in bins of one width from the least to the greatest
// (Sturges' number of bins), every value in one of them.
struct Histograma {
  std::vector<double> bordes;  // n + 1
  std::vector<int> cuentas;    // n
};
Histograma HistogramaDe(const std::vector<double>& valores);

// The charts in the order the window shows them, each with the name its
// files take (cola, capacidad, demora-total, sitios, demoras).
struct GraficoCorrida {
  const char* nombre;
  Grafico grafico;
};
std::vector<GraficoCorrida> GraficosCorrida(const ModeloResultados& mod);

// Up to the end of the period; `despuesDelPeriodo` draws on while repetitions
// clear their queues, with how many are still running.
Grafico GraficoCola(const ModeloResultados& mod, bool despuesDelPeriodo = false);
Grafico GraficoCapacidad(const ModeloResultados& mod);
Grafico GraficoDemoraTotal(const ModeloResultados& mod);
Grafico GraficoSitios(const ModeloResultados& mod);
Grafico GraficoComponentesDemora(const ModeloResultados& mod);

}  // namespace vadro
