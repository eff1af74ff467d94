/*
 * Builds the charts of a finished run as data: axes, titles and series of points, all taken from
 * the results model, which is only read. GraficosCorrida gathers the five charts under their short
 * names. The queue chart gets its curves from ColaPorTic, which lines up the repetitions' samples
 * by time, while the capacity and total-delay charts share HistogramaDeFigura, which bins the
 * values through HistogramaDe. The berth and delay-component charts take the model's averages
 * directly.
 */
#include "results/graficoscorrida.h"

#include <algorithm>
#include <boost/histogram.hpp>
#include <cmath>
#include <string>
#include <utility>

#include "common/numeros.h"
#include "engine/bucle.h"
#include "results/figuras.h"

namespace vadro {

namespace {

constexpr const char* kAzul = "#1f5fbf";
constexpr const char* kNaranja = "#d9731a";
constexpr const char* kGris = "#707070";
constexpr const char* kVerde = "#2e8b3e";

std::string F(double x, int d = 2) {
  return FmtReal(x, 0, d);
}

// Every repetition's value of a figure, where it has it.
std::vector<double> Valores(const ModeloResultados& mod,
                            Cifra (*figura)(const ResultadoCorrida&, const ContextoFiguras&)) {
  // The test is on the optional, not on its number, so a value of 0 is kept. The list may be
  // shorter than the repetitions, which is why the histogram's legend gives both counts.
  std::vector<double> v;
  for (const ResultadoCorrida& r : mod.repeticiones)
    if (const Cifra x = figura(r, mod.contexto)) v.push_back(*x);
  return v;
}

// The repetitions' values in bins, their mean a line and its 95 % interval a
// band across the bars.
Grafico HistogramaDeFigura(const ModeloResultados& mod, const std::vector<double>& valores,
                           const CifraPromedio& promedio, const std::string& titulo, const std::string& eje,
                           const std::string& unidad, const std::string& sinValores) {
  Grafico g;
  g.titulo = titulo;
  g.x.titulo = eje + " [" + unidad + "]";
  g.y.titulo = "Repeticiones";
  g.y.desdeCero = true;
  g.y.enteros = true;
  // Without values the chart keeps its titles and states the reason in its heading. Returning here
  // also protects the search for the tallest bar and the division for the mean, which both need at
  // least one value.
  if (valores.empty()) {
    g.x.desdeCero = true;
    g.titulo += ": " + sinValores;
    return g;
  }
  const Histograma h = HistogramaDe(valores);
  // The series takes the bin edges as x and the counts as y, so x is one longer than y.
  SerieGrafico barras("Repeticiones (" + std::to_string(valores.size()) + " de " +
                          std::to_string(mod.repeticiones.size()) + ")",
                      h.bordes, {}, Trazo::Histograma);
  barras.y.assign(h.cuentas.begin(), h.cuentas.end());
  barras.color = kAzul;
  g.series.push_back(std::move(barras));
  // The band and the mean line rise a tenth above the tallest bar: 20 repetitions in it give 22.
  const double tope = *std::max_element(h.cuentas.begin(), h.cuentas.end()) * 1.1;
  if (promedio) {
    if (promedio->ic95) {
      const auto [bajo, alto] = *promedio->ic95;
      SerieGrafico ic("IC 95 % de la media: " + F(bajo) + " a " + F(alto) + " " + unidad, {bajo, alto},
                      {tope, tope}, Trazo::Banda);
      // The band spans the interval in x and runs from this lower edge, 0, up to tope.
      ic.yBajo = {0, 0};
      ic.color = kNaranja;
      g.series.push_back(std::move(ic));
    }
  }
  // The mean of the bars drawn, whether or not there is an interval to go with it.
  double m = 0;
  for (double x : valores) m += x;
  // The model's own mean is preferred, so that the legend shows the number the averages hold; the
  // sum over the values serves only when the caller passes none.
  m = promedio ? promedio->media : m / static_cast<double>(valores.size());
  // Two points with the same x make a vertical line.
  SerieGrafico media("Media: " + F(m) + " " + unidad, {m, m}, {0, tope});
  media.color = kNaranja;
  g.series.push_back(std::move(media));
  return g;
}

}  // namespace

// Nearest-rank percentile: the result is one of the values, never an interpolation. For 25 values
// and 10 % the rank is (250 + 99) / 100 = 3, the third smallest. The list must not be empty, and
// it is left partly reordered, so a caller that needs its order has to use it first.
double Percentil(std::vector<double>& valores, int porCiento) {
  const auto n = static_cast<long long>(valores.size());
  // Rank ceil(P n / 100), counted from 1.
  const long long rango = std::clamp((porCiento * n + 99) / 100, 1LL, n);
  const auto k = valores.begin() + (rango - 1);
  std::nth_element(valores.begin(), k, valores.end());
  return *k;
}

ColaEnElTiempo ColaPorTic(const std::vector<ResultadoCorrida>& repeticiones, double escala) {
  ColaEnElTiempo c;
  // The longest series sets the number of instants, so at every k below at least one repetition
  // has a sample, and neither the mean nor the percentiles meet an empty list.
  size_t tics = 0;
  for (const ResultadoCorrida& r : repeticiones) tics = std::max(tics, r.serieCola.size());
  std::vector<double> v;
  v.reserve(repeticiones.size());
  for (size_t k = 0; k < tics; ++k) {
    // The buffer is refilled for each instant, so the reordering by Percentil does not carry over
    // to the next one.
    v.clear();
    for (const ResultadoCorrida& r : repeticiones)
      if (k < r.serieCola.size()) v.push_back(r.serieCola[k] * escala);
    // Summed before Percentil reorders the values, so the additions follow repetition order.
    double suma = 0;
    for (double x : v) suma += x;
    // Sample 0 was taken one interval after the start, not at time 0.
    c.t.push_back(kIntervaloReloj * static_cast<double>(k + 1));
    c.media.push_back(suma / static_cast<double>(v.size()));
    c.p10.push_back(Percentil(v, 10));
    c.p90.push_back(Percentil(v, 90));
    // Repetitions that have ended drop out of the later instants; this count tells how many the
    // mean and percentiles there rest on.
    c.repeticiones.push_back(static_cast<int>(v.size()));
  }
  return c;
}

Histograma HistogramaDe(const std::vector<double>& valores) {
  namespace bh = boost::histogram;
  // The smallest and greatest values are dereferenced next, which an empty list would not allow.
  if (valores.empty()) return {};
  const auto [menor, mayor] = std::minmax_element(valores.begin(), valores.end());
  const auto n = static_cast<double>(valores.size());
  // Sturges' rule: 30 values give ceil(4.91) + 1 = 6 bins, and a single value gives one.
  const auto bins = static_cast<unsigned>(std::ceil(std::log2(n))) + 1;
  double lo = *menor, hi = *mayor;
  // The axis does not accept a range of zero width, so equal values get one unit around them.
  if (lo == hi) {
    lo -= 0.5;
    hi += 0.5;
  } else {
    // The axis leaves its upper edge out: a hair above the greatest value.
    hi += (hi - lo) * 1e-9;
  }
  auto h = bh::make_histogram(bh::axis::regular<>(bins, lo, hi));
  for (double x : valores) h(x);
  Histograma r;
  // Only the inner bins are visited. A value equal to the upper edge would have gone to the
  // overflow bin and be missing from the bars, hence the widening above.
  for (auto&& b : bh::indexed(h)) {
    // Adjoining bins share an edge, so the lower one is stored only for the first: 3 bins give 4
    // edges.
    if (r.bordes.empty()) r.bordes.push_back(b.bin().lower());
    r.bordes.push_back(b.bin().upper());
    r.cuentas.push_back(static_cast<int>(*b));
  }
  return r;
}

Grafico GraficoCola(const ModeloResultados& mod, bool despuesDelPeriodo) {
  // Without a factor the plain count of queued buses is drawn, and the axis title changes to say
  // so.
  const bool escalada = mod.contexto.factorCola.has_value();
  ColaEnElTiempo c = ColaPorTic(mod.repeticiones, escalada ? *mod.contexto.factorCola : 1.0);
  const double fin = mod.cfg.dp.tsim * 60;  // min
  std::vector<double> minutos(c.t.size());
  for (size_t i = 0; i < c.t.size(); ++i) minutos[i] = c.t[i] / 60;
  // After the period only the repetitions still clearing their queue count:
  // their mean is not the period's, and is drawn only when asked for.
  if (!despuesDelPeriodo) {
    // The small allowance keeps a sample that falls on the period's end in spite of rounding in
    // the division by 60. For a period of one hour sampled every 13 s, 276 samples remain, the
    // last at 59.8 min.
    const auto hasta =
        static_cast<size_t>(std::upper_bound(minutos.begin(), minutos.end(), fin + 1e-9) - minutos.begin());
    // The curves must stay as long as their x values, so all four are cut together. c.repeticiones
    // is not cut, as it is drawn only when the later part is kept.
    for (std::vector<double>* v : {&minutos, &c.media, &c.p10, &c.p90}) v->resize(hasta);
  }
  Grafico g;
  g.titulo = "Cola de entrada en el tiempo";
  g.x.titulo = "Tiempo [min]";
  g.y.titulo = escalada ? "Extensión de la cola [buses]" : "Buses en la cola [buses]";
  g.x.desdeCero = g.y.desdeCero = true;
  // The last sample usually falls a little short of the period's end; fixed limits make the axis
  // show the whole period all the same.
  if (!despuesDelPeriodo && fin > 0) {
    g.x.min = 0;
    g.x.max = fin;
  }
  const size_t n = mod.repeticiones.size();
  // With a single repetition both percentiles equal its curve and the band would have no width.
  if (n > 1) {
    SerieGrafico banda("Percentiles 10 a 90", minutos, c.p90, Trazo::Banda);
    banda.yBajo = c.p10;
    banda.color = kAzul;
    g.series.push_back(std::move(banda));
  }
  SerieGrafico media(n == 1              ? "La repetición"
                     : despuesDelPeriodo ? "Media de las repeticiones en curso"
                                         : "Media de las repeticiones",
                     minutos, c.media);
  media.color = kAzul;
  g.series.push_back(std::move(media));
  // The line stops at the period's end even when later samples are drawn, because the mean is that
  // of the period.
  if (mod.colaMedia && !minutos.empty()) {
    SerieGrafico informe("Media en el período: " + F(mod.colaMedia->media) + " buses",
                         {minutos.front(), std::min(minutos.back(), fin)},
                         {mod.colaMedia->media, mod.colaMedia->media});
    informe.color = kNaranja;
    informe.trazos = true;
    g.series.push_back(std::move(informe));
  }
  if (despuesDelPeriodo && !minutos.empty()) {
    // Both curves are searched because the mean can exceed the 90th percentile: nine empty queues
    // and one of 20 buses give a percentile of 0 and a mean of 2.
    double tope = 0;
    for (double x : c.p90) tope = std::max(tope, x);
    for (double x : c.media) tope = std::max(tope, x);
    SerieGrafico periodo("Fin del período", {fin, fin}, {0, tope});
    periodo.color = kGris;
    periodo.trazos = true;
    g.series.push_back(std::move(periodo));
    if (n > 1) {
      // A count of repetitions has another scale than a queue length, so it goes on the right-hand
      // axis.
      SerieGrafico enCurso("Repeticiones en curso", minutos, {}, Trazo::Linea, EjeVertical::Derecho);
      enCurso.y.assign(c.repeticiones.begin(), c.repeticiones.end());
      enCurso.color = "#3fa34d";
      g.series.push_back(std::move(enCurso));
      g.y2.titulo = "Repeticiones en curso";
      g.y2.desdeCero = true;
      g.y2.enteros = true;
    }
  }
  return g;
}

Grafico GraficoCapacidad(const ModeloResultados& mod) {
  Grafico g = HistogramaDeFigura(mod, Valores(mod, CapacidadDe), mod.capacidad, "Capacidad por repetición",
                                 "Capacidad", "bus/h", "indeterminada en todas, por insuficiente saturación");
  // The analytic anchors, dashed across the bins at their capacity (also
  // when no repetition measured one).
  double tope = 1;
  // Matches the height HistogramaDeFigura gives its own mean line. Without bars tope stays at 1,
  // so the anchors still have a height to be drawn with.
  for (const SerieGrafico& s : g.series)
    if (s.trazo == Trazo::Histograma)
      for (double y : s.y) tope = std::max(tope, y * 1.1);
  const std::pair<const char*, const CifraPromedio*> anclas[] = {{"Analítica: ", &mod.capacidadAnalitica},
                                                                 {"TCQSM: ", &mod.capacidadTcqsm}};
  // Paired with anclas by index: a new anchor needs its colour here and a higher loop limit.
  const char* colores[] = {kGris, kVerde};
  for (int i = 0; i < 2; ++i) {
    const CifraPromedio& a = *anclas[i].second;
    if (!a) continue;
    SerieGrafico linea(anclas[i].first + F(a->media) + " bus/h", {a->media, a->media}, {0, tope});
    linea.color = colores[i];
    linea.trazos = true;
    // An anchor can lie far outside the bins, so its capacity is also handed to the x axis.
    g.x.cubre.push_back(a->media);
    g.series.push_back(std::move(linea));
  }
  return g;
}

Grafico GraficoDemoraTotal(const ModeloResultados& mod) {
  // Over several repetitions the total's interval is that of its repetitions'
  // values; one repetition has none to draw.
  const CifraPromedio promedio = mod.repeticiones.size() > 1 ? CifraPromedio(mod.demoraTotal) : std::nullopt;
  // With no average passed, the helper still draws the mean, worked out from the values
  // themselves.
  return HistogramaDeFigura(mod, Valores(mod, DemoraTotalDe), promedio, "Demora total por repetición",
                            "Demora total por bus", "s", "ninguna repetición la tiene");
}

Grafico GraficoSitios(const ModeloResultados& mod) {
  Grafico g;
  g.titulo = "Uso de los sitios";
  g.x.titulo = "Sitio (el 1 es el más próximo a la salida)";
  g.y.titulo = "Porcentaje [%]";
  // Values are matched to berths by position, so each pass of the loop adds one category and one
  // value to both series.
  SerieGrafico ocupacion("Ocupación (% del tiempo medido)", {}, {}, Trazo::Barras);
  SerieGrafico detenciones("Detenciones con transferencia (% del total)", {}, {}, Trazo::Barras);
  ocupacion.color = kAzul;
  detenciones.color = kNaranja;
  // As the report lists them: from the one buses reach first to the exit.
  for (int i = static_cast<int>(mod.sitios.size()); i >= 1; --i) {
    // sitios counts from 0 and berths from 1: berth 1 is at index 0.
    const SitioPromedio& s = mod.sitios[static_cast<size_t>(i - 1)];
    g.categorias.push_back("Sitio " + std::to_string(i));
    // A missing share becomes 0 instead of being skipped, which would shift the later bars to the
    // wrong berth.
    ocupacion.y.push_back(s.ocupacionPct.value_or(0));
    detenciones.y.push_back(s.detencionesPct.value_or(0));
  }
  g.series = {std::move(ocupacion), std::move(detenciones)};
  return g;
}

// One stacked bar: each component is a series with a single value, and the only category carries
// the total as its text.
Grafico GraficoComponentesDemora(const ModeloResultados& mod) {
  Grafico g;
  g.titulo = "Componentes de la demora por bus";
  g.y.titulo = "Demora [s/bus]";
  g.apiladas = true;
  // Negative means, which rounding can leave, are drawn as the report prints them: 0.
  auto parte = [&](const char* nombre, double v, const char* color) {
    SerieGrafico s(nombre + (": " + F(std::max(v, 0.0)) + " s"), {}, {std::max(v, 0.0)}, Trazo::Barras);
    s.color = color;
    g.series.push_back(std::move(s));
  };
  parte("Por pasajeros", mod.demoraPasajeros.media, kAzul);
  parte("Esperas internas", mod.esperaInterna.media, "#3fa34d");
  parte("Espera en cola", mod.esperaCola.media, kNaranja);
  // The total leaves out the downstream delay although the bar includes it, so the text names the
  // two apart: components of 12, 3 and 5 s with 4 s downstream make a bar of 24 s labelled 20 s
  // plus 4 s.
  std::string total = "Demora total " + F(std::max(mod.demoraTotal.media, 0.0)) + " s";
  if (mod.demoraAguasAbajo) {
    parte("Aguas abajo", mod.demoraAguasAbajo->media, "#8e44ad");
    total += " más " + F(std::max(mod.demoraAguasAbajo->media, 0.0)) + " s aguas abajo";
  }
  g.categorias = {total};
  return g;
}

std::vector<GraficoCorrida> GraficosCorrida(const ModeloResultados& mod) {
  return {{"cola", GraficoCola(mod)},
          {"capacidad", GraficoCapacidad(mod)},
          {"demora-total", GraficoDemoraTotal(mod)},
          {"sitios", GraficoSitios(mod)},
          {"demoras", GraficoComponentesDemora(mod)}};
}

}  // namespace vadro
