/*
 * Builds the figure for a finished fit from the per-row observed and fitted dwells. Both charts
 * have the fitted dwell on the horizontal axis and one point per row used, so a row keeps its
 * abscissa from one to the other; a two-point line gives each its reference.
 */
#include "calibration/graficocalibracion.h"

#include <algorithm>

namespace vadro {

Grafico GraficoObservadoAjustado(const ResultadoAjuste& r) {
  Grafico g;
  g.titulo = "Tiempo de detención observado y ajustado";
  g.x.titulo = "Tiempo ajustado [s]";
  g.y.titulo = "Tiempo observado [s]";
  g.series.push_back({"Observaciones", r.ajustado, r.observado, Trazo::Puntos, EjeVertical::Izquierdo});
  // Without rows the minimum and maximum would be end iterators, which must not be dereferenced.
  // Fitted 8 to 20 and observed 6 to 25 draw the diagonal from 6 to 25.
  if (!r.observado.empty()) {
    const auto [a, b] = std::minmax_element(r.ajustado.begin(), r.ajustado.end());
    const auto [c, d] = std::minmax_element(r.observado.begin(), r.observado.end());
    const double lo = std::min(*a, *c), hi = std::max(*b, *d);
    g.series.push_back({"Observado = ajustado", {lo, hi}, {lo, hi}, Trazo::Linea, EjeVertical::Izquierdo});
  }
  return g;
}

Grafico GraficoResiduos(const ResultadoAjuste& r) {
  Grafico g;
  g.titulo = "Residuos del ajuste";
  g.x.titulo = "Tiempo ajustado [s]";
  g.y.titulo = "Residuo [s]";
  std::vector<double> residuos(r.observado.size());
  // Positive when the bus stood longer than the model gives: 12 observed against 10 fitted is +2.
  for (size_t i = 0; i < residuos.size(); ++i) residuos[i] = r.observado[i] - r.ajustado[i];
  g.series.push_back({"Residuos", r.ajustado, residuos, Trazo::Puntos, EjeVertical::Izquierdo});
  if (!r.ajustado.empty()) {
    const auto [a, b] = std::minmax_element(r.ajustado.begin(), r.ajustado.end());
    g.series.push_back({"Cero", {*a, *b}, {0, 0}, Trazo::Linea, EjeVertical::Izquierdo});
  }
  return g;
}

Figura FiguraCalibracion(const ResultadoAjuste& r) {
  Figura f;
  f.graficos = {GraficoObservadoAjustado(r), GraficoResiduos(r)};
  f.ancho = 1200;
  f.alto = 520;
  return f;
}

}  // namespace vadro
