/*
 * Checks the generation for buses that may stop at several berths, first step by step on
 * hand-filled tables and then as whole repetitions. Each test prepares a Corrida, which sets the
 * derived targets and the distributions, and changes tables or means only after that, so that the
 * preparation cannot overwrite them. Whole repetitions are compared with those targets and with
 * the messages recorded in ui. That list grows across repetitions, so tests that count messages
 * per repetition empty it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "corrida_prueba.h"
#include "generation/cuentamultiple.h"
#include "generation/distribuciones.h"
#include "generation/planparadas.h"

namespace vadro {
namespace {

using prueba::ConfigBase;
using prueba::Corrida;

// A run on the base stop whose plan tables the tests fill by hand.
struct Plan {
  Corrida c;
  explicit Plan(int N) : c(ConfigBase()) {
    c.cfg.dp.N = static_cast<int16_t>(N);
    // One stop a bus lets Plan(1) be prepared too: the 1.5 stops of the base would exceed its
    // single berth.
    c.cfg.dp.Detxb = 1;
    // A constructor cannot use the ASSERT_ macros, which return from the function, so after a
    // failed preparation the test is marked as failed but runs on.
    EXPECT_TRUE(c.Prepara());
  }
};

TEST(ReparteTipos, AjustaYEquilibraHastaLosObjetivos) {
  struct Caso {
    const char* nombre;
    int N;
    std::vector<int> R;  // positions 2..N
    // Targets sit at 1 to 3, the class numbers; entry 0 is unused.
    int C[4];
    // Expected cells, one row per position from 2 on, with class t in column t - 1. In the worked
    // example the rows add up to 6, 3 and 1 and the columns to 4, 3 and 3.
    std::vector<std::vector<int>> filas;
  } casos[] = {
      {"worked example", 4, {6, 3, 1}, {0, 4, 3, 3}, {{2, 2, 2}, {1, 1, 1}, {1, 0, 0}}},
      {"one row", 2, {7}, {0, 2, 3, 2}, {{2, 3, 2}}},
      {"classes above the rows: SBn gives way", 2, {5}, {0, 2, 2, 3}, {{2, 2, 1}}},
      {"then BBn", 3, {2, 1}, {0, 0, 5, 0}, {{0, 2, 0}, {0, 1, 0}}},
      {"then SSn", 2, {2}, {0, 4, 1, 1}, {{2, 0, 0}}},
      {"classes below the rows: SBn takes the rest", 2, {5}, {0, 1, 1, 1}, {{1, 1, 3}}},
      {"no second stops", 3, {0, 0}, {0, 4, 3, 3}, {{0, 0, 0}, {0, 0, 0}}},
      {"negative class target", 2, {3}, {0, -2, 1, 1}, {{0, 1, 2}}},
  };
  for (const Caso& k : casos) {
    Plan p(k.N);
    Motor& m = p.c.m;
    for (int i = 0; i <= kMaxSitios; ++i) m.gen.nBusDet[i] = 0;
    for (size_t i = 0; i < k.R.size(); ++i) m.gen.nBusDet[2 + i] = k.R[i];
    m.gen.MatTipoSec[2][1] = 99;  // left over from an earlier repetition
    ReparteTipos(m, k.C);
    for (size_t i = 0; i < k.filas.size(); ++i)
      for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(m.gen.MatTipoSec[2 + i][t], k.filas[i][static_cast<size_t>(t - 1)])
            << k.nombre << " position " << 2 + i << " class " << t;
  }
  // One berth leaves no position for a second stop, so class targets of 4, 3 and 3 must still
  // leave row 2 at zero.
  Plan p(1);
  ReparteTipos(p.c.m, casos[0].C);
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(p.c.m.gen.MatTipoSec[2][t], 0);
}

// Arbitrary targets, consistent or not: the balancing always ends with whole,
// non-negative cells on the row targets and on the class targets as brought
// to the row total.
TEST(ReparteTipos, SiempreTerminaEnLosObjetivosSinCeldasNegativas) {
  // A fixed seed makes the 3000 cases the same on every run. It also seeds the engine's own
  // generator, so a failing case number can be reproduced.
  Generador azar(2024);
  for (int caso = 0; caso < 3000; ++caso) {
    const int N = 2 + static_cast<int>(azar.Entero(5));
    Plan p(N);
    Motor& m = p.c.m;
    m.rng.FijaSemilla(azar.Entero(1000000));
    int sumaR = 0;
    for (int i = 2; i <= N; ++i) sumaR += m.gen.nBusDet[i] = static_cast<int>(azar.Entero(i == 2 ? 40 : 12));
    int C[4] = {0, static_cast<int>(azar.Entero(30)), static_cast<int>(azar.Entero(30)),
                static_cast<int>(azar.Entero(30))};
    // Works out the class targets apart from the tested code. When they fall short of the row
    // total, class 3 takes the difference: 1, 1, 1 against 5 becomes 1, 1, 3.
    int esperado[4] = {0, C[1], C[2], C[3]};
    int sumaC = C[1] + C[2] + C[3];
    if (sumaC < sumaR) esperado[3] += sumaR - sumaC;
    // An excess comes off class 3 first, then 2, then 1, and none goes below zero: 4, 1, 1 against
    // 2 must lose 4, which takes 1, 1 and 2 and leaves 2, 0, 0.
    for (int t = 3; t >= 1 && sumaC > sumaR; --t) {
      int baja = std::min(esperado[t], sumaC - sumaR);
      esperado[t] -= baja;
      sumaC -= baja;
    }
    ReparteTipos(m, C);
    int col[4] = {};
    for (int i = 2; i <= N; ++i) {
      int fila = 0;
      for (int t = 1; t <= 3; ++t) {
        ASSERT_GE(m.gen.MatTipoSec[i][t], 0) << "case " << caso;
        fila += m.gen.MatTipoSec[i][t];
        col[t] += m.gen.MatTipoSec[i][t];
      }
      ASSERT_EQ(fila, m.gen.nBusDet[i]) << "case " << caso << " position " << i;
    }
    // With a row total of zero the row checks above already force every cell to zero, so the
    // columns need no check.
    if (sumaR > 0) {
      for (int t = 1; t <= 3; ++t) ASSERT_EQ(col[t], esperado[t]) << "case " << caso << " class " << t;
    }
  }
}

struct CasoMultiple {
  const char* nombre;
  Configuracion cfg;
  bool holgado;  // bounds wide enough for every total to reach its target
};

// Each case starts again from ConfigBase, so no setting leaks from one to the next.
std::vector<CasoMultiple> Casos() {
  std::vector<CasoMultiple> v;
  v.push_back({"base", ConfigBase(), true});
  Configuracion c = ConfigBase();
  c.dp.N = 6;
  c.dp.Detxb = 3;
  c.dp.q = 300;
  c.dp.DdaS = 3000;
  c.dp.DdaB = 2000;
  v.push_back({"six berths, three stops a bus", c, true});
  c = ConfigBase();
  c.dp.N = 1;
  c.dp.Detxb = 1;
  v.push_back({"one berth", c, true});
  c = ConfigBase();
  c.dp.N = 2;
  c.dp.Detxb = 2;
  v.push_back({"every bus two stops", c, true});
  c = ConfigBase();
  c.dp.N = 4;
  c.dp.Detxb = 1;
  v.push_back({"one stop a bus", c, true});
  c = ConfigBase();
  c.dp.N = 4;
  c.dp.Detxb = 2.5;
  c.dp.q = 120;
  c.dp.DdaS = 2400;
  c.dp.DdaB = 1800;
  c.dp.ed_sb1 = 3;
  c.dp.p2_sb1 = 0.3;
  c.dp.ed_bs1 = 2;
  c.dp.p2_bs1 = 0.4;
  v.push_back({"polygons", c, true});
  c = ConfigBase();
  c.dp.Pasan = true;
  c.dp.PPara = 50;
  c.dp.Linic = 3;
  v.push_back({"passing buses and an initial queue", c, true});
  c = ConfigBase();
  c.par.TAU1.actual = 1.2;
  v.push_back({"tight bounds", c, false});
  // No boarding-only principal stop: the first boarding-only stop of a bus
  // draws from a class whose mean rounds to 0 (message 00480).
  c = ConfigBase();
  c.dp.q = 40;
  c.par.PDSS = 0;
  c.par.PDBB = 99;  // every principal stop alighting-only
  c.par.PDSS2.actual = 60;
  // The ratio of 4 is what separates the two means given below: 0.375 rounds to 0, while 4 x 0.375
  // = 1.5 does not.
  c.par.Ws.actual = 4;
  c.dp.DdaS = 24;  // PSS1 = 0.375, PSSn = 1.5
  // Must stay the last entry, because LosSorteosDeCeroSeAvisan picks its case with back().
  v.push_back({"zero draws", c, false});
  return v;
}

int Cuenta(const std::vector<prueba::InterfazGrabadora::Aviso>& v, const std::string& codigo) {
  return static_cast<int>(
      std::count_if(v.begin(), v.end(), [&](const auto& a) { return a.codigo == codigo; }));
}

TEST(GenMultiple, InvariantesDelPlanYDeLosConteos) {
  for (CasoMultiple& k : Casos()) {
    Corrida c(k.cfg);
    ASSERT_TRUE(c.Prepara()) << k.nombre << " " << c.ui.mensajes.back().codigo;
    const Derivados& d = c.der();
    const int N = c.cfg.dp.N;
    for (uint32_t semilla = 1; semilla <= 30; ++semilla) {
      c.ui.mensajes.clear();
      // The flag lets the unmet-total warning through once a run. Clearing it makes each seed
      // count as a new run; otherwise a later seed could miss a target without the warning that
      // the check below demands.
      c.ctl.AvisoAjuste = false;
      // The product wraps at 32 bits. The factor is odd, so different values of semilla still give
      // different seeds, spread far apart.
      c.Repeticion(semilla * 2654435761u);
      const Motor& m = c.m;
      int ceros = 0, suma = 0, tot[4] = {};
      for (int b = 1; b <= d.nBusPara; ++b) {
        const int nd = m.gen.nDetBus[static_cast<size_t>(b)];
        ASSERT_GE(nd, 1) << k.nombre;
        ASSERT_LE(nd, N) << k.nombre;
        suma += nd;
        const auto& plan = m.gen.PlanBus[static_cast<size_t>(b)];
        int paradas = 0, alta = 0;
        for (int j = 1; j <= N; ++j) {
          const auto& f = plan[static_cast<size_t>(j)];
          const int clases = f[1] + f[2] + f[3];
          ASSERT_LE(clases, 1) << k.nombre << " bus " << b << " berth " << j;
          const Bus& bus = c.Gen(b);
          if (clases == 0) {
            EXPECT_EQ(bus.nSuben[j] + bus.nBajan[j], 0) << k.nombre;
            continue;
          }
          ++paradas;
          alta = j;
          // Together with the checks after the loop, this means that a bus with two or more stops
          // fills berths 1 to nd without gaps: with nd = 2, berths 1 and 2, the principal stop at
          // 2. A single stop may be at any berth.
          if (nd >= 2) {
            EXPECT_LE(j, nd) << k.nombre << " bus " << b;
          }
          const bool sube = f[1] || f[3], baja = f[2] || f[3];
          // Counts operations, not stops: a class 3 stop with neither boarding nor alighting adds
          // two.
          ceros += (sube && bus.nSuben[j] == 0) + (baja && bus.nBajan[j] == 0);
          EXPECT_FALSE(bus.nSuben[j] > 0 && !sube);
          EXPECT_FALSE(bus.nBajan[j] > 0 && !baja);
          // The totals go by the counts drawn, not by the planned class: a class 3 stop with 5
          // boarding and 0 alighting adds 5 to the boarding-only total. A stop with both at zero
          // adds nothing.
          int s = bus.nSuben[j], a = bus.nBajan[j];
          if (s == 0)
            tot[1] += a;
          else if (a == 0)
            tot[0] += s;
          else {
            tot[2] += s;
            tot[3] += a;
          }
        }
        ASSERT_EQ(paradas, nd) << k.nombre << " bus " << b;
        // The principal stop is the highest berth and keeps the class of the bus's range.
        const int t = b <= d.nSS1 ? 1 : b <= d.nSS1 + d.nBB1 ? 2 : 3;
        // In the base case 30 % and 20 % of 60 buses make 18 and 12, so buses 1 to 18 are class 1,
        // 19 to 30 class 2 and the others class 3.
        EXPECT_EQ(plan[static_cast<size_t>(alta)][static_cast<size_t>(t)], 1) << k.nombre << " bus " << b;
        if (nd >= 2) {
          EXPECT_EQ(alta, nd) << k.nombre;
        }
      }
      for (int p = 2; p <= N; ++p)
        EXPECT_EQ(m.gen.MatTipoSec[p][1] + m.gen.MatTipoSec[p][2] + m.gen.MatTipoSec[p][3], m.gen.nBusDet[p])
            << k.nombre;
      // The zeros are counted on the final state, so this also fails if the adjustment fills a
      // zero or lowers a count to zero.
      EXPECT_EQ(ceros, Cuenta(c.ui.mensajes, "00480")) << k.nombre;
      EXPECT_EQ(m.totSS, tot[0]);
      EXPECT_EQ(m.totBB, tot[1]);
      EXPECT_EQ(m.totSBs, tot[2]);
      EXPECT_EQ(m.totSBb, tot[3]);
      const int avisos = Cuenta(c.ui.mensajes, "00490") + Cuenta(c.ui.mensajes, "00500") +
                         Cuenta(c.ui.mensajes, "00510") + Cuenta(c.ui.mensajes, "00520");
      EXPECT_LE(avisos, 1);
      const bool alcanzados =
          m.totSS == d.nPaxSuni && m.totBB == d.nPaxBuni && m.totSBs == d.nPaxSbi && m.totSBb == d.nPaxBbi;
      // A missed target is accepted only if it was announced.
      EXPECT_TRUE(alcanzados || avisos == 1) << k.nombre;
      // The random pass and one ordered pass may leave a small category short
      // even with room to spare; the stop counts still meet their target.
      if (k.holgado) {
        EXPECT_EQ(suma, d.nDet) << k.nombre;
      }
    }
  }
}

TEST(GenMultiple, LosSorteosDeCeroSeAvisan) {
  // Corrida copies the configuration, so it does not matter that the vector returned by Casos() is
  // gone after this statement.
  Corrida c(Casos().back().cfg);
  ASSERT_TRUE(c.Prepara());
  c.ui.mensajes.clear();
  c.Repeticion(5);
  EXPECT_GT(Cuenta(c.ui.mensajes, "00480"), 0);
  EXPECT_EQ(c.ui.mensajes[0].tipo, 'E');
}

// The unmet-total warning appears once in a run, whatever the repetitions.
TEST(GenMultiple, UnAvisoPorCorrida) {
  Configuracion cfg = ConfigBase();
  cfg.par.TAU1.actual = 1;  // every bound is the rounded mean: little room
  Corrida c(cfg);
  ASSERT_TRUE(c.Prepara());
  // Adds up over the repetitions although the messages are emptied before each. AvisoAjuste is not
  // reset here, so the first repetition must give one warning and the other two none.
  int avisos = 0;
  for (uint32_t s = 1; s <= 3; ++s) {
    c.ui.mensajes.clear();
    c.Repeticion(s);
    for (const char* codigo : {"00490", "00500", "00510", "00520"}) avisos += Cuenta(c.ui.mensajes, codigo);
    if (s == 1) {
      ASSERT_EQ(avisos, 1);
      ASSERT_EQ(c.ui.mensajes.back().tipo, 'I');
    }
  }
  EXPECT_EQ(avisos, 1);
  EXPECT_TRUE(c.ctl.AvisoAjuste);
}

TEST(CuentaMultiple, ClaseDeMediaCeroDaCeroSinMensaje) {
  Corrida c(ConfigBase());
  ASSERT_TRUE(c.Prepara());
  // Zeroed after the preparation, and for both the first and the later stops of the class, so that
  // no stop with both operations can draw alighting passengers. Unlike a small mean that rounds to
  // 0, an exact 0 must raise no message.
  c.prep.der.PBSB1 = c.prep.der.PBSBn = 0;
  c.Repeticion(11);
  int ambas = 0;
  for (int b = 1; b <= c.der().nBusPara; ++b)
    for (int j = 1; j <= 3; ++j) {
      const auto& plan = c.m.gen.PlanBus[static_cast<size_t>(b)][static_cast<size_t>(j)];
      if (!plan[3]) continue;
      ++ambas;
      EXPECT_GT(c.Gen(b).nSuben[j], 0);
      EXPECT_EQ(c.Gen(b).nBajan[j], 0);
    }
  // Without a single stop of class 3 the checks in the loop would pass without testing anything.
  EXPECT_GT(ambas, 0);
  EXPECT_EQ(Cuenta(c.ui.mensajes, "00480"), 0);
}

// Each class its own fixed count: a polygon of a single value.
DistPax Fijo(int v) {
  // The limits are stored as bytes, so v must lie between 0 and 255.
  DistPax d;
  d.moda = d.xMin = d.xMax = static_cast<uint8_t>(v);
  d.pModa = 1;
  return d;
}

TEST(CuentaMultiple, LaPrimeraDetencionDeUnaClaseSorteaDeLaPrincipal) {
  Plan p(3);
  Motor& m = p.c.m;
  Preparacion& prep = p.c.prep;
  prep.Dist(ClaseDist::SS1) = Fijo(11);
  prep.Dist(ClaseDist::SSn) = Fijo(12);
  prep.Dist(ClaseDist::SB1s) = Fijo(31);
  prep.Dist(ClaseDist::SB1b) = Fijo(32);
  prep.Dist(ClaseDist::SBns) = Fijo(41);
  prep.Dist(ClaseDist::SBnb) = Fijo(42);
  auto& plan = m.gen.PlanBus[1];
  plan = {};
  // Berth 3 is the principal stop and draws 31 and 32. Berth 2 is the first boarding-only stop, so
  // it takes 11 from SS1 although it is not the principal one; berth 1, the second of that class,
  // takes 12 from SSn. The distinct values show which distribution was used.
  plan[3][3] = 1;
  plan[2][1] = 1;
  plan[1][1] = 1;
  CuentaMultiple(m, 1, 1);
  const Bus& bus = p.c.Gen(1);
  EXPECT_EQ(bus.nSuben[3], 31);
  EXPECT_EQ(bus.nBajan[3], 32);
  EXPECT_EQ(bus.nSuben[2], 11);
  EXPECT_EQ(bus.nSuben[1], 12);
  EXPECT_EQ(bus.nBajan[2] + bus.nBajan[1], 0);
}

// TAU1 = 3 and PSSn = 2: a boarding-only stop below another boarding stop is
// bounded by 6. Starting values and direction, and where repeated passes
// leave the count.
TEST(AjusteOrden, LimitesDeLasDetencionesPorOperacion) {
  // Counts move only within 1 to 6: 5 rises to 6, and 6 falls to 1 but never to 0. A count already
  // past the bound, 7, stays put in both directions.
  struct Caso {
    int v;
    bool sube;
    int final;
  } casos[] = {{5, true, 6}, {6, true, 6}, {7, false, 7}, {6, false, 1}, {1, false, 1}, {7, true, 7}};
  for (const Caso& k : casos) {
    Plan p(3);
    Motor& m = p.c.m;
    Derivados& d = p.c.prep.der;
    p.c.cfg.par.TAU1.actual = 3;
    d.PSSn = 2;
    d.nBusPara = 1;
    Bus& bus = m.ListaBus[static_cast<size_t>(m.Linic + 1)];
    bus = Bus{};
    bus.nSuben[3] = 4;  // a stop with both above
    bus.nBajan[3] = 4;
    bus.nSuben[2] = static_cast<uint8_t>(k.v);
    EXPECT_EQ(TopeParada(m, 1, 2, kSubida), 6);
    EXPECT_EQ(CodigoParada(m, 1, 2), 1);
    int total = k.v;
    // Targets of 1000 and 0 are out of reach, so the limits stop the count and not the target. Ten
    // passes cover the way from 6 to 1 even at one passenger a pass.
    for (int pasada = 0; pasada < 10; ++pasada) AjusteOrden(m, k.sube ? 1000 : 0, total, 1, kSubida);
    EXPECT_EQ(bus.nSuben[2], k.final) << k.v << (k.sube ? " up" : " down");
    EXPECT_EQ(total, k.final);
    EXPECT_EQ(bus.nSuben[3], 4);  // another code: untouched
  }
}

TEST(NumDetenciones, ConteosEntreUnoYNQueSumanLasDetenciones) {
  for (int N = 1; N <= 6; ++N)
    for (double Detxb : {1.0, 1.3, 2.0, 3.7, 6.0}) {
      // No bus can stop more often than there are berths.
      if (Detxb > N) continue;
      Configuracion cfg = ConfigBase();
      cfg.dp.N = static_cast<int16_t>(N);
      cfg.dp.Detxb = Detxb;
      cfg.dp.q = 200;
      cfg.dp.DdaS = 4000;
      cfg.dp.DdaB = 3000;
      Corrida c(cfg);
      ASSERT_TRUE(c.Prepara()) << N << " " << Detxb << " " << c.ui.mensajes.back().codigo;
      for (uint32_t s = 1; s <= 5; ++s) {
        // Nothing clears nDetBus between seeds here, so the sum below holds only if each call
        // replaces the earlier counts.
        c.m.rng.FijaSemilla(s);
        NumDetenciones(c.m);
        int suma = 0;
        for (int b = 1; b <= c.der().nBusPara; ++b) {
          int v = c.m.gen.nDetBus[static_cast<size_t>(b)];
          ASSERT_GE(v, 1);
          ASSERT_LE(v, N);
          suma += v;
        }
        EXPECT_EQ(suma, c.der().nDet) << N << " " << Detxb;
        // Every transferring bus makes a first stop, so position 1 holds them all.
        EXPECT_EQ(c.m.gen.nBusDet[1], c.der().nBusPara);
        if (N < 6) {
          EXPECT_EQ(c.m.gen.nBusDet[N + 1], 0);
        }
      }
    }
}

}  // namespace
}  // namespace vadro
