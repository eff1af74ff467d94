#include "generation/distribuciones.h"

#include <algorithm>
#include <cmath>

#include "common/numeros.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// The iteration ends by itself in double precision, but a mean just below
// (N+1)/2 of the multiple-stop plan takes up to about 800 000 steps; the
// guard is far beyond that and never fires on a finite input.
constexpr long long kMaxPasosGeom = 100000000;

long long Redondea(double x) {
  double r = RoundReal(x);
  if (!(r >= -1.0e15 && r <= 1.0e15)) return r > 0 ? 1000000000000000LL : -1000000000000000LL;
  return static_cast<long long>(r);
}

}  // namespace

double Potencia(double x, long long n) {
  if (n < 0) return 0.0;
  double r = 1.0;
  for (long long i = 0; i < n; ++i) r *= x;
  return r;
}

double PasoGeom(double p, double X, double tau, long long n) {
  if (p == 1.0) return 1.0 / X;
  return (1.0 / X) / (1.0 - tau / (1.0 - 1.0 / Potencia(1.0 - p, n)));
}

double ParamGeom(double X, double tau) {
  if (X == 0.0) return 0.0;
  long long n = Redondea(X * tau);
  double p0 = 1.0 / X;
  double p1 = PasoGeom(p0, X, tau, n);
  for (long long i = 0; i < kMaxPasosGeom; ++i) {
    double p2 = PasoGeom(p1, X, tau, n);
    // A NaN compares false everywhere: the steps would never change sign.
    if (std::isnan(p2)) return 0.0;
    double d1 = p0 - p1;
    double d2 = p1 - p2;
    p0 = p1;
    p1 = p2;
    if (d1 * d2 <= 0.0 || p0 < 0.01) break;
  }
  return p0 >= 0.01 ? p0 : 0.0;  // also 0 for a NaN
}

int GeomTrunc(double X, double tau, double p, Generador& rng) {
  long long n = Redondea(X * tau);
  if (p == 0.0) return static_cast<int>(std::clamp(Redondea(X), -2147483647LL, 2147483647LL));
  double Q = 1.0 - Potencia(1.0 - p, n);
  double u = rng.Uniforme();
  long long k = 1;
  double t = 1.0;
  double F = p / Q;
  // Past n the answer is n whatever the loop would still do, so it stops there.
  while (!(F > 1.0) && !(u <= F) && !(t <= 0.000001) && k < n) {
    ++k;
    t = t * (1.0 - p);
    F = F + t * p / Q;
  }
  return static_cast<int>(std::max(std::min(k, n), -2147483647LL));
}

double ProbPoligono(const DistPax& d, int k) {
  int a = d.xMin, m = d.moda, c = d.xMax;
  if (k < a || k > c) return 0.0;
  if (k < m) return d.pMin + (d.pModa - d.pMin) * (k - a) / (m - a);
  if (k == m) return d.pModa;
  return d.pMax + (d.pModa - d.pMax) * (c - k) / (c - m);
}

int Poligonal(const DistPax& d, Generador& rng) {
  double u = rng.Uniforme();
  int k = d.xMin - 1;
  double F = 0.0;
  while (F < u && k < d.xMax) {
    ++k;
    F += ProbPoligono(d, k);
  }
  return k;
}

double tauEf(int operacion, double X, double tau, double maxPax) {
  if (operacion == kBajada || X == 0.0) return tau;
  return std::min(tau, maxPax / X);
}

bool AjustePoligono(int operacion, double X, double& p, int m, double tau2, double maxPax, DistPax& d,
                    Interfaz& ui) {
  if (m == 1) return true;
  if (m < 1) {
    ui.Mensaje(kMsgModaMenorQue1, 'E');
    return false;
  }
  // Whole numbers are held as reals: b and the right end can be far beyond
  // any integer type before they are compared with the cap.
  const double a = 1.0;
  const double md = m;
  int intentos = 0;
  bool valido = false;
  double c = 0.0, q = 0.0, r = 0.0;
  while (p != 0.0 && intentos < 99 && !valido) {
    double disc = p * p + 8.0 * p * (3.0 * X - md - 1.0);
    double bReal = (p + std::sqrt(disc)) / (2.0 * p);
    // A negative discriminant (a mode too large for the mean) gives no candidate.
    if (disc >= 0.0 && std::isfinite(bReal)) {
      double b = std::trunc(bReal);
      double cap = operacion == kSubida ? std::trunc(std::min(X * tau2, maxPax)) : std::trunc(X * tau2);
      c = (md >= cap || md >= b) ? md + 1.0 : std::min(cap, b);
      q = (4.0 * a + 2.0 * md - 2.0 + p * (c - a) * (c - a + 1.0) - 6.0 * X) /
          (2.0 * (md - c) * (c - a + 1.0) + 2.0 * (a - 1.0));
      r = (2.0 - p * (c - a) - q * (c - md + 1.0)) / (md - a + 1.0);
      valido = 0.0 <= q && q <= p && 0.0 <= r && r <= p;
    }
    if (!valido) {
      p = p > 0.02 ? p - 0.01 : 0.99;
      ++intentos;
    }
  }
  if (!valido) {
    ui.Mensaje(kMsgSinPoligonal, 'E');
    return false;
  }
  if (c > 255.0) {
    ui.Mensaje(kMsgConteoByte, 'E');
    return false;
  }
  d.moda = static_cast<uint8_t>(m);
  d.xMin = static_cast<uint8_t>(a);
  d.xMax = static_cast<uint8_t>(c);
  d.pMin = r;
  d.pModa = p;
  d.pMax = q;
  return true;
}

}  // namespace vadro
