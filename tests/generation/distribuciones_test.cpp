#include "generation/distribuciones.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/grabadora.h"

namespace vadro {
namespace {

using prueba::InterfazGrabadora;

// Exact mean of the geometric truncated at n.
double MediaGeomTruncada(double p, long long n) {
  // The terms up to n add up to z, less than 1 when the tail is cut, so the mean is divided by z.
  double s = 0, z = 0;
  for (long long k = 1; k <= n; ++k) {
    double f = p * std::pow(1 - p, static_cast<double>(k - 1));
    s += k * f;
    z += f;
  }
  return s / z;
}

TEST(Potencia, ProductosRepetidosYExponenteNegativo) {
  EXPECT_EQ(Potencia(0.5, 0), 1.0);
  EXPECT_EQ(Potencia(0.5, 3), 0.125);
  // A negative exponent gives 0, not the reciprocal 0.5.
  EXPECT_EQ(Potencia(2.0, -1), 0.0);
  double r = 1.0;
  for (int i = 0; i < 7; ++i) r *= 0.7;
  EXPECT_EQ(Potencia(0.7, 7), r);  // bit for bit the plain loop
}

// Exact when the range X tau is a whole number.
TEST(ParamGeom, LaMediaTruncadaEsLaBuscada) {
  struct Caso {
    double X, tau;
  } casos[] = {{2, 4}, {1.5, 4}, {3, 3}, {8, 3}, {40, 2.5}, {20, 3}};
  for (const Caso& c : casos) {
    double p = ParamGeom(c.X, c.tau);
    ASSERT_GT(p, 0.0) << c.X;
    long long n = std::llround(c.X * c.tau);
    EXPECT_NEAR(MediaGeomTruncada(p, n), c.X, 1e-6 * c.X) << "X=" << c.X << " tau=" << c.tau;
  }
}

TEST(ParamGeom, MediaCeroGrandeOMenorQueUnoTerminaSinParametro) {
  EXPECT_EQ(ParamGeom(0, 3), 0.0);
  EXPECT_EQ(ParamGeom(300, 3), 0.0);  // the solution lies below 0.01
  // Means below 1 lie under the smallest value of a distribution that starts at 1. The search must
  // still end, either with 0 for no parameter or with a finite value of at least 0.01.
  for (double X : {0.1, 0.3, 0.5, 0.9}) {
    double p = ParamGeom(X, 3);
    EXPECT_TRUE(p == 0.0 || (p >= 0.01 && std::isfinite(p))) << X;
  }
  EXPECT_EQ(ParamGeom(1.0, 4), 1.0);
}

// The number of stops per bus of the multiple-stop plan: tau = N / X, so the
// range is 1..N and a mean just below (N+1)/2 needs a parameter near 0, which
// the fixed point reaches only after up to some 800 000 steps.
TEST(ParamGeom, MediasCercaDelCentroDelRangoConvergen) {
  EXPECT_NEAR(ParamGeom(1.99, 3 / 1.99), 0.0148886, 5e-8);
  EXPECT_NEAR(MediaGeomTruncada(ParamGeom(1.99, 3 / 1.99), 3), 1.99, 1e-12);
  EXPECT_EQ(ParamGeom(1.50, 2 / 1.50), 0.0);  // the solution lies below 0.01

  for (int N = 2; N <= 6; ++N) {
    for (int j = 1; j <= 30; ++j) {
      const double X = (N + 1) / 2.0 - 0.01 * j;
      SCOPED_TRACE("N = " + std::to_string(N) + ", X = " + std::to_string(X));
      // The solution by bisection: the truncated mean falls as p grows.
      double bajo = 1e-12, alto = 1;
      for (int i = 0; i < 200; ++i) {
        const double medio = (bajo + alto) / 2;
        (MediaGeomTruncada(medio, N) > X ? bajo : alto) = medio;
      }
      const double p = ParamGeom(X, N / X);
      if (bajo < 0.01) {
        EXPECT_EQ(p, 0.0);
      } else {
        EXPECT_NEAR(p, bajo, 1e-9);
        EXPECT_NEAR(MediaGeomTruncada(p, N), X, 1e-10);
      }
    }
  }
}

TEST(ParamGeom, NaNNoDaParametro) {
  const double nan = std::nan("");
  EXPECT_EQ(ParamGeom(nan, 3), 0.0);
  EXPECT_EQ(ParamGeom(2, nan), 0.0);
}

TEST(GeomTrunc, SorteosEntreUnoYNConUnSoloNumero) {
  const double X = 2, tau = 4.2;
  const double p = ParamGeom(X, tau);
  Generador g(12345);
  int minimo = 99, maximo = 0;
  double suma = 0;
  const int n = 40000;
  for (int i = 0; i < n; ++i) {
    // The copy is moved on by one uniform number after the draw. Equal seeds then show that
    // GeomTrunc consumed exactly one, whatever value it returned.
    Generador antes = g;
    int k = GeomTrunc(X, tau, p, g);
    antes.Uniforme();
    ASSERT_EQ(antes.Semilla(), g.Semilla());
    minimo = std::min(minimo, k);
    maximo = std::max(maximo, k);
    suma += k;
  }
  EXPECT_EQ(minimo, 1);
  EXPECT_EQ(maximo, 8);  // Round(8.4)
  EXPECT_NEAR(suma / n, X, 0.03);
}

TEST(GeomTrunc, ParametroCeroDaLaMediaRedondeadaSinSortear) {
  Generador g(777);
  EXPECT_EQ(GeomTrunc(2.5, 3, 0.0, g), 2);  // halves to even
  EXPECT_EQ(GeomTrunc(3.5, 3, 0.0, g), 4);
  // An unchanged seed shows that no random number was taken.
  EXPECT_EQ(g.Semilla(), 777u);
}

TEST(GeomTrunc, RangoVacioDaCero) {
  Generador g(1);
  EXPECT_EQ(GeomTrunc(0.1, 3, 0.5, g), 0);  // Round(0.3) = 0
}

// The two fits worked by hand: start probability, resulting polygon and the
// probability at which the fit settles.
TEST(AjustePoligono, AjustesCalculadosAMano) {
  struct Caso {
    double X, p;
    int m;
    double pFinal;
    int c;
    double q, r;
    double media;
  } casos[] = {
      {3, 0.3, 2, 0.3, 6, 0.0625, 0.09375, 3.125},
      {4, 0.4, 3, 0.28, 8, 0.004, 0.016 / 3, -1},
  };
  // The first polygon rises from 0.09375 at 1 to 0.3 at 2 and falls in a straight line to 0.0625
  // at 6. Its six values add up to 1 and their mean is 3.125, near the wanted 3 but not equal to
  // it. In the second the start probability 0.4 is brought down to 0.28. A media of -1 leaves the
  // mean unchecked.
  for (const Caso& c : casos) {
    InterfazGrabadora ui;
    DistPax d;
    double p = c.p;
    ASSERT_TRUE(AjustePoligono(kSubida, c.X, p, c.m, 2.5, 100, d, ui)) << c.X;
    EXPECT_TRUE(ui.mensajes.empty());
    EXPECT_NEAR(p, c.pFinal, 1e-9);
    EXPECT_EQ(d.moda, c.m);
    EXPECT_EQ(d.xMin, 1);
    EXPECT_EQ(d.xMax, c.c);
    EXPECT_NEAR(d.pModa, c.pFinal, 1e-9);
    EXPECT_NEAR(d.pMax, c.q, 1e-9);
    EXPECT_NEAR(d.pMin, c.r, 1e-9);
    double suma = 0, media = 0;
    // Running well past xMax also catches probability left outside the polygon.
    for (int k = 0; k <= 300; ++k) {
      suma += ProbPoligono(d, k);
      media += k * ProbPoligono(d, k);
    }
    EXPECT_NEAR(suma, 1.0, 1e-9);
    if (c.media > 0) {
      EXPECT_NEAR(media, c.media, 1e-9);
    }
  }
}

TEST(AjustePoligono, ElTopeDeBajadaNoMiraLaCapacidadDelBus) {
  InterfazGrabadora ui;
  DistPax subida, bajada;
  // The fit writes its final probability back, so each direction needs its own variable.
  double p1 = 0.3, p2 = 0.3;
  // With a capacity of 5 boarding stops at 5; alighting only at the fitted b.
  ASSERT_TRUE(AjustePoligono(kSubida, 3, p1, 2, 2.5, 5, subida, ui));
  ASSERT_TRUE(AjustePoligono(kBajada, 3, p2, 2, 2.5, 5, bajada, ui));
  EXPECT_EQ(subida.xMax, 5);
  EXPECT_EQ(bajada.xMax, 6);
}

TEST(AjustePoligono, Fallas) {
  struct Caso {
    const char* nombre;
    double X, p;
    int m;
    const char* codigo;
  } casos[] = {
      {"mode below one", 3, 0.3, 0, "00460"},
      {"start probability zero", 3, 0.0, 2, "00470"},
      // 3X - 1 < m: every candidate has a negative discriminant
      {"mode too large for the mean", 1.2, 0.3, 5, "00470"},
      {"right end beyond a byte", 109, 0.005, 95, "00600"},  // fits with xMax = 272
  };
  for (const Caso& c : casos) {
    InterfazGrabadora ui;
    DistPax d;
    double p = c.p;
    EXPECT_FALSE(AjustePoligono(kBajada, c.X, p, c.m, 2.5, 100, d, ui)) << c.nombre;
    // A failed fit reports one message only, and its code tells the causes apart.
    ASSERT_EQ(ui.Codigos().size(), 1u) << c.nombre;
    EXPECT_EQ(ui.Codigos()[0], c.codigo) << c.nombre;
  }
  InterfazGrabadora ui;
  DistPax d;
  double p = 0.5;
  EXPECT_TRUE(AjustePoligono(kSubida, 3, p, 1, 2.5, 100, d, ui));  // mode 1: nothing to fit
  EXPECT_EQ(p, 0.5);
}

TEST(Poligonal, SorteosEnElRangoConUnSoloNumero) {
  InterfazGrabadora ui;
  DistPax d;
  double p = 0.3;
  ASSERT_TRUE(AjustePoligono(kSubida, 3, p, 2, 2.5, 100, d, ui));
  Generador g(99);
  int cuenta[10] = {};
  const int n = 50000;
  for (int i = 0; i < n; ++i) {
    Generador antes = g;
    int k = Poligonal(d, g);
    antes.Uniforme();
    ASSERT_EQ(antes.Semilla(), g.Semilla());
    // The range is asserted before the value indexes cuenta, whose ten slots suffice because this
    // fit ends at 6.
    ASSERT_GE(k, d.xMin);
    ASSERT_LE(k, d.xMax);
    ++cuenta[k];
  }
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(cuenta[k] / double(n), ProbPoligono(d, k), 0.01) << k;
}

TEST(TauEf, LaCapacidadSoloLimitaLaSubida) {
  // A capacity of 5 over a mean of 2 allows a factor of 2.5, less than the 4 asked for. A mean of
  // 0 keeps the factor and avoids the division.
  EXPECT_EQ(tauEf(kSubida, 2, 4, 5), 2.5);
  EXPECT_EQ(tauEf(kSubida, 2, 4, 100), 4);
  EXPECT_EQ(tauEf(kSubida, 0, 4, 5), 4);
  EXPECT_EQ(tauEf(kBajada, 2, 4, 5), 4);
}

}  // namespace
}  // namespace vadro
