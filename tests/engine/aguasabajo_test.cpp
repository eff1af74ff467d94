// The downstream signal: cycle 60 s, red 0..30, green 30..60, 2 s per bus at
// the stop line (escenario.h); Lpi sets the section's room and run time.
#include "engine/aguasabajo.h"

#include <gtest/gtest.h>

#include "escenario.h"

namespace vadro::prueba {
namespace {

struct CasoSalidaDS {
  const char* nombre;
  int Lpi;              // 10: room 0, 2 s; 11: room 1, 2.2 s; 22: room 2, 4.4 s
  double cruceDelante;  // > 0: the bus ahead crosses then (room 1)
  double D_PA;
  double t;
  double cruce, salida, demora;
  bool retenido;
  int D_DS = 0;  // 60: the same signal a cycle later, its first end of red at 90
};

class SalidaDSTest : public ::testing::TestWithParam<CasoSalidaDS> {};

TEST_P(SalidaDSTest, CruceSalidaYDemora) {
  const CasoSalidaDS& c = GetParam();
  Escenario e(1, 3);
  e.SemaforoDS(c.Lpi, c.D_PA);
  e.cfg.dp.D_DS = static_cast<int16_t>(c.D_DS);
  e.Reinicia();
  IniciaConstantesDS(e.m);
  if (c.cruceDelante > 0) {
    // One bus has already left through the section.
    e.m.nRegDS = e.m.capDS + 1;
    e.m.RegDS.resize(static_cast<size_t>(e.m.nRegDS) + 1);
    e.m.RegDS[static_cast<size_t>(e.m.nRegDS)].tCruce = c.cruceDelante;
  }
  SalidaDS(e.m, 2, c.t);

  const RegistroDS& R = e.m.RegDS[static_cast<size_t>(e.m.nRegDS)];
  EXPECT_EQ(R.bus, 2);
  EXPECT_DOUBLE_EQ(R.tListo, c.t);
  EXPECT_NEAR(R.tCruce, c.cruce, 1e-9);
  EXPECT_NEAR(R.tSalida, c.salida, 1e-9);
  EXPECT_NEAR(R.demDS, c.demora, 1e-9);
  EXPECT_EQ(e.m.nDemDS, 1);
  EXPECT_NEAR(e.m.SumDemDS, c.demora, 1e-9);
  EXPECT_EQ(e.m.BloqDS, c.retenido);
  EXPECT_EQ(e.m.Eventos[1].tipo, evSalidaDS);
  EXPECT_NEAR(e.m.Eventos[1].tiempo, c.salida, 1e-9);
  if (c.retenido) {
    EXPECT_EQ(e.m.nColaDS, 1);
    EXPECT_EQ(e.m.EstSitio[1], 1);
    EXPECT_EQ(e.m.nEspInt, 1);
    EXPECT_EQ(e.m.Eventos[2].tipo, evCruceDS);
    EXPECT_NEAR(e.m.Eventos[2].tiempo, c.salida + 2 * c.D_PA, 1e-9);
  } else {
    EXPECT_EQ(e.m.Eventos[2].tipo, evLibre);
    EXPECT_EQ(e.m.nEspInt, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SalidaDSTest,
    ::testing::Values(
        // No room: the bus waits until it can run straight through the green.
        CasoSalidaDS{"SinEspacioEnRojo", 10, 0, 1, 78, 92, 88, 0, true},
        CasoSalidaDS{"SinEspacioEnVerde", 10, 0, 1, 38, 42, 38, 0, false},
        // Before the first end of red it crosses at the coming green, not a
        // cycle later.
        CasoSalidaDS{"AntesDelPrimerFinDeRojo", 10, 0, 1, 10, 32, 28, 0, true},
        // Room for two: the first bus fills the section with two virtual
        // buses a mean headway apart; it leaves at once and waits at the line.
        CasoSalidaDS{"ConEspacioPrimeraSalida", 22, 0, 1, 78, 92, 78, 92 - (78 + 2 + 4.4), false},
        // Room for one, taken by a bus that crosses at 92.
        CasoSalidaDS{"SeccionLlena", 11, 92, 1, 72, 94, 92 - 2.2, 0, true},
        CasoSalidaDS{"SeccionLlenaSinPesoDelBloqueo", 11, 92, 0, 72, 94, 92 - 2.2, 0, true},
        // Reaching the line one discharge headway before the green ends still
        // crosses in it, also behind a bus that holds the section.
        CasoSalidaDS{"CruzaJustoAlFinDelVerde", 10, 0, 1, 56, 60, 56, 0, false},
        CasoSalidaDS{"DetrasDelQueCruzaCruzaAlFinDelVerde", 11, 58, 1, 50, 60, 58 - 2.2, 0, true},
        // Before the first end of red the phase test leaves the end of a green
        // out: the same signal a cycle later sends that bus to the coming green.
        CasoSalidaDS{"FinDelVerdeAntesDelPrimerFinDeRojo", 10, 0, 1, 56, 92, 88, 0, true, 60}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The start of green is held whole: an offset of whole cycles, beyond what
// a byte holds, gives the same crossings (but for one reaching the line as a
// green ends, above).
TEST(SalidaDS, UnDesfaseDeCiclosEnterosNoCambiaLosCruces) {
  for (double t : {10.0, 38.0, 78.0}) {
    double cruce[2], salida[2];
    for (int i = 0; i < 2; ++i) {
      Escenario e(1, 3);
      e.SemaforoDS(10);
      e.cfg.dp.D_DS = static_cast<int16_t>(i == 0 ? 0 : 900);
      e.Reinicia();
      IniciaConstantesDS(e.m);
      SalidaDS(e.m, 1, t);
      cruce[i] = e.m.RegDS[1].tCruce;
      salida[i] = e.m.RegDS[1].tSalida;
    }
    EXPECT_DOUBLE_EQ(cruce[1], cruce[0]) << t;
    EXPECT_DOUBLE_EQ(salida[1], salida[0]) << t;
  }
}

TEST(IniciarDS, CrucesDeLosVehiculosQueYaEstanEnLaSeccion) {
  Escenario e(1, 3);
  e.SemaforoDS(44);  // room for 4, 8.8 s to the line
  e.cfg.dp.q = 360;  // virtual buses 10 s apart
  e.Reinicia();
  IniciaConstantesDS(e.m);
  ASSERT_EQ(e.m.capDS, 4);
  SalidaDS(e.m, 1, 100);

  const auto R = [&e](int i) { return e.m.RegDS[static_cast<size_t>(i)]; };
  EXPECT_DOUBLE_EQ(R(1).tListo, 60);
  EXPECT_DOUBLE_EQ(R(4).tListo, 90);
  EXPECT_EQ(e.m.TablaRojos[1], -600);
  EXPECT_EQ(e.m.TablaRojos[20], 540);
  // The first crosses one discharge headway into the green of 60..120, the
  // next ones a headway after each other; the last keeps 0.
  EXPECT_NEAR(R(1).tCruce, 92, 1e-9);
  EXPECT_NEAR(R(2).tCruce, 94, 1e-9);
  EXPECT_NEAR(R(3).tCruce, 96, 1e-9);
  EXPECT_DOUBLE_EQ(R(4).tCruce, 0);
  EXPECT_NEAR(R(5).tCruce, 110.8, 1e-9);
  EXPECT_DOUBLE_EQ(R(5).tSalida, 100);
}

TEST(IniciarDS, ConColaInicialLeeLasSalidasDeSusBuses) {
  Escenario e(1, 3, 3);
  e.SemaforoDS(22);
  e.Reinicia();
  IniciaConstantesDS(e.m);
  e.B(1).tSal[1] = 5;
  e.B(2).tSal[1] = 12;
  SalidaDS(e.m, 3, 20);
  EXPECT_DOUBLE_EQ(e.m.RegDS[1].tListo, 5);
  EXPECT_DOUBLE_EQ(e.m.RegDS[2].tListo, 12);
  EXPECT_NEAR(e.m.RegDS[1].tCruce, 32, 1e-9);
}

TEST(SalidaDS, RetenidoEnElSitio1HastaQuePuedeCruzar) {
  Escenario e(1, 1);
  e.SemaforoDS(10);
  e.Reinicia();
  e.B(1).nSuben[1] = 3;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // Ready at 78 (red until 90): held in berth 1 until 88.
  EXPECT_DOUBLE_EQ(e.B(1).tSal[1], 88);
  EXPECT_DOUBLE_EQ(e.m.SumEspInt, 88 - (62 + 16 + 8));
  EXPECT_EQ(e.m.nEspInt, 1);
  EXPECT_EQ(e.m.nSalidos, 1);
  EXPECT_DOUBLE_EQ(e.m.OcupSitio[1], 88 - 60);
}

TEST(CruceDS, ElBloqueoTerminaConElUltimoRetenido) {
  Escenario e(1, 3);
  e.SemaforoDS(10);
  e.Reinicia();
  e.m.BloqDS = true;
  e.m.nColaDS = 2;
  CruceDS(e.m, 1);
  EXPECT_TRUE(e.m.BloqDS);
  CruceDS(e.m, 1);
  EXPECT_FALSE(e.m.BloqDS);
}

}  // namespace
}  // namespace vadro::prueba
