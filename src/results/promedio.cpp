// Averaged figures and their 95 % intervals.
#include <atomic>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "results/modelo.h"

namespace vadro {

double CuantilT975(int gl) {
  // A quantile costs microseconds and a study asks for the same few (one per
  // number of repetitions) thousands of times: each is computed once.
  constexpr int kGuardados = 1024;
  static std::atomic<double> guardados[kGuardados];
  const bool guarda = gl > 0 && gl < kGuardados;
  if (guarda) {
    const double v = guardados[gl].load(std::memory_order_relaxed);
    if (v != 0) return v;
  }
  const boost::math::students_t t(gl);
  const double v = boost::math::quantile(boost::math::complement(t, 0.025));
  if (guarda) guardados[gl].store(v, std::memory_order_relaxed);
  return v;
}

Promedio PromedioDe(double media, std::optional<double> de, int n) {
  Promedio p;
  p.media = media;
  p.de = de;
  p.n = n;
  if (de && n >= 2) {
    const double h = CuantilT975(n - 1) * *de / std::sqrt(static_cast<double>(n));
    p.ic95 = std::make_pair(media - h, media + h);
  }
  return p;
}

Promedio PromedioDeSumas(double suma, double suma2, int n) {
  double media = 0, de = 0;
  MediaDesv(suma, suma2, n, media, de);
  return PromedioDe(media, de, n);
}

}  // namespace vadro
