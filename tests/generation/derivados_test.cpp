/*
 * Checks the arithmetic that turns a stop's configuration into whole numbers of buses, stops and
 * passengers before anything is drawn at random. Flows give the buses of the period, these give
 * the stops of each class, and mean rates then spread the passengers over those stops. Several
 * tests enter midway with a Derivados filled by hand, so that one step is judged apart from the
 * ones before it.
 */
#include <gtest/gtest.h>

#include "corrida_prueba.h"
#include "generation/calculaderivados.h"

namespace vadro {
namespace {

using prueba::ConfigBase;

// With 60 buses an hour and half of them stopping, 30 stop an hour and 15 in half an hour. Pasan
// leaves those alone but raises the buses generated to 30. The last row rounds 1498.5 to the even
// 1498.
TEST(CalculaFlujos, BusesDelPeriodo) {
  struct Caso {
    double tsim;
    int16_t q, PPara;
    bool Pasan;
    int16_t qPara, qPasa, nBusPara, nBus;
  } casos[] = {
      {0.5, 60, 50, false, 30, 30, 15, 15},
      {0.5, 60, 50, true, 30, 60, 15, 30},
      {0.25, 10, 100, false, 10, 10, 2, 2},  // Round(2.5), halves to even
      {0.25, 14, 100, false, 14, 14, 4, 4},  // Round(3.5)
      {1.0, 10, 4, true, 0, 10, 0, 10},      // Round(0.4)
      {1.5, 999, 100, false, 999, 999, 1498, 1498},
  };
  for (const Caso& c : casos) {
    Configuracion cfg = ConfigBase();
    cfg.dp.tsim = c.tsim;
    cfg.dp.q = c.q;
    cfg.dp.PPara = c.PPara;
    cfg.dp.Pasan = c.Pasan;
    Derivados d;
    ASSERT_TRUE(CalculaFlujos(cfg, d));
    EXPECT_EQ(d.qPara, c.qPara) << c.q << "/" << c.PPara;
    EXPECT_EQ(d.qPasa, c.qPasa);
    EXPECT_EQ(d.nBusPara, c.nBusPara);
    EXPECT_EQ(d.nBus, c.nBus);
  }
  Configuracion cfg = ConfigBase();
  cfg.dp.tsim = 0.5;
  cfg.dp.q = 60;
  cfg.dp.PPara = 50;
  Derivados d;
  ASSERT_TRUE(CalculaFlujos(cfg, d));
  // Needs the flows already in d: 3600 / 30 stopping buses gives 120, 3600 / 400 gives 9, and a
  // length of 12 at speed 10 gives 1.2.
  CalculaTiempos(cfg, d);
  EXPECT_EQ(d.hMedio, 120.0);
  EXPECT_EQ(d.tLong, 1.2);
  EXPECT_EQ(d.hSat, 9.0);
  EXPECT_DOUBLE_EQ(d.tSat, 9.0 - 1.2);
  EXPECT_EQ(d.tasaFo, 1.0);
}

TEST(CalculaDetenciones, DetencionesPlaneadasPorClase) {
  struct Caso {
    int16_t nBusPara;
    double Detxb;
    int16_t PDSS, PDBB, PDSS2, PDBB2;
    int16_t nSS1, nBB1, nSB1, nSSn, nBBn, nSBn;
  } casos[] = {
      {10, 1, 45, 55, 0, 0, 4, 6, 0, 0, 0, 0},  // Round(4.5) = 4, Round(5.5) = 6
      {3, 1, 50, 50, 0, 0, 2, 2, 0, 0, 0, 0},   // 2 + 2 > 3: the class with both stays 0
      {10, 2, 30, 20, 50, 50, 3, 2, 5, 5, 5, 0},
      {10, 1.5, 30, 20, 30, 30, 3, 2, 5, 2, 2, 1},  // s = 5: Round(1.5) twice, 1 left
  };
  // In the last row 10 buses at 1.5 stops make 15 stops, 10 principal and 5 further. The principal
  // ones split 3, 2 and the remaining 5.
  for (const Caso& c : casos) {
    Configuracion cfg = ConfigBase();
    cfg.dp.Detxb = c.Detxb;
    cfg.par.PDSS = c.PDSS;
    cfg.par.PDBB = c.PDBB;
    cfg.par.PDSS2.actual = c.PDSS2;
    cfg.par.PDBB2.actual = c.PDBB2;
    Derivados d;
    d.nBusPara = c.nBusPara;
    d.qPara = c.nBusPara;  // one hour
    ASSERT_TRUE(CalculaDetenciones(cfg, d));
    EXPECT_EQ(d.nSS1, c.nSS1) << c.nBusPara << " " << c.PDSS << "/" << c.PDBB;
    EXPECT_EQ(d.nBB1, c.nBB1);
    EXPECT_EQ(d.nSB1, c.nSB1);
    EXPECT_EQ(d.nSSn, c.nSSn);
    EXPECT_EQ(d.nBBn, c.nBBn);
    EXPECT_EQ(d.nSBn, c.nSBn);
  }
}

TEST(CalculaDetenciones, ConteosDeMasDeDieciseisBitsSeRechazan) {
  Configuracion cfg = ConfigBase();
  cfg.dp.tsim = 1.5;
  cfg.dp.DdaS = 30000;
  Derivados d;
  d.qPara = d.nBusPara = 60;
  // 30000 an hour over 1.5 hours is 45000 passengers, above the 32767 that fit.
  EXPECT_FALSE(CalculaDetenciones(cfg, d));
  cfg.dp.DdaS = 21844;  // 32766 passengers
  EXPECT_TRUE(CalculaDetenciones(cfg, d));
  EXPECT_EQ(d.nPaxS, 32766);
}

TEST(TasasMedias, LasMediasSumanElTotal) {
  // 10 boarding-only principal stops and 10 with both at 1.5 times the mean.
  MediasOperacion x;
  ASSERT_TRUE(TasasMedias(100, 10, 0, 10, 0, 1, 1.5, 1, x));
  EXPECT_EQ(x.x1, 4);
  EXPECT_EQ(x.xsb1, 6);
  Derivados d;
  d.nPaxS = 100;
  d.nSS1 = 10;
  d.nSB1 = 10;
  d.PSS1 = x.x1;
  d.PSSn = x.xn;
  ASSERT_TRUE(CalculaTotales(d));
  EXPECT_EQ(d.nPaxSuni, 40);
  EXPECT_EQ(d.nPaxSbi, 60);

  // In units of x1 the stops weigh 10 + 6 * 0.5 + 4 * 2 + 2 * 0.5 * 3 = 24, so x1 is 90 / 24 =
  // 3.75 and xsbn 5.625.
  ASSERT_TRUE(TasasMedias(90, 10, 6, 4, 2, 0.5, 2, 3, x));
  EXPECT_NEAR(10 * x.x1 + 6 * x.xn + 4 * x.xsb1 + 2 * x.xsbn, 90, 1e-9);
  EXPECT_DOUBLE_EQ(x.xsbn, 0.5 * 3 * x.x1);
}

TEST(TasasMedias, SinDemandaYConPesosCero) {
  MediasOperacion x;
  ASSERT_TRUE(TasasMedias(0, 10, 5, 5, 5, 1, 1, 1, x));
  EXPECT_EQ(x.x1 + x.xn + x.xsb1 + x.xsbn, 0);
  // Only stops with both, weighted 0: no mean can carry the demand.
  EXPECT_FALSE(TasasMedias(50, 0, 0, 10, 0, 1, 0, 1, x));
}

TEST(CalculaCuotas, CuotasDeLosCoeficientesOExplicitas) {
  Configuracion cfg = ConfigBase();
  cfg.par.ValorExplicito = false;
  cfg.dp.DdaS = 600;
  cfg.dp.DdaB = 300;
  // Boarding demand is twice the alighting demand, so PDSS is 100 (1 - e^(-0.157 * 2)) = 26.95,
  // rounded to 27. The class with both takes what is left, 100 - 27 - 8 = 65.
  CalculaCuotas(cfg.par, cfg.dp);
  EXPECT_EQ(cfg.par.PDSS, 27);
  EXPECT_EQ(cfg.par.PDBB, 8);  // 100 (1 - e^(-0.157 / 2))
  EXPECT_EQ(cfg.par.PDSB, 65);
  EXPECT_EQ(cfg.par.PDSB2, 50);
  // A demand of 0 takes the limits of the formula.
  cfg.dp.DdaB = 0;
  CalculaCuotas(cfg.par, cfg.dp);
  EXPECT_EQ(cfg.par.PDSS, 100);
  EXPECT_EQ(cfg.par.PDBB, 0);
  cfg.par.ValorExplicito = true;
  cfg.par.PDSS = 40;
  cfg.par.PDBB = 10;
  // Explicit shares stay as given, but PDSB is still derived from them.
  CalculaCuotas(cfg.par, cfg.dp);
  EXPECT_EQ(cfg.par.PDSS, 40);
  EXPECT_EQ(cfg.par.PDSB, 50);
}

}  // namespace
}  // namespace vadro
