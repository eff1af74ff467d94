// The upstream signal: cycle 60 s, red 0..30, green 30..60; 1800 ADE/h, so a
// bus or a straight car discharges in 2 s.
#include "engine/aguasarriba.h"

#include <gtest/gtest.h>

#include "escenario.h"

namespace vadro::prueba {
namespace {

void SemaforoUS(Escenario& e, int qa, int pctv) {
  DatosParadero& dp = e.cfg.dp;
  dp.HaySemUS = true;
  dp.qa = static_cast<int16_t>(qa);
  dp.pctv = static_cast<int16_t>(pctv);
  dp.Ufsbas = 1800;
  dp.Uf_bus = 1;
  dp.f_vira = 1.5;
  dp.tc = 60;
  dp.tv = 30;
  dp.dpar = 10;
  dp.d_prom = 3;
}

TEST(PrepararUS, SoloBusesUniformesDescarganConElSemaforo) {
  // 45 bus/h over 15 min: 11 buses arriving every 80 s at the stop line.
  Escenario e(2, 11, 0, 80);
  SemaforoUS(e, 0, 0);
  e.Reinicia();
  ASSERT_EQ(e.m.VehUS.size(), 12u);
  for (int i = 1; i <= 11; ++i) {
    EXPECT_EQ(e.m.VehUS[static_cast<size_t>(i)].tipoUS, 1);
    EXPECT_DOUBLE_EQ(e.m.VehUS[static_cast<size_t>(i)].tLlegUS, 80.0 * (i - 1));
  }
  // The first arrives at 0 in the red and leaves at the green + 2 s; the
  // second at 80, also in red; the third at 160 in a green with nobody
  // ahead, at once.
  EXPECT_DOUBLE_EQ(e.m.VehUS[1].tSalUS, 32);
  EXPECT_DOUBLE_EQ(e.m.VehUS[2].tSalUS, 92);
  EXPECT_DOUBLE_EQ(e.m.VehUS[3].tSalUS, 160);
  // At the stop 10 m / 5 m/s + 3 s later.
  EXPECT_EQ(e.m.nBusObj, 11);
  EXPECT_DOUBLE_EQ(e.B(1).tLlegada, 37);
  EXPECT_DOUBLE_EQ(e.B(3).tLlegada, 165);
  EXPECT_TRUE(e.ui.mensajes.empty());
}

TEST(PrepararUS, MezclaConLasCuotasExactasYTodosDescargados) {
  for (uint32_t semilla : {1u, 7u, 12345u}) {
    Escenario e(2, 11, 2, 80);
    SemaforoUS(e, 100, 20);
    e.cfg.dp.uniforme = false;
    e.m.rng.FijaSemilla(semilla);
    e.Reinicia();
    int cuenta[4] = {};
    const auto& V = e.m.VehUS;
    ASSERT_EQ(V.size(), 1u + 11 + 5 + 20);
    for (size_t i = 1; i < V.size(); ++i) {
      ++cuenta[V[i].tipoUS];
      EXPECT_GT(V[i].tSalUS, 0);
      EXPECT_GE(V[i].tSalUS, V[i].tLlegUS);
      if (i > 1) {
        EXPECT_GE(V[i].tLlegUS, V[i - 1].tLlegUS);
        EXPECT_GT(V[i].tSalUS, V[i - 1].tSalUS);
      }
      // Discharged only in a green.
      const double fase = V[i].tSalUS - 60 * std::floor(V[i].tSalUS / 60);
      EXPECT_TRUE(fase >= 30 || fase == 0) << V[i].tSalUS;
    }
    EXPECT_EQ(cuenta[1], 11);
    EXPECT_EQ(cuenta[2], 5);
    EXPECT_EQ(cuenta[3], 20);
    // The generated buses, after the initial queue, get the arrivals in order.
    EXPECT_EQ(e.m.nBusObj, 11);
    EXPECT_DOUBLE_EQ(e.B(1).tLlegada, 0);
    for (int b = 4; b <= 13; ++b) EXPECT_GT(e.B(b).tLlegada, e.B(b - 1).tLlegada);
  }
}

// The shortest headway equal to the mean one: every headway is that one
// (the formula would divide 0 by 0).
TEST(PrepararUS, IntervaloMinimoIgualAlMedio) {
  Escenario e(2, 11, 0, 80);
  SemaforoUS(e, 55, 0);  // 100 veh/h, 36 s each at 100 ADE/h
  e.cfg.dp.uniforme = false;
  e.cfg.dp.Ufsbas = 100;
  e.cfg.dp.f_vira = 1;  // the shortest headway is the largest of the three
  e.cfg.dp.tc = 120;
  e.cfg.dp.tv = 60;
  e.Reinicia();
  ASSERT_GT(e.m.VehUS.size(), 3u);
  for (size_t i = 2; i < e.m.VehUS.size(); ++i)
    EXPECT_DOUBLE_EQ(e.m.VehUS[i].tLlegUS - e.m.VehUS[i - 1].tLlegUS, 36) << i;
}

TEST(PrepararUS, AccesoSobresaturadoDejaBusesSinLlegada) {
  Escenario e(2, 11, 0, 80);
  SemaforoUS(e, 900, 0);
  e.cfg.dp.tv = 15;
  e.Reinicia();
  EXPECT_GE(CalculaValoresUS(e.cfg, e.prep.der).XUS, 1);
  EXPECT_LT(e.m.nBusObj, 11);
  EXPECT_EQ(e.ui.Codigos(), std::vector<std::string>{"00521"});
}

}  // namespace
}  // namespace vadro::prueba
