// The analytic capacities from a repetition's dwell per stop.
#include <gtest/gtest.h>

#include <cmath>

#include "results/figuras.h"

namespace vadro {
namespace {

TEST(CapacidadesAnaliticas, FormulasYCasosSinDetencion) {
  struct Caso {
    int N;
    double td, de, gC;
    int nTD;
    Cifra analitica, tcqsm;
  } casos[] = {
      // 3600 N / (N hSat + t_d + t_p) with hSat 4, t_p 6.
      {1, 10, 0, 1, 5, 3600.0 / 20, 3600.0 / 20},
      {3, 30, 0, 1, 5, 3600.0 * 3 / 48, 2.45 * 3600 / 40},
      // Spread: Z c_v t_d = 0.675 * 6; a downstream signal scales by g/C.
      {2, 20, 6, 0.5, 9, 3600.0 * 2 / 34, 1.75 * 3600 * 0.5 / (10 + 10 + 0.675 * 6)},
      // Beyond five berths N_el stays 2.75.
      {6, 10, 0, 1, 5, 3600.0 * 6 / 40, 2.75 * 3600 / 20},
      {2, 0, 0, 1, 0, std::nullopt, std::nullopt},  // no transfer stop
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("N = " + std::to_string(c.N) + ", t_d = " + std::to_string(c.td));
    ContextoFiguras ctx;
    ctx.N = c.N;
    ctx.hSat = 4;
    ctx.tPerdido = 6;
    ctx.gC = c.gC;
    ResultadoCorrida r;
    r.TDMed = c.td;
    r.TDDE = c.de;
    r.nTD = c.nTD;
    const Cifra a = CapacidadAnaliticaDe(r, ctx), t = CapacidadTcqsmDe(r, ctx);
    ASSERT_EQ(a.has_value(), c.analitica.has_value());
    ASSERT_EQ(t.has_value(), c.tcqsm.has_value());
    EXPECT_DOUBLE_EQ(a.value_or(-1), c.analitica.value_or(-1));
    EXPECT_DOUBLE_EQ(t.value_or(-1), c.tcqsm.value_or(-1));
  }
}

}  // namespace
}  // namespace vadro
