#include "engine/transferencia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "escenario.h"

namespace vadro::prueba {
namespace {

// One bus at berth k of a stop whose lost time at a lone stop is 2.5 + 2.5 s,
// dead time 5 s, 2 s per boarding and 1.5 s per alighting passenger.
struct CasoTransf {
  const char* nombre;
  int N, k, nS, nB;
  std::function<void(Escenario&)> ajuste;
  double tiempo;
  int bajSub;
};

class TiempoTransfTest : public ::testing::TestWithParam<CasoTransf> {};

TEST_P(TiempoTransfTest, CalculaElTiempoDeLaDetencion) {
  const CasoTransf& c = GetParam();
  Escenario e(c.N, 1);
  if (c.ajuste) c.ajuste(e);
  e.Deriva();
  e.Reinicia();
  e.B(1).nSuben[c.k] = static_cast<uint8_t>(c.nS);
  e.B(1).nBajan[c.k] = static_cast<uint8_t>(c.nB);
  if (c.ajuste) c.ajuste(e);  // bus fields set after the reset
  EXPECT_NEAR(TiempoTransf(e.m, c.k, 1), c.tiempo, 1e-12);
  EXPECT_EQ(e.m.BajSub, c.bajSub);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TiempoTransfTest,
    ::testing::Values(
        CasoTransf{"SoloSubida", 1, 1, 3, 0, nullptr, 16, 0},
        CasoTransf{"SoloBajadaPorLaOtraPuerta", 1, 1, 0, 4, nullptr, 10 + 6, 0},
        CasoTransf{"UnaPuertaTodosBajanPorElla", 1, 1, 2, 3, [](Escenario& e) { e.cfg.par.NPuertas = 1; },
                   10 + (2 * 2 + 3 * 1.5), 3},
        CasoTransf{"PuertasEspecializadasEnParalelo", 1, 1, 2, 3, [](Escenario& e) { e.cfg.dp.modelo = true; },
                   10 + 4.5, 0},
        CasoTransf{"CuatroQueSubenActivanBeta1PP", 1, 1, 4, 0,
                   [](Escenario& e) { e.cfg.par.BETA1PP.actual = 0.5; }, 10 + 4 * 2.5, 0},
        CasoTransf{"TresQueSubenNo", 1, 1, 3, 0, [](Escenario& e) { e.cfg.par.BETA1PP.actual = 0.5; }, 16, 0},
        CasoTransf{"BusLlenoActivaBeta2PPyGamma3", 1, 1, 0, 3,
                   [](Escenario& e) {
                     e.cfg.par.BETA2PP.actual = 0.7;
                     e.cfg.par.C3.actual = 1.4;
                     if (Bus* b = e.m.BusN(1)) b->lleno = 1;
                   },
                   10 + 2 * 2.2, 1},
        // Round(1.5) = 2 alight by the boarding door, 1 by the other.
        CasoTransf{"ModeloDePuertasRedondeaAlPar", 1, 1, 0, 3, [](Escenario& e) { e.cfg.par.C1.actual = 0.5; },
                   10 + 2 * 1.5, 2},
        CasoTransf{"ModeloDePuertasNegativoEsCero", 1, 1, 0, 3, [](Escenario& e) { e.cfg.par.C4.actual = -5; },
                   10 + 4.5, 0},
        CasoTransf{"ModeloDePuertasMayorQueLosQueBajan", 1, 1, 0, 3,
                   [](Escenario& e) { e.cfg.par.C4.actual = 10; }, 10 + 4.5, 3},
        CasoTransf{"Beta2PReduceElTiempoPorPasajero", 1, 1, 0, 2,
                   [](Escenario& e) { e.cfg.par.BETA2P.actual = 0.1; }, 10 + 2 * 1.5 * std::exp(-0.2), 0},
        // Braking 1.5 m/s2, accelerating 0.75: 5 / 3 + 5 / 1.5 s at a lone stop.
        CasoTransf{"TasasDeFrenadoYAceleracionDistintas", 1, 1, 1, 0,
                   [](Escenario& e) {
                     e.cfg.par.MU.actual = 2;
                     e.cfg.par.fo.actual = 1.5;
                   },
                   5.0 / 3 + 5 / 1.5 + 5 + 2, 0},
        CasoTransf{"SoloBajadaUsaFb", 1, 1, 0, 2,
                   [](Escenario& e) {
                     e.cfg.par.fo.actual = 0.1;
                     e.cfg.par.fb.actual = 2.5;
                   },
                   1 + 1 + 5 + 3, 0},
        // A stop further ahead: leaving does not reach cruise speed (and the
        // distance is the one to the berth behind, here none).
        CasoTransf{"ConParadaAdelante", 2, 2, 3, 0, [](Escenario& e) {
                     if (Bus* b = e.m.BusN(1)) b->nSuben[1] = 2;
                   },
                   2.5 + 0 + 5 + 6, 0},
        // Halted 1 s at berth 2 without transferring: braking from standstill
        // over 10 m, plus what the halt was short of that braking time.
        CasoTransf{"DetenidoBrevementeAtras", 2, 1, 3, 0,
                   [](Escenario& e) {
                     if (Bus* b = e.m.BusN(1)) {
                       b->tLleg[2] = 10;
                       b->tSal[2] = 11;
                     }
                   },
                   std::sqrt(10.0) / 2 + 2.5 + (std::sqrt(10.0) / 2 - 1) + 5 + 6, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(FinTransf, CuentaLaDetencionYDecideEnElMismoInstante) {
  Escenario e(2, 1);
  e.Reinicia();
  ProgramarEvento(e.m, evFinTransf, 2, 40, 1);
  FinTransf(e.m, 1);
  EXPECT_DOUBLE_EQ(e.m.DetSitio[2], 1);
  EXPECT_DOUBLE_EQ(e.m.DetTotal, 1);
  EXPECT_EQ(e.m.Eventos[2].tipo, evDecide);
  EXPECT_EQ(e.m.Eventos[2].sitio, 2);
  EXPECT_DOUBLE_EQ(e.m.Eventos[2].tiempo, 40);
}

}  // namespace
}  // namespace vadro::prueba
