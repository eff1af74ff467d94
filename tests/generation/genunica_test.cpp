#include "generation/genunica.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corrida_prueba.h"
#include "generation/distribuciones.h"

namespace vadro {
namespace {

using prueba::ConfigUnica;
using prueba::Corrida;

struct CasoUnica {
  const char* nombre;
  Configuracion cfg;
};

std::vector<CasoUnica> Casos() {
  std::vector<CasoUnica> v;
  v.push_back({"geometric", ConfigUnica()});
  Configuracion c = ConfigUnica();
  c.dp.ProxSal = true;
  v.push_back({"nearest the exit", c});
  c = ConfigUnica();
  c.dp.N = 6;
  c.dp.q = 300;
  c.dp.DdaS = 3000;
  c.dp.DdaB = 1500;
  c.dp.ed_sb1 = 3;
  c.dp.p2_sb1 = 0.3;
  c.dp.ed_bs1 = 2;
  c.dp.p2_bs1 = 0.4;
  v.push_back({"polygons", c});
  c = ConfigUnica();
  c.dp.Linic = 5;
  c.dp.Pasan = true;
  c.dp.PPara = 40;
  v.push_back({"initial queue and passing buses", c});
  return v;
}

// Every transferring bus has one stop of its class, at one berth, with at
// least one passenger of each operation of the class; nothing else is written.
TEST(GenUnica, CadaBusTieneUnaDetencionDeSuClase) {
  for (CasoUnica& k : Casos()) {
    Corrida c(k.cfg);
    ASSERT_TRUE(c.Prepara()) << k.nombre;
    c.ui.mensajes.clear();  // the fits may have asked; the generation never shows anything
    const Derivados& d = c.der();
    const int N = c.cfg.dp.N;
    for (uint32_t semilla = 1; semilla <= 25; ++semilla) {
      c.Repeticion(semilla * 7919u);
      int tot[4] = {};
      for (int b = 1; b <= d.nBusPara; ++b) {
        const Bus& bus = c.Gen(b);
        int tipo = b <= d.nSS1 ? 1 : b <= d.nSS1 + d.nBB1 ? 2 : 3;
        ASSERT_EQ(bus.TipoDet, tipo) << k.nombre;
        int paradas = 0;
        for (int j = 1; j <= N; ++j) {
          int s = bus.nSuben[j], a = bus.nBajan[j];
          if (s + a == 0) continue;
          ++paradas;
          if (c.cfg.dp.ProxSal) {
            EXPECT_EQ(j, N) << k.nombre;
          }
          EXPECT_EQ(s > 0, tipo != 2) << k.nombre << " bus " << b;
          EXPECT_EQ(a > 0, tipo != 1) << k.nombre << " bus " << b;
          if (tipo == 1) tot[0] += s;
          if (tipo == 2) tot[1] += a;
          if (tipo == 3) {
            tot[2] += s;
            tot[3] += a;
          }
        }
        ASSERT_EQ(paradas, 1) << k.nombre << " bus " << b;
      }
      EXPECT_EQ(c.m.totSS, tot[0]);
      EXPECT_EQ(c.m.totBB, tot[1]);
      EXPECT_EQ(c.m.totSBs, tot[2]);
      EXPECT_EQ(c.m.totSBb, tot[3]);
      // Means well inside their bounds: every total reaches its target.
      EXPECT_EQ(c.m.totSS, d.nPaxSuni) << k.nombre;
      EXPECT_EQ(c.m.totBB, d.nPaxBuni) << k.nombre;
      EXPECT_EQ(c.m.totSBs, d.nPaxSbi) << k.nombre;
      EXPECT_EQ(c.m.totSBb, d.nPaxBbi) << k.nombre;
      for (int b = 0; b <= c.m.Linic; ++b) EXPECT_EQ(c.m.ListaBus[static_cast<size_t>(b)].TipoDet, 0);
      for (int b = d.nBusPara + 1; b <= d.nBus; ++b) {
        EXPECT_EQ(c.Gen(b).TipoDet, 0);
        for (int j = 1; j <= N; ++j) EXPECT_EQ(c.Gen(b).nSuben[j] + c.Gen(b).nBajan[j], 0);
      }
    }
    EXPECT_TRUE(c.ui.mensajes.empty()) << k.nombre;
  }
}

// Three transferring buses and three passing ones: 50 % + 50 % rounds to two
// buses each, and the alighting class must stop at bus 3.
TEST(GenUnica, LosRangosDeClaseTerminanEnLosBusesQueTransfieren) {
  Configuracion cfg = ConfigUnica();
  cfg.dp.q = 6;
  cfg.dp.PPara = 50;
  cfg.dp.Pasan = true;
  cfg.dp.DdaS = 12;
  cfg.dp.DdaB = 12;
  cfg.par.PDSS = cfg.par.PDBB = 50;
  Corrida c(cfg);
  ASSERT_TRUE(c.Prepara()) << c.ui.mensajes[0].codigo;
  ASSERT_EQ(c.der().nSS1 + c.der().nBB1, 4);
  ASSERT_EQ(c.der().nBusPara, 3);
  for (uint32_t s = 1; s <= 20; ++s) {
    c.Repeticion(s);
    EXPECT_EQ(c.Gen(3).TipoDet, 2);
    for (int b = 4; b <= 6; ++b) {
      EXPECT_EQ(c.Gen(b).TipoDet, 0);
      for (int j = 1; j <= c.cfg.dp.N; ++j) EXPECT_EQ(c.Gen(b).nBajan[j] + c.Gen(b).nSuben[j], 0) << b;
    }
  }
}

TEST(GenUnica, MismaSemillaMismosBusesSinResembrar) {
  Corrida a(ConfigUnica()), b(ConfigUnica());
  ASSERT_TRUE(a.Prepara());
  ASSERT_TRUE(b.Prepara());
  a.Repeticion(4242);
  b.Repeticion(4242);
  bool distinto = false;
  for (int k = 1; k <= a.der().nBusPara; ++k)
    for (int j = 1; j <= 3; ++j) {
      ASSERT_EQ(a.Gen(k).nSuben[j], b.Gen(k).nSuben[j]);
      ASSERT_EQ(a.Gen(k).nBajan[j], b.Gen(k).nBajan[j]);
    }
  EXPECT_EQ(a.m.rng.Semilla(), b.m.rng.Semilla());
  b.Repeticion(4243);
  for (int k = 1; k <= a.der().nBusPara && !distinto; ++k)
    for (int j = 1; j <= 3; ++j) distinto = distinto || a.Gen(k).nSuben[j] != b.Gen(k).nSuben[j];
  EXPECT_TRUE(distinto);
}

// Geometric boarding with mean 2, TAU1 = 4 and a capacity of 5: the range
// is 1..5 and the adjustment raises no count above 5 nor lowers one below 1.
TEST(GeneraUnica, ElAjusteQuedaDentroDelRango) {
  Configuracion cfg = ConfigUnica();
  cfg.par.MaxPax.actual = 5;
  cfg.par.TAU1.actual = 4;
  Corrida c(cfg);
  ASSERT_TRUE(c.Prepara());
  DistPax geom;
  geom.moda = 1;
  const int n = c.der().nBusPara;
  for (int objetivo : {0, 1000}) {
    c.Repeticion(3);
    IniciaTipos(c.m);
    int total = 0;
    GeneraUnica(c.m, 2.0, 4.0, 1, n, total, objetivo, kSubida, geom);
    int suma = 0, maximo = 0, minimo = 99;
    for (int b = 1; b <= n; ++b)
      for (int j = 1; j <= 3; ++j) {
        int v = c.Gen(b).nSuben[j];
        if (v == 0) continue;
        suma += v;
        maximo = std::max(maximo, v);
        minimo = std::min(minimo, v);
      }
    EXPECT_EQ(total, suma);
    if (objetivo == 0) {
      EXPECT_EQ(maximo, 1);  // lowered all the way, and no further
    } else {
      EXPECT_EQ(minimo, 5);
      EXPECT_EQ(maximo, 5);
    }
  }
}

TEST(AjustaTotal, LosUnosNuncaBajanYLosCerosNoSeTocan) {
  Corrida c(ConfigUnica());
  ASSERT_TRUE(c.Prepara());
  c.Repeticion(1);
  for (int b = 1; b <= 10; ++b) {
    Bus& bus = c.m.ListaBus[static_cast<size_t>(c.m.Linic + b)];
    for (int j = 1; j <= 3; ++j) bus.nSuben[j] = j == 2 ? 1 : 0;
  }
  int total = 10;
  Generador antes = c.m.rng;
  AjustaTotal(c.m, total, 0, 1, 10, kSubida, 8);
  EXPECT_EQ(total, 10);
  for (int b = 1; b <= 10; ++b) EXPECT_EQ(c.Gen(b).nSuben[2], 1);
  for (int i = 0; i < 1000; ++i) antes.Entero(10);  // one draw per attempt
  EXPECT_EQ(antes.Semilla(), c.m.rng.Semilla());
  // A class without buses has nothing to move and draws nothing.
  Generador sin = c.m.rng;
  AjustaTotal(c.m, total, 50, 11, 10, kSubida, 8);
  EXPECT_EQ(sin.Semilla(), c.m.rng.Semilla());
}

}  // namespace
}  // namespace vadro
