#include "engine/capacidad.h"

#include <gtest/gtest.h>

#include "results/fixtura.h"

namespace vadro {
namespace {

using prueba::Escenario;

TEST(MideCapacidad, GruposEntreBusesMedidos) {
  Escenario s;  // fsbus 120: minimum headway 30 s at the entrance berth (N = 2)
  auto pasa = [&](int bus, double llega, double sale) {
    s.m.ListaBus[static_cast<size_t>(bus)].tLleg[2] = llega;
    s.m.ListaBus[static_cast<size_t>(bus)].tSal[2] = sale;
  };
  pasa(1, 10, 40);
  pasa(2, 70.00390625, 100);  // 30 s + 0.0039 after bus 1 left: still saturated
  pasa(3, 130, 160);
  pasa(4, 190.0078125, 220);  // 30 s + 0.0078: not saturated

  MideCapacidad(s.m, 1);
  EXPECT_EQ(s.m.UltBusCap, 1);
  EXPECT_EQ(s.m.nIntCap, 0);
  MideCapacidad(s.m, 1);
  EXPECT_EQ(s.m.nIntCap, 0);

  MideCapacidad(s.m, 3);
  EXPECT_EQ(s.m.UltBusCap, 3);
  EXPECT_EQ(s.m.nIntCap, 1);
  EXPECT_EQ(s.m.nIntSat, 1);
  EXPECT_DOUBLE_EQ(s.m.BusesSat, 2);
  EXPECT_DOUBLE_EQ(s.m.TiempoSat, 120);  // bus 3 reached the berth 120 s after bus 1

  MideCapacidad(s.m, 4);
  EXPECT_EQ(s.m.nIntCap, 2);
  EXPECT_EQ(s.m.nIntSat, 1);
  EXPECT_DOUBLE_EQ(s.m.BusesSat, 2);

  MideCapacidad(s.m, 9);  // beyond the generated buses
  EXPECT_EQ(s.m.UltBusCap, 4);
  EXPECT_EQ(s.m.nIntCap, 2);
}

}  // namespace
}  // namespace vadro
