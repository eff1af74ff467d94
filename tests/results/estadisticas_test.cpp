/*
 * Hand-built engine states go in, and the figures of one run or of several averaged runs come out
 * to be compared with values worked out by hand. The one-run tests set accumulators in an
 * Escenario and let CierreCorrida or CalculaCorrida turn them into results; the counters in
 * Estadisticas keep growing when the same object closes further runs. The averaging tests go
 * through Promedia, which keeps a fixed order: InitAcumCorridas, then CierreCorrida and
 * AcumulaCorrida per run, and PromedioCorridas last.
 */
#include "results/estadisticas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/llegadas.h"
#include "results/fixtura.h"

namespace vadro {
namespace {

using prueba::Escenario;

// The spread divides by n - 1: for 210, 22100 and 3 the mean is 70, and (22100 - 210 * 210 / 3) /
// 2 = 3700 goes under the root.
TEST(MediaDesv, MediaYDesviacionMuestral) {
  struct Caso {
    double suma, suma2;
    int n;
    double media, desv;
  } casos[] = {
      {0, 0, 0, 0, 0},
      {7.5, 56.25, 1, 7.5, 0},  // one value: no spread
      {210, 22100, 3, 70, std::sqrt(3700.0)},
      {-6, 20, 2, -3, std::sqrt(2.0)},
      // A sum of squares that rounding put just below suma^2/n.
      {1, std::nextafter(1.0 / 3, 0.0), 3, 1.0 / 3, 0},
  };
  for (const Caso& c : casos) {
    // Starting at -1 shows that both outputs are written, even for n = 0.
    double media = -1, desv = -1;
    MediaDesv(c.suma, c.suma2, c.n, media, desv);
    EXPECT_DOUBLE_EQ(media, c.media) << c.suma << " / " << c.n;
    EXPECT_DOUBLE_EQ(desv, c.desv) << c.suma << " / " << c.n;
    EXPECT_FALSE(std::isnan(desv));
  }
}

// The initial queue scales the flow up: 50 * (7 + 2) / 7 = 64.3 is reported as 64. With nSalidos
// at 0 there is nothing to divide by, and qPasa stands.
TEST(CierreCorrida, FlujoConColaInicial) {
  struct Caso {
    int16_t qPasa, Linic;
    int nSalidos;
    double flujo;
  } casos[] = {{30, 0, 8, 30}, {50, 2, 7, 64}, {30, 3, 0, 30}, {45, 1, 4, 56}};
  for (const Caso& c : casos) {
    Escenario s;
    s.prep.der.qPasa = c.qPasa;
    s.cfg.dp.Linic = c.Linic;
    // Dimensiona copies Linic into the engine state, so it has to follow the change to cfg.
    s.Dimensiona();
    s.m.nSalidos = c.nSalidos;
    Estadisticas e;
    CierreCorrida(e, s.m, 900, 8);
    EXPECT_EQ(e.r.FlujoPar, c.flujo) << c.qPasa << " " << c.Linic << " " << c.nSalidos;
  }
}

// Capacity is determined once nIntSat reaches 85 % of nIntCap: 17 of 20 is exactly 0.85, while 33
// of 39 is 0.846 and falls short. 20 buses in 600 s give 120 per hour.
TEST(CierreCorrida, CapacidadConOchentaYCincoPorCiento) {
  struct Caso {
    int nIntCap, nIntSat;
    double tiempoSat;
    bool determinada;
  } casos[] = {
      {20, 17, 600, true}, {20, 20, 600, true}, {39, 33, 600, false}, {20, 20, 0, false}, {0, 0, 600, false}};
  for (const Caso& c : casos) {
    Escenario s;
    s.m.nIntCap = c.nIntCap;
    s.m.nIntSat = c.nIntSat;
    s.m.BusesSat = 20;
    s.m.TiempoSat = c.tiempoSat;
    Estadisticas e;
    CierreCorrida(e, s.m, 900, 8);
    EXPECT_EQ(e.nCorrCap, c.determinada ? 1 : 0) << c.nIntSat << "/" << c.nIntCap;
    EXPECT_EQ(e.r.CapPar, c.determinada ? 120 : 0) << c.nIntSat << "/" << c.nIntCap;
  }
}

TEST(CierreCorrida, ColaYEpisodioCritico) {
  Escenario s;  // tsim 0.25 h: the period ends at 900 s
  s.m.T0Med = 1;
  s.m.AreaCola = 450;
  s.m.TCrit = 90;
  s.m.TIniCrit = 811;
  s.m.SinCrit = false;
  s.m.LColaFin = 3;
  Estadisticas e;
  // Measured time is 901 - 1 = 900 s, so the mean queue is 450 / 900 and the critical time is 90 +
  // (901 - 811) = 180 s, a fifth of it.
  CierreCorrida(e, s.m, 901, 5);
  EXPECT_DOUBLE_EQ(e.r.TMedido, 900);
  EXPECT_DOUBLE_EQ(e.r.ColaMed, 0.5);
  EXPECT_DOUBLE_EQ(s.m.TCrit, 180);  // the open episode closes at the last event
  EXPECT_TRUE(s.m.SinCrit);
  EXPECT_DOUBLE_EQ(e.r.PctCrit, 20);
  EXPECT_EQ(e.r.ColaFin, 3);
  EXPECT_EQ(e.nCorridas, 1);
  EXPECT_EQ(e.nCorrMedida, 1);
  EXPECT_EQ(e.nCorrFin, 1);

  // Before the end of the period, the last bus number closes the period too.
  Escenario t;
  t.m.LColaFin = 2;
  CierreCorrida(e, t.m, 700, t.m.nBusObj);
  EXPECT_EQ(e.r.ColaFin, 2);
  EXPECT_EQ(e.nCorrFin, 2);
  // Bus 3 of 8 at 700 s meets neither condition, so the final queue is 0 and the count stays.
  CierreCorrida(e, t.m, 700, 3);
  EXPECT_EQ(e.r.ColaFin, 0);
  EXPECT_EQ(e.nCorrFin, 2);

  // Nothing measured: no queue figures and no division.
  Escenario u;
  // Nonzero sums over zero measured time would give infinity if they were divided.
  u.m.AreaCola = 10;
  u.m.TCrit = 5;
  CierreCorrida(e, u.m, 0, 8);
  EXPECT_EQ(e.r.ColaMed, 0);
  EXPECT_EQ(e.r.PctCrit, 0);
  EXPECT_EQ(e.nCorrMedida, 3);
  EXPECT_EQ(e.nCorridas, 4);
}

// The queue of the period stops at its end (900 s) and closes with the queue
// still standing; the report's mean runs on to the last event.
TEST(CierreCorrida, ColaMediaDelPeriodo) {
  struct Tramo {
    int cola;
    double hasta;
  };
  struct Caso {
    const char* nombre;
    double origen;
    std::vector<Tramo> tramos;
    int colaAlFinal;
    double tFin, colaMed, tPeriodo, colaPeriodo;
  } casos[] = {
      // 2 buses from 100 to 1000, 1 until 1200: 800 s of the period with 2.
      {"cola después del período", 100, {{2, 1000}, {1, 1200}}, 0, 1300, 2000.0 / 1200, 800, 2},
      // Cut short at 500 with 3 buses waiting since 300.
      {"cortada con cola", 0, {{1, 300}}, 3, 500, 300.0 / 500, 500, 900.0 / 500},
      {"sin cola", 0, {}, 0, 950, 0, 900, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Escenario s;
    s.m.T0Med = s.m.TUltCola = c.origen;
    for (const Tramo& t : c.tramos) MedirCola(s.m, t.cola, t.hasta);
    // Buses still waiting count only in the period's queue: the second case has 300 + 3 * 200 =
    // 900 over 500 s there, while ColaMed keeps 300 / 500.
    s.m.LCola = c.colaAlFinal;
    Estadisticas e;
    CierreCorrida(e, s.m, c.tFin, 5);
    EXPECT_DOUBLE_EQ(e.r.ColaMed, c.colaMed);
    EXPECT_DOUBLE_EQ(e.r.TPeriodo, c.tPeriodo);
    EXPECT_DOUBLE_EQ(e.r.ColaMedPeriodo, c.colaPeriodo);
  }
}

TEST(CierreCorrida, DemorasYCopias) {
  Escenario s;
  s.m.nSalMed = 4;
  s.m.SumDemPax = 40;
  s.m.SumDemPax2 = 412;
  s.m.SumEspCola = 8;
  s.m.SumEspCola2 = 16;
  s.m.nDemDS = 2;
  s.m.SumDemDS = 10;
  s.m.SumDemDS2 = 59;
  s.m.nEspInt = 3;
  // The queue wait is averaged over nSalMed and not over nEspCola: 8 / 4 = 2, where 8 / 2 would
  // give 4.
  s.m.nEspCola = 2;
  s.m.BajSub = 7;
  s.m.OcupSitio[1] = 300;
  s.m.DetSitio[2] = 4;
  s.m.DetTotal = 6;
  ResultadoCorrida r;
  CalculaCorrida(s.m, 900, 8, r);
  EXPECT_DOUBLE_EQ(r.DemPaxMed, 10);
  EXPECT_DOUBLE_EQ(r.DemPaxDE, 2);
  EXPECT_DOUBLE_EQ(r.EspColaMed, 2);
  EXPECT_DOUBLE_EQ(r.EspColaDE, 0);
  EXPECT_DOUBLE_EQ(r.EspIntMed, 0);
  EXPECT_DOUBLE_EQ(r.DemDSMed, 5);
  EXPECT_DOUBLE_EQ(r.DemDSDE, 3);
  EXPECT_EQ(r.nSS1R, 2);
  EXPECT_EQ(r.nBB1R, 1);
  EXPECT_EQ(r.nSB1R, 5);
  EXPECT_EQ(r.nEspIntR, 3);
  EXPECT_EQ(r.nEspColaR, 2);
  EXPECT_EQ(r.nBusR, 8);
  EXPECT_EQ(r.BajSub, 7);
  EXPECT_EQ(r.OcupSitio[1], 300);
  EXPECT_EQ(r.DetSitio[2], 4);
  EXPECT_EQ(r.DetTotal, 6);
}

// Several repetitions, each given by its results.
struct Corrida {
  double cap;  // 0: not determined
  double tMedido, colaMed;
  int colaFin;  // -1: the period was not reached
  double demPax;
  int nBus;
  double detSitio1;
};

Estadisticas Promedia(std::initializer_list<Corrida> corridas, int N = 2) {
  Estadisticas e;
  InitAcumCorridas(e);
  for (const Corrida& c : corridas) {
    ResultadoCorrida r;
    r.FlujoPar = 30;
    r.CapPar = c.cap;
    r.capDeterminada = c.cap > 0;
    r.TMedido = c.tMedido;
    r.medida = c.tMedido != 0;
    r.ColaMed = c.colaMed;
    // A final queue of 0 buses is a valid observation, so a flag and not the figure tells whether
    // it exists.
    r.fin = c.colaFin >= 0;
    r.ColaFin = r.fin ? c.colaFin : 0;
    r.DemPaxMed = c.demPax;
    r.nBusR = c.nBus;
    r.DetSitio[1] = c.detSitio1;
    r.DetSitio[3] = 99;  // beyond the stop's berths
    CierreCorrida(e, r);
    // AcumulaCorrida is given no run of its own: it adds what CierreCorrida has just left in e.
    AcumulaCorrida(e, N);
  }
  PromedioCorridas(e, N);
  return e;
}

TEST(PromedioCorridas, CadaMediaSobreLasCorridasDondeExiste) {
  Estadisticas e =
      Promedia({{0, 900, 1.0, 3, 10, 8, 4}, {100, 900, 2.0, 4, 20, 8, 5}, {110, 0, 0, -1, 30, 9, 9}});
  EXPECT_EQ(e.nCorridas, 3);
  EXPECT_EQ(e.nCorrCap, 2);
  EXPECT_DOUBLE_EQ(e.r.CapPar, 105);
  EXPECT_NEAR(e.CapDE, 7.0711, 1e-4);
  EXPECT_EQ(e.nCorrMedida, 2);
  EXPECT_DOUBLE_EQ(e.r.ColaMed, 1.5);
  // Measured time is averaged over all three runs, 1800 / 3, while the queue mean above uses the
  // two measured ones.
  EXPECT_DOUBLE_EQ(e.r.TMedido, 600);
  EXPECT_EQ(e.nCorrFin, 2);
  EXPECT_EQ(e.r.ColaFin, 3);  // Trunc(7 / 2)
  EXPECT_DOUBLE_EQ(e.r.DemPaxMed, 20);
  EXPECT_DOUBLE_EQ(e.r.DemPaxDE, 10);  // the spread of the run means
  EXPECT_EQ(e.r.nBusR, 8);             // Trunc(25 / 3)
  EXPECT_DOUBLE_EQ(e.r.DetSitio[1], 6);
  EXPECT_EQ(e.SumDetSitio[3], 0);
}

TEST(PromedioCorridas, SinCorridaQueLoDetermineQuedaElValorDeLaUltima) {
  Estadisticas e = Promedia({{0, 0, 0, -1, 10, 8, 1}, {0, 0, 0, -1, 12, 8, 1}});
  EXPECT_EQ(e.nCorrCap, 0);
  EXPECT_EQ(e.r.CapPar, 0);
  EXPECT_EQ(e.CapDE, 0);
  EXPECT_EQ(e.r.ColaMed, 0);
  EXPECT_EQ(e.r.ColaFin, 0);
  EXPECT_FALSE(std::isnan(e.r.PctCrit));

  Estadisticas una = Promedia({{0, 900, 1, 2, 10, 8, 1}, {120, 900, 1, 2, 10, 8, 1}});
  EXPECT_EQ(una.nCorrCap, 1);
  EXPECT_DOUBLE_EQ(una.r.CapPar, 120);
  EXPECT_EQ(una.CapDE, 0);

  // With no run closed, the averaging leaves r as it was and does not divide by a count of zero.
  Estadisticas vacia;
  vacia.r.FlujoPar = 42;
  PromedioCorridas(vacia, 2);
  EXPECT_EQ(vacia.r.FlujoPar, 42);
}

}  // namespace
}  // namespace vadro
