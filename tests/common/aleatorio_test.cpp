#include "common/aleatorio.h"

#include <gtest/gtest.h>

namespace vadro {
namespace {

TEST(Generador, SecuenciaDelCongruencial) {
  Generador g(0);
  // seed 0 -> 1 -> 134775814; a real is (int32(seed) + 2^31) / 2^32.
  EXPECT_DOUBLE_EQ(g.Uniforme(), (1.0 + 2147483648.0) / 4294967296.0);
  EXPECT_EQ(g.Semilla(), 1u);
  g.Uniforme();
  EXPECT_EQ(g.Semilla(), 134775814u);
  Generador h(0xFFFFFFFFu);
  // seed -1 -> -134775812 as int32: a real below 1/2.
  double u = h.Uniforme();
  EXPECT_GE(u, 0.0);
  EXPECT_LT(u, 0.5);
}

TEST(Generador, EnteroEsLaParteAltaDelProducto) {
  Generador g(12345);
  uint32_t s = 12345u * 134775813u + 1u;
  EXPECT_EQ(g.Entero(6), static_cast<uint32_t>((uint64_t(s) * 6) >> 32));
  for (int i = 0; i < 10000; ++i) {
    uint32_t k = g.Entero(7);
    ASSERT_LT(k, 7u);
    double u = g.Uniforme();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(Semillas, HoraYRepeticion) {
  EXPECT_EQ(SemillaDeHora(13, 45, 30, 99), (uint32_t(30 * 256 + 99) << 16) | uint32_t(13 * 256 + 45));
  EXPECT_EQ(Mezcla32(0), 0u);
  // The repetition seeds of one run differ from each other and from another run's.
  EXPECT_NE(SemillaRepeticion(1, 1), SemillaRepeticion(1, 2));
  EXPECT_NE(SemillaRepeticion(1, 1), SemillaRepeticion(2, 1));
  EXPECT_EQ(SemillaRepeticion(7, 3), Mezcla32(7u + 3u * 2654435769u));
}

}  // namespace
}  // namespace vadro
