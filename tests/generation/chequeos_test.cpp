#include "generation/chequeos.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "corrida_prueba.h"
#include "generation/tablas.h"

namespace vadro {
namespace {

using prueba::ConfigBase;
using prueba::Corrida;

// Base stop with 144 boarding and 126 alighting passengers: every mean 2 when
// all ratios are 1 (72 and 63 planned stops serve each operation).
Configuracion ConfigMedias() {
  Configuracion c = ConfigBase();
  c.dp.DdaS = 144;
  c.dp.DdaB = 126;
  return c;
}

// One transferring bus an hour making one alighting-only stop.
Configuracion UnBus() {
  Configuracion c = ConfigBase();
  c.dp.N = 1;
  c.dp.q = 4;
  c.dp.PPara = 25;
  c.dp.Detxb = 1;
  c.dp.DdaS = 10;
  c.dp.DdaB = 10;
  c.par.PDSS = 0;
  c.par.PDBB = 60;
  c.par.PDSS2.actual = 0;
  c.par.PDBB2.actual = 60;
  return c;
}

struct Rechazo {
  const char* nombre;
  std::function<Configuracion()> config;
  const char* codigo;  // nullptr: the chain passes
};

TEST(ChequeosPrevios, EveryRefusalWithItsCode) {
  const std::vector<Rechazo> casos = {
      {"principal shares above 100", [] { auto c = ConfigBase(); c.par.PDSS = 60, c.par.PDBB = 41; return c; }, "00130"},
      {"secondary shares above 100",
       [] { auto c = ConfigBase(); c.par.PDSS2.actual = 90, c.par.PDBB2.actual = 11; return c; }, "00130"},
      {"all boarding-only with alighting demand",
       [] { auto c = ConfigBase(); c.par.PDSS = 100, c.par.PDBB = 0, c.dp.DdaB = 1; return c; }, "00140"},
      {"all boarding-only without alighting demand",
       [] { auto c = ConfigBase(); c.par.PDSS = c.par.PDSS2.actual = 100, c.par.PDBB = c.par.PDBB2.actual = 0,
            c.dp.DdaB = 0; return c; }, nullptr},
      {"all alighting-only with boarding demand",
       [] { auto c = ConfigBase(); c.par.PDSS = 0, c.par.PDBB = 100, c.dp.DdaS = 5; return c; }, "00150"},
      {"upstream signal at 1000 vehicles",
       [] { auto c = ConfigBase(); c.dp.HaySemUS = true, c.dp.qa = 940; return c; }, nullptr},
      {"upstream signal at 1001 vehicles",
       [] { auto c = ConfigBase(); c.dp.HaySemUS = true, c.dp.qa = 941; return c; }, "00590"},
      {"no bus passes although there is a flow",
       [] { auto c = ConfigBase(); c.dp.q = 10, c.dp.PPara = 4; return c; }, "00330"},
      {"one bus an hour passes",
       [] { auto c = ConfigBase(); c.dp.q = 10, c.dp.PPara = 10, c.dp.Detxb = 1, c.dp.DdaS = 3, c.dp.DdaB = 0,
            c.par.PDSS = 100, c.par.PDBB = 0; return c; }, nullptr},
      {"more stops than berths can take",
       [] { auto c = ConfigBase(); c.dp.N = 2, c.dp.q = 100, c.dp.Detxb = 2.4; return c; }, "00340"},
      {"no bus in the period", [] { auto c = ConfigBase(); c.dp.q = 0; return c; }, "00330"},
      {"boarding demand without a boarding stop", UnBus, "00246"},
      {"alighting demand without an alighting stop",
       [] { auto c = UnBus(); c.par.PDSS = 60, c.par.PDBB = 0, c.par.PDSS2.actual = 60, c.par.PDBB2.actual = 0;
            return c; }, "00247"},
      {"boarding stops all weighted 0",
       [] { auto c = ConfigBase(); c.par.PDSS = c.par.PDBB = 0, c.par.PDSS2.actual = c.par.PDBB2.actual = 0,
            c.dp.Detxb = 1, c.par.Es1.actual = 0; return c; }, "00620"},
      {"alighting stops all weighted 0",
       [] { auto c = ConfigBase(); c.par.PDSS = c.par.PDBB = 0, c.par.PDSS2.actual = c.par.PDBB2.actual = 0,
            c.dp.Detxb = 1, c.par.Eb1.actual = 0; return c; }, "00621"},
      {"mean exactly 1 passes", [] { auto c = ConfigBase(); c.dp.DdaS = 72, c.dp.DdaB = 63; return c; }, nullptr},
      {"PSS1 below 1",
       [] { auto c = ConfigMedias(); c.par.Ws.actual = c.par.Es1.actual = 3; return c; }, "00250"},
      {"PSSn below 1", [] { auto c = ConfigMedias(); c.par.Ws.actual = 0.3; return c; }, "00260"},
      {"PBB1 below 1",
       [] { auto c = ConfigMedias(); c.par.Wb.actual = c.par.Eb1.actual = 3; return c; }, "00270"},
      {"PBBn below 1", [] { auto c = ConfigMedias(); c.par.Wb.actual = 0.3; return c; }, "00280"},
      {"PSSB1 below 1", [] { auto c = ConfigMedias(); c.par.Es1.actual = 0.3; return c; }, "00290"},
      {"PSSBn below 1", [] { auto c = ConfigMedias(); c.par.Esn.actual = 0.3; return c; }, "00300"},
      {"PBSB1 below 1", [] { auto c = ConfigMedias(); c.par.Eb1.actual = 0.3; return c; }, "00310"},
      {"PBSBn below 1", [] { auto c = ConfigMedias(); c.par.Ebn.actual = 0.3; return c; }, "00320"},
      {"passengers beyond 16 bits",
       [] { auto c = ConfigBase(); c.dp.tsim = 1.5, c.dp.DdaS = 30000; return c; }, "00610"},
      {"downstream section beyond a byte",
       [] { auto c = ConfigBase(); c.dp.HaySemDS = true, c.dp.Lpi = 4000; return c; }, "00640"},
      {"boarding mode too large for its mean",
       [] { auto c = ConfigMedias(); c.dp.ed_sb1 = 6, c.dp.p2_sb1 = 0.3; return c; }, "00350"},
      {"alighting mode too large for its mean",
       [] { auto c = ConfigMedias(); c.dp.ed_bs1 = 6, c.dp.p2_bs1 = 0.3; return c; }, "00350"},
      {"boarding mode 0", [] { auto c = ConfigBase(); c.dp.ed_sb1 = 0; return c; }, "00460"},
      {"mode probability 0", [] { auto c = ConfigBase(); c.dp.ed_sb1 = 2, c.dp.p2_sb1 = 0; return c; }, "00470"},
      {"boarding mode above 1 with Es1 = 0",
       [] { auto c = ConfigBase(); c.par.PDSS = c.par.PDBB = 50, c.par.PDSS2.actual = c.par.PDBB2.actual = 50,
            c.par.Es1.actual = 0, c.dp.ed_sb1 = 2, c.dp.p2_sb1 = 0.3; return c; }, "00630"},
      {"alighting mode above 1 with Eb1 = 0",
       [] { auto c = ConfigBase(); c.par.PDSS = c.par.PDBB = 50, c.par.PDSS2.actual = c.par.PDBB2.actual = 50,
            c.par.Eb1.actual = 0, c.dp.ed_bs1 = 2, c.dp.p2_bs1 = 0.3; return c; }, "00631"},
      {"alighting counts beyond a byte",
       [] { auto c = ConfigBase(); c.dp.DdaB = 6300, c.par.TAU1.actual = 3; return c; }, "00600"},
      {"alighting counts up to 255",
       [] { auto c = ConfigBase(); c.dp.DdaB = 5355, c.par.TAU1.actual = 3; return c; }, nullptr},
  };
  for (const Rechazo& r : casos) {
    Corrida c(r.config());
    bool ok = c.Prepara();
    if (!r.codigo) {
      EXPECT_TRUE(ok) << r.nombre;
      EXPECT_TRUE(c.ui.mensajes.empty()) << r.nombre << ": " << (c.ui.mensajes.empty() ? "" : c.ui.mensajes[0].codigo);
    } else {
      EXPECT_FALSE(ok) << r.nombre;
      ASSERT_EQ(c.ui.mensajes.size(), 1u) << r.nombre;
      EXPECT_EQ(c.ui.mensajes[0].codigo, r.codigo) << r.nombre;
      EXPECT_EQ(c.ui.mensajes[0].tipo, 'E') << r.nombre;
    }
  }
}

TEST(ChequeosPrevios, RecomputedSharesSurviveARefusal) {
  Configuracion base = ConfigBase();
  base.par.ValorExplicito = false;
  base.dp.q = 0;  // refused later, at 00330
  Corrida c(base);
  EXPECT_FALSE(c.Prepara());
  EXPECT_EQ(c.cfg.par.PDSS, 27);
  EXPECT_EQ(c.cfg.par.PDBB, 8);
  EXPECT_EQ(c.cfg.par.PDSB, 65);
}

// The principal stop with both has a boarding (and alighting) mean of 4, for
// which a mode of 3 fits only after the probability is lowered to 0.28.
Configuracion ConModa(bool subida, bool bajada) {
  Configuracion c = ConfigBase();
  c.dp.DdaS = 288;
  c.dp.DdaB = 252;
  if (subida) c.dp.ed_sb1 = 3, c.dp.p2_sb1 = 0.4;
  if (bajada) c.dp.ed_bs1 = 3, c.dp.p2_bs1 = 0.4;
  return c;
}

TEST(ChequeosPrevios, ConfirmationsOfAChangedModeProbability) {
  struct Caso {
    bool subida, bajada;
    Boton respuesta;
    std::vector<std::string> codigos;
  } casos[] = {
      {true, true, Boton::Si, {"00360", "00370"}}, {true, true, Boton::No, {"00360", "00380"}},
      {true, false, Boton::Si, {"00390", "00400"}}, {true, false, Boton::No, {"00390", "00410"}},
      {false, true, Boton::Si, {"00420", "00430"}}, {false, true, Boton::No, {"00420", "00440"}},
  };
  for (const Caso& k : casos) {
    Corrida c(ConModa(k.subida, k.bajada));
    c.ui.respuestas = {k.respuesta};
    bool ok = c.Prepara();
    EXPECT_EQ(ok, k.respuesta == Boton::Si);
    EXPECT_EQ(c.ui.Codigos(), k.codigos);
    EXPECT_EQ(c.ui.mensajes[0].tipo, 'C');
    EXPECT_EQ(c.ui.mensajes[1].tipo, 'I');
    const double aceptada = k.respuesta == Boton::Si ? 0.28 : 0.4;
    if (k.subida) {
      EXPECT_NEAR(c.cfg.dp.p2_sb1, aceptada, 1e-9);
    } else {
      EXPECT_EQ(c.cfg.dp.p2_sb1, 0.0);
    }
    if (k.bajada) {
      EXPECT_NEAR(c.cfg.dp.p2_bs1, aceptada, 1e-9);
    }
  }
}

TEST(ChequeosPrevios, AnAcceptedProbabilityIsWhereTheNextRunStarts) {
  Corrida c(ConModa(true, false));
  ASSERT_TRUE(c.Prepara());
  ASSERT_EQ(c.ui.Codigos(), (std::vector<std::string>{"00390", "00400"}));
  const DistPax& d = c.prep.Dist(ClaseDist::SB1s);
  EXPECT_EQ(d.moda, 3);
  EXPECT_EQ(d.xMax, 8);
  EXPECT_NEAR(d.pModa, 0.28, 1e-9);
  c.ui.mensajes.clear();
  ASSERT_TRUE(ChequeosPrevios(c.cfg, c.prep, c.m, c.ui));
  EXPECT_TRUE(c.ui.mensajes.empty());
}

TEST(ChequeosPrevios, ModeOneSkipsTheFitsAndClearsItsProbability) {
  Configuracion base = ConfigBase();
  base.dp.p2_sb1 = 0.5;
  base.dp.p2_bs1 = 0.2;
  Corrida c(base);
  ASSERT_TRUE(c.Prepara());
  EXPECT_TRUE(c.ui.mensajes.empty());
  EXPECT_EQ(c.cfg.dp.p2_sb1, 0.0);
  EXPECT_EQ(c.cfg.dp.p2_bs1, 0.0);
  for (const DistPax& d : c.prep.dist) EXPECT_EQ(d.moda, 1);
}

TEST(ChequeosPrevios, DerivedModesScaleWithTheRatios) {
  struct Caso {
    double Es1;
    int modaSS1;
  } casos[] = {{1.09, 4}, {5, 1}};  // 4 / 1.09 = 3.67; 4 / 5 = 0.8
  for (const Caso& k : casos) {
    Configuracion base = ConfigBase();
    base.dp.Det_Unica = true;
    base.dp.Detxb = 1;
    base.par.Es1.actual = k.Es1;
    base.dp.DdaS = 300;
    base.dp.ed_sb1 = 4;
    base.dp.p2_sb1 = 0.3;
    Corrida c(base);
    ASSERT_TRUE(c.Prepara()) << (c.ui.mensajes.empty() ? "" : c.ui.mensajes.back().codigo);
    EXPECT_EQ(c.prep.Dist(ClaseDist::SS1).moda, k.modaSS1) << k.Es1;
  }
}

TEST(ChequeosPrevios, TablesAreSizedToTheRun) {
  Configuracion base = ConfigBase();
  base.dp.Linic = 4;
  base.dp.HaySemDS = true;
  base.dp.Lpi = 100;  // 100 / 13 buses of 12 m plus 1 m
  base.dp.HaySemUS = true;
  base.dp.qa = 301;
  base.dp.pctv = 50;  // 150.5 and 150.5 cars: each rounds to 150, their total to 301
  base.dp.q = 600;
  base.dp.Detxb = 1;
  base.dp.DdaS = 6000;
  base.dp.DdaB = 3000;
  Corrida c(base);
  ASSERT_TRUE(c.Prepara()) << c.ui.mensajes[0].codigo;
  const Derivados& d = c.der();
  ASSERT_EQ(d.nBus, 600);
  EXPECT_EQ(c.m.cfg, &c.cfg);
  EXPECT_EQ(c.m.prep, &c.prep);
  EXPECT_EQ(c.m.Linic, 4);
  EXPECT_EQ(c.m.nBus, 600);
  EXPECT_EQ(c.prep.capDS, 7);
  EXPECT_EQ(c.m.capDS, 7);
  EXPECT_EQ(c.m.ListaBus.size(), 4u + 600u + 1u);
  EXPECT_GE(c.m.RegDS.size(), 7u + 4u + 600u + 1u);
  EXPECT_GE(c.m.VehUS.size(), 600u + 301u + 1u);
  EXPECT_GE(c.m.nDetBus.size(), 600u + 1u);
  EXPECT_GE(c.m.PlanBus.size(), 600u + 1u);
  EXPECT_GE(c.m.listaPos.size(), 600u + 1u);
  EXPECT_LE(EstimaMemoria(c.cfg, d), kPresupuestoMemoria);

  Motor otro;
  DimensionaMotor(otro, c.cfg, c.prep);
  EXPECT_EQ(otro.ListaBus.size(), c.m.ListaBus.size());
  EXPECT_EQ(otro.RegDS.size(), c.m.RegDS.size());
  EXPECT_EQ(otro.VehUS.size(), c.m.VehUS.size());
  EXPECT_EQ(otro.PlanBus.size(), c.m.PlanBus.size());
  EXPECT_EQ(otro.capDS, 7);
  EXPECT_EQ(otro.prep, &c.prep);
}

}  // namespace
}  // namespace vadro
