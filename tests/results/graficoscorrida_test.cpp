// The charts of a run hold the data they draw: the percentiles and bins on
// small hand-made cases, then every chart of real runs against the results
// model it was made from.
#include "results/graficoscorrida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/aleatorio.h"
#include "common/archivos.h"
#include "results/figuras.h"
#include "run/ejecutar.h"
#include "support/configuracion.h"
#include "support/grabadora.h"

namespace vadro {
namespace {

TEST(Percentil, ElMenorConAlMenosEsaParteDebajo) {
  struct Caso {
    std::vector<double> v;
    int p;
    double esperado;
  };
  const std::vector<double> diez{7, 1, 9, 3, 10, 2, 8, 4, 6, 5};
  for (const Caso& c : {Caso{diez, 10, 1}, Caso{diez, 90, 9}, Caso{diez, 11, 2}, Caso{diez, 100, 10},
                        Caso{{4}, 10, 4}, Caso{{4}, 90, 4}, Caso{{3, 1, 2}, 10, 1}, Caso{{3, 1, 2}, 90, 3},
                        Caso{{2, 2, 5, 5}, 50, 2}, Caso{{2, 2, 5, 5}, 51, 5}}) {
    std::vector<double> v = c.v;
    EXPECT_EQ(Percentil(v, c.p), c.esperado) << c.p << " of " << c.v.size();
  }
}

TEST(Histograma, CadaValorEnSuIntervalo) {
  Generador g;
  g.FijaSemilla(3);
  for (size_t n : {1u, 2u, 7u, 30u, 999u}) {
    std::vector<double> v;
    for (size_t i = 0; i < n; ++i) v.push_back(80 + 40 * g.Uniforme());
    if (n > 2) v[1] = v[2] = *std::max_element(v.begin(), v.end());  // the greatest, twice
    const Histograma h = HistogramaDe(v);
    ASSERT_EQ(h.bordes.size(), h.cuentas.size() + 1);
    EXPECT_EQ(h.cuentas.size(), static_cast<size_t>(std::ceil(std::log2(static_cast<double>(n)))) + 1);
    int total = 0;
    for (size_t b = 0; b < h.cuentas.size(); ++b) {
      const auto dentro = std::count_if(v.begin(), v.end(),
                                        [&](double x) { return h.bordes[b] <= x && x < h.bordes[b + 1]; });
      EXPECT_EQ(h.cuentas[b], dentro) << n << " values, bin " << b;
      total += h.cuentas[b];
    }
    EXPECT_EQ(total, static_cast<int>(n));
  }
  const Histograma iguales = HistogramaDe({5, 5, 5});
  ASSERT_EQ(iguales.cuentas.size(), 3u);
  EXPECT_EQ(iguales.cuentas[0] + iguales.cuentas[1] + iguales.cuentas[2], 3);
}

// At each tick, the repetitions still running then; one that has ended no
// longer counts.
TEST(ColaPorTic, SobreLasRepeticionesEnCurso) {
  std::vector<ResultadoCorrida> reps(3);
  reps[0].serieCola = {0, 2, 4, 6};
  reps[1].serieCola = {1, 3};
  reps[2].serieCola = {2, 5, 9};
  const ColaEnElTiempo c = ColaPorTic(reps, 2);
  EXPECT_EQ(c.t, (std::vector<double>{13, 26, 39, 52}));
  EXPECT_EQ(c.repeticiones, (std::vector<int>{3, 3, 2, 1}));
  EXPECT_EQ(c.media, (std::vector<double>{2, 20.0 / 3, 13, 12}));
  EXPECT_EQ(c.p10, (std::vector<double>{0, 4, 8, 12}));
  EXPECT_EQ(c.p90, (std::vector<double>{4, 10, 18, 12}));
}

// A run of the source tree's configurations as the window runs it, with
// its results model.
ModeloResultados Corre(const std::string& dat, int nrep, uint32_t semilla) {
  FijaDirectorioDatos(VADRO_BIN_DIR);
  Configuracion cfg = prueba::CargaAceptada(dat);
  ControlCorrida ctl;
  ctl.NRep = static_cast<int16_t>(nrep);
  ctl.semillaCorrida = semilla;
  ctl.semillaFijada = true;
  prueba::InterfazGrabadora ui;
  ui.FijaArchivoMensajes(prueba::RutaFuente("data/VADRO.MSG"));
  CorridaExportable hecha;
  OpcionesEjecutar op;
  op.hilos = 4;
  op.exportable = &hecha;
  VistaMuda vista;
  EXPECT_EQ(Ejecutar(cfg, ctl, ui, vista, prueba::CarpetaTemporal() + "/r.res", false, op),
            FinEjecucion::ConInforme)
      << dat;
  return hecha.modelo;
}

const SerieGrafico* Serie(const Grafico& g, Trazo t, size_t cual = 0) {
  for (const SerieGrafico& s : g.series)
    if (s.trazo == t && cual-- == 0) return &s;
  return nullptr;
}

// The mean and the band stop at the end of the period, and so does the
// period's mean; after it they go on only when asked, beside how many
// repetitions are still clearing their queue.
TEST(GraficoCola, HastaElFinDelPeriodoSalvoQueSePidaDespues) {
  ModeloResultados mod;
  mod.cfg.dp.tsim = 39.0 / 3600;  // three ticks
  mod.repeticiones.resize(3);
  mod.repeticiones[0].serieCola = {1, 2, 3, 4, 5};
  mod.repeticiones[1].serieCola = {1, 2, 3};
  mod.repeticiones[2].serieCola = {1, 2, 3, 6};
  Promedio p;
  p.media = 2;
  mod.colaMedia = p;
  const double fin = 39.0 / 60;
  auto nombrada = [](const Grafico& g, const std::string& inicio) -> const SerieGrafico* {
    for (const SerieGrafico& s : g.series)
      if (s.nombre.rfind(inicio, 0) == 0) return &s;
    return nullptr;
  };
  const Grafico hasta = GraficoCola(mod);
  ASSERT_TRUE(Serie(hasta, Trazo::Linea));
  EXPECT_EQ(Serie(hasta, Trazo::Linea)->y, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Serie(hasta, Trazo::Banda)->x.back(), fin);
  EXPECT_EQ(nombrada(hasta, "Media en el período")->x, (std::vector<double>{13.0 / 60, fin}));
  EXPECT_FALSE(nombrada(hasta, "Repeticiones en curso"));

  const Grafico despues = GraficoCola(mod, true);
  EXPECT_EQ(Serie(despues, Trazo::Linea)->y, (std::vector<double>{1, 2, 3, 5, 5}));
  EXPECT_EQ(nombrada(despues, "Media en el período")->x.back(), fin);
  const SerieGrafico* enCurso = nombrada(despues, "Repeticiones en curso");
  ASSERT_TRUE(enCurso);
  EXPECT_EQ(enCurso->eje, EjeVertical::Derecho);
  EXPECT_EQ(enCurso->y, (std::vector<double>{3, 3, 3, 2, 1}));
  EXPECT_TRUE(despues.y2.enteros);
  EXPECT_EQ(nombrada(despues, "Fin del período")->x, (std::vector<double>{fin, fin}));
}

TEST(GraficosCorrida, CadaGraficoLlevaLosDatosDelModelo) {
  struct Caso {
    const char* dat;
    int nrep;
  };
  for (const Caso& c :
       {Caso{"tests/golden/varias-saturado.dat", 40}, Caso{"examples/paradero-con-semaforos.dat", 12},
        Caso{"examples/paradero-aislado.dat", 1}}) {
    SCOPED_TRACE(c.dat);
    const ModeloResultados mod = Corre(c.dat, c.nrep, 21);
    ASSERT_EQ(mod.repeticiones.size(), static_cast<size_t>(c.nrep));
    const std::vector<GraficoCorrida> gs = GraficosCorrida(mod);
    ASSERT_EQ(gs.size(), 5u);

    // The queue: the tick times in minutes, the mean and the band of the
    // repetitions, the report's figure as a level.
    const Grafico& cola = gs[0].grafico;
    const ColaEnElTiempo datos = ColaPorTic(mod.repeticiones, *mod.contexto.factorCola);
    const SerieGrafico* media = Serie(cola, Trazo::Linea, 0);
    ASSERT_TRUE(media);
    size_t enPeriodo = 0;
    while (enPeriodo < datos.t.size() && datos.t[enPeriodo] <= mod.cfg.dp.tsim * 3600 + 1e-6) ++enPeriodo;
    ASSERT_EQ(media->x.size(), enPeriodo);
    EXPECT_EQ(media->x.back(), datos.t[enPeriodo - 1] / 60);
    EXPECT_EQ(media->y, std::vector<double>(datos.media.begin(), datos.media.begin() + enPeriodo));
    const SerieGrafico* banda = Serie(cola, Trazo::Banda);
    ASSERT_EQ(banda != nullptr, c.nrep > 1);
    if (banda) {
      EXPECT_EQ(banda->y, std::vector<double>(datos.p90.begin(), datos.p90.begin() + enPeriodo));
      EXPECT_EQ(banda->yBajo, std::vector<double>(datos.p10.begin(), datos.p10.begin() + enPeriodo));
    }
    EXPECT_EQ(Serie(cola, Trazo::Linea, 1)->y.front(), mod.colaMedia->media);

    // The histograms: every repetition that has the figure in one bar, the
    // model's mean and interval marked.
    struct Hist {
      const Grafico& g;
      Cifra (*figura)(const ResultadoCorrida&, const ContextoFiguras&);
      std::optional<Promedio> promedio;
    };
    for (const Hist& h : {Hist{gs[1].grafico, CapacidadDe, mod.capacidad},
                          Hist{gs[2].grafico, DemoraTotalDe, mod.demoraTotal}}) {
      SCOPED_TRACE(h.g.titulo);
      int tienen = 0;
      for (const ResultadoCorrida& r : mod.repeticiones) tienen += h.figura(r, mod.contexto).has_value();
      const SerieGrafico* barras = Serie(h.g, Trazo::Histograma);
      ASSERT_EQ(barras != nullptr, tienen > 0);
      if (!barras) continue;
      int suma = 0;
      for (double n : barras->y) suma += static_cast<int>(n);
      EXPECT_EQ(suma, tienen);
      EXPECT_TRUE(h.g.y.enteros);
      ASSERT_TRUE(Serie(h.g, Trazo::Linea));  // the mean, even of one repetition
      if (c.nrep == 1) continue;
      EXPECT_EQ(tienen, h.promedio->n);
      EXPECT_EQ(Serie(h.g, Trazo::Linea)->x, (std::vector<double>{h.promedio->media, h.promedio->media}));
      EXPECT_EQ(Serie(h.g, Trazo::Banda)->x,
                (std::vector<double>{h.promedio->ic95->first, h.promedio->ic95->second}));
    }

    // The analytic capacities as dashed lines at their values, after the mean.
    std::vector<std::vector<double>> anclas;
    for (const SerieGrafico& s : gs[1].grafico.series)
      if (s.trazos) anclas.push_back(s.x);
    ASSERT_TRUE(mod.capacidadAnalitica && mod.capacidadTcqsm);
    EXPECT_EQ(anclas, (std::vector<std::vector<double>>{
                          {mod.capacidadAnalitica->media, mod.capacidadAnalitica->media},
                          {mod.capacidadTcqsm->media, mod.capacidadTcqsm->media}}));

    // The berths as the report lists them, from N down to 1.
    const Grafico& sitios = gs[3].grafico;
    const size_t N = mod.sitios.size();
    ASSERT_EQ(sitios.categorias.size(), N);
    EXPECT_EQ(sitios.categorias.front(), "Sitio " + std::to_string(N));
    for (size_t k = 0; k < N; ++k) {
      EXPECT_EQ(sitios.series[0].y[k], *mod.sitios[N - 1 - k].ocupacionPct);
      EXPECT_EQ(sitios.series[1].y[k], *mod.sitios[N - 1 - k].detencionesPct);
    }

    // The delay's parts stacked in one bar; downstream only with its signal.
    const Grafico& demoras = gs[4].grafico;
    EXPECT_TRUE(demoras.apiladas);
    std::vector<double> partes;
    for (const SerieGrafico& s : demoras.series) partes.push_back(s.y.at(0));
    std::vector<double> esperadas{std::max(mod.demoraPasajeros.media, 0.0),
                                  std::max(mod.esperaInterna.media, 0.0),
                                  std::max(mod.esperaCola.media, 0.0)};
    if (mod.demoraAguasAbajo) esperadas.push_back(std::max(mod.demoraAguasAbajo->media, 0.0));
    EXPECT_EQ(partes, esperadas);
  }
}

}  // namespace
}  // namespace vadro
